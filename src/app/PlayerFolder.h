// Where the player's own files live (stored settings, log): SDL's preference path.
#pragma once

#include <string>

namespace kerbside {

// The folder with a trailing '/', or an empty string when the platform gives none.
std::string PlayerFolder();

// Beside the log in the player's folder, for a bug report: the drive of the level being played (or
// played last), as far as it went, and that of the level the last error line came in.
inline constexpr const char* kDriveReplay = "kerbside-drive.replay";
inline constexpr const char* kErrorDriveReplay = "kerbside-error.replay";

}  // namespace kerbside
