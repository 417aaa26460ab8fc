/*
 * Cuts one script line into words in a single pass from left to right, noting for each whether it
 * was quoted. Split skips blanks and reads bare words itself, and hands quoted ones to ReadQuoted,
 * which moves the shared position past the closing quote. The first malformed word ends the whole
 * line with an error and no words.
 */
#include "ScriptTokenizer.h"

namespace kerbside::scenario {

namespace {

// Carriage return counts as a blank, so a script with Windows line ends gives the same words.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote; `pos` ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos, std::string& error) {
    std::string text;
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == '"') {
            // Text right after the closing quote, as in "a"b, is refused and not split into two
            // words.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "a quoted word must be followed by a blank";
                return std::nullopt;
            }
            return text;
        }
        if (c != '\\') {
            text.push_back(c);
            continue;
        }
        // The length is tested first because the backslash may be the last character of the line.
        if (pos >= line.size() || (line[pos] != '"' && line[pos] != '\\')) {
            error = "only \\\" and \\\\ may be escaped in a quoted word";
            return std::nullopt;
        }
        text.push_back(line[pos++]);
    }
    error = "a quoted word is not closed";
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptWord>> ScriptTokenizer::Split(std::string_view line, std::string& error) {
    std::vector<ScriptWord> words;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        if (pos >= line.size()) break;
        // Only a '#' that starts the first word opens a comment. In `print #1` it belongs to the
        // word "#1".
        if (words.empty() && line[pos] == '#') break;
        if (line[pos] == '"') {
            ++pos;
            auto text = ReadQuoted(line, pos, error);
            if (!text) return std::nullopt;
            // Empty quotes still give a word, so an empty string can be passed as an argument.
            words.push_back({std::move(*text), true});
            continue;
        }
        std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos])) {
            if (line[pos] == '"') {
                error = "a quote inside a word; put the whole word in quotes";
                return std::nullopt;
            }
            ++pos;
        }
        words.push_back({std::string(line.substr(start, pos - start)), false});
    }
    return words;
}

}  // namespace kerbside::scenario
