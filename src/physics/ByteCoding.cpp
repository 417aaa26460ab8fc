/*
 * Turns bytes into base64 text and back by shifting them through a small bit buffer, and packs or
 * unpacks them with zlib in a single call. Input that cannot be decoded comes back as nullopt, and
 * nothing is kept between calls.
 */
#include "ByteCoding.h"

#include <zlib.h>

#include <cstdint>

namespace kerbside::byte_coding {

namespace {

std::string_view AlphabetOf(Base64 kind) {
    return kind == Base64::Padded ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
                                  : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

}  // namespace

// Each byte adds eight bits and each character takes six; a last short group is filled with zero
// bits on the right. The single byte 77 (01001101) gives 010011 = 19, T, then 01 becomes 010000 =
// 16, Q, and padding makes it TQ==.
std::string ToBase64(std::string_view bytes, Base64 kind) {
    const std::string_view alphabet = AlphabetOf(kind);
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<std::uint8_t>(c);
        for (held += 8; held >= 6; held -= 6) text += alphabet[(bits >> (held - 6)) & 63];
    }
    if (held > 0) text += alphabet[(bits << (6 - held)) & 63];
    if (kind == Base64::Padded)
        while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text, Base64 kind) {
    if (kind == Base64::Padded) {
        if (text.size() % 4 != 0) return std::nullopt;
        // Strips two signs at most; a third is in neither alphabet and fails the lookup below.
        for (int pad = 0; pad < 2 && !text.empty() && text.back() == '='; ++pad) text.remove_suffix(1);
    }
    const std::string_view alphabet = AlphabetOf(kind);
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        // T and Q give 19 * 64 + 16 = 1232 with twelve bits held; shifting out the four spare ones
        // leaves 77.
        if ((held += 6) >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xff);
        }
    }
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t most) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // The byte beyond the limit tells output that is too long from output that just fits, while a
    // huge stream still stops early.
    std::string bytes(most + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const int result = inflate(&stream, Z_FINISH);
    // zlib reports the stream's end only after its checksum matches; input left over means
    // something trails the stream, which is refused too.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!whole || bytes.size() > most) return std::nullopt;
    return bytes;
}

}  // namespace kerbside::byte_coding
