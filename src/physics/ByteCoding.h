// Bytes into text and back, and deflate: how a replay's steps travel in a file and in a link.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kerbside::byte_coding {

// Standard base64 with padding (a replay file), or base64url without (a link's fragment).
enum class Base64 { Padded, Url };

std::string ToBase64(std::string_view bytes, Base64 kind);
// Strict: only the kind's alphabet, and padding only where it belongs; nullopt otherwise.
std::optional<std::string> FromBase64(std::string_view text, Base64 kind);

// zlib's stream at its best compression, with its check.
std::string Deflate(std::string_view bytes);
// The bytes when the stream is whole, passes its check and unpacks to at most `most` bytes.
std::optional<std::string> Inflate(std::string_view packed, std::size_t most);

}  // namespace kerbside::byte_coding
