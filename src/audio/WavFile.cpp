/*
 * Writes a 44-byte RIFF header and then the samples, building every number byte by byte so that
 * the file is little-endian whatever the machine's own order.
 */
#include "WavFile.h"

#include <fstream>

namespace kerbside {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                          char((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& interleaved, int channels, int rate,
              std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight-byte chunk header: 4 for WAVE, 24 for the format
    // chunk and 8 for the data header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes a second: stereo at 32000 gives 128000. The next field is the size of one frame, 4
    // bytes for stereo.
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t sample : interleaved) Put16(out, static_cast<std::uint16_t>(sample));
    if (!out) {
        error = "writing " + path + " failed";
        return false;
    }
    return true;
}

}  // namespace kerbside
