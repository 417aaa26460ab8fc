// Scenario script lines through the tokenizer and the literal reader that every command's checks
// use: any bytes end in words or an error, never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "console/ScriptLiteral.h"
#include "console/ScriptTokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(lines, line)) {
        std::string error;
        const auto words = kerbside::scenario::ScriptTokenizer::Split(line, error);
        if (!words) continue;
        for (const auto& word : *words) {
            const auto literal = kerbside::scenario::ScriptLiteral::Parse(word);
            if (literal.IsInteger()) (void)literal.Integer();
        }
    }
    return 0;
}
