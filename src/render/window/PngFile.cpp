/*
 * Builds a whole PNG in memory, then writes it out in one go. The pixels become rows with a filter
 * byte each, are compressed as one zlib stream and go between a header and an end chunk. Bad sizes
 * and failed compression return before the file is opened, so they leave an existing one
 * untouched.
 */
#include "PngFile.h"

#include <zlib.h>

#include <fstream>

namespace kerbside {

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The high byte goes first: 640, which is 0x280, becomes 0, 0, 2, 128.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length before them, hence the start at
    // typeAt.
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                  std::string& error) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != rowBytes * static_cast<std::size_t>(height)) {
        error = "no image to write";
        return false;
    }
    // Each row starts with its filter type; 0 (none) keeps the encoder small and fast.
    std::vector<std::uint8_t> raw;
    // The filter byte adds one to each row: 2 by 3 pixels take (8 + 1) * 3 = 27 bytes.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);
        const auto* start = rgba.data() + rowBytes * static_cast<std::size_t>(row);
        raw.insert(raw.end(), start, start + rowBytes);
    }
    // This is first the room compress2 may fill and afterwards the bytes it used, to which the
    // buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        error = "cannot compress the image";
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open ends here too, as the stream stays in its failed state through the write.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace kerbside
