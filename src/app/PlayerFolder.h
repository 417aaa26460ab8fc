// Where the player's own files live (stored settings, log): SDL's preference path.
#pragma once

#include <string>

namespace kerbside {

// The folder with a trailing '/', or an empty string when the platform gives none.
std::string PlayerFolder();

// Beside the log in the player's folder: the drive of the level an error came in, for a bug report.
inline constexpr const char* kBugReportReplay = "kerbside-bug.replay";

}  // namespace kerbside
