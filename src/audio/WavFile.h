// Writes 16-bit PCM as a WAV file, for captures of the mix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kerbside {

// False, with the reason, when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& interleaved, int channels, int rate,
              std::string& error);

}  // namespace kerbside
