// A file's bytes read and written whole, for tests that damage a store's file or check it untouched.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace kerbside::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace kerbside::test
