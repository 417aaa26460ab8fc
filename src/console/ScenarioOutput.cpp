#include "ScenarioOutput.h"

#include <cstdio>
#include <string>

namespace kerbside::scenario {

namespace {

// C0 controls and DEL, and the C1 controls as UTF-8 writes them (0xC2 0x80 to 0xC2 0x9F): a terminal
// acts on either.
std::size_t ControlBytesAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7f) return 1;
    if (byte == 0xc2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9f) return 2;
    }
    return 0;
}

}  // namespace

std::string PrintableLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line;
    std::size_t at = 0;
    while (at < text.size() && line.size() < kLongestOutputLine) {
        const std::size_t control = ControlBytesAt(text, at);
        if (control == 0) {
            line += text[at++];
            continue;
        }
        for (std::size_t i = 0; i < control; ++i, ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    // A cut never splits a character.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) line += text[at++];
    if (at < text.size()) line += "... (" + std::to_string(text.size() - at) + " more bytes)";
    return line;
}

void ScenarioOutput::Line(std::string_view text) {
    std::string line = PrintableLine(text);
    line.push_back('\n');
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace kerbside::scenario
