// Writes an 8-bit RGBA image as a PNG file (zlib does the compression).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kerbside {

// `rgba` holds width x height pixels, top row first. False with `error` set when the file
// cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                  std::string& error);

}  // namespace kerbside
