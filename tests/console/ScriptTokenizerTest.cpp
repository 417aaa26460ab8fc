// Splitting scenario lines into words: quoting, escapes, comments, and the malformed lines that must
// refuse a script rather than run it with a different meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ScriptTokenizer.h"

namespace kerbside::scenario {
namespace {

// A refused line fails the test with the tokenizer's own reason, then yields an empty list so the
// caller's comparison still runs.
std::vector<ScriptWord> Split(const std::string& line) {
    std::string error;
    auto words = ScriptTokenizer::Split(line, error);
    EXPECT_TRUE(words.has_value()) << line << ": " << error;
    return words.value_or(std::vector<ScriptWord>{});
}

TEST(ScriptTokenizerTest, BlanksSeparateWordsAndQuotedWordsKeepTheirBlanks) {
    // The flag beside each text tells whether the word was written in quotes.
    const std::vector<ScriptWord> expected{{"input", false}, {"left shift", true}, {"down", false}};
    EXPECT_EQ(Split("  input\t\"left shift\"   down  "), expected);
}

TEST(ScriptTokenizerTest, EscapesInsideQuotesGiveTheQuoteAndTheBackslash) {
    const std::vector<ScriptWord> expected{{"expect", false}, {"log", false}, {"say \"hi\" \\ ok", true}};
    EXPECT_EQ(Split(R"(expect log "say \"hi\" \\ ok")"), expected);
}

TEST(ScriptTokenizerTest, AnEmptyQuotedWordIsAWordOfItsOwn) {
    // Empty quotes must not vanish like a run of blanks, or the command would be short of its
    // value.
    const std::vector<ScriptWord> expected{{"set", false}, {"Loading.Levelname", false}, {"", true}};
    EXPECT_EQ(Split(R"(set Loading.Levelname "")"), expected);
}

TEST(ScriptTokenizerTest, BlankLinesAndCommentsHaveNoWordsButAHashLaterIsPartOfAWord) {
    EXPECT_TRUE(Split("").empty());
    EXPECT_TRUE(Split("   \t ").empty());
    EXPECT_TRUE(Split("   # a comment \"with quotes").empty());
    // A hash opens a comment only as the first thing on the line after blanks; even #3, standing
    // after a blank, stays a word.
    const std::vector<ScriptWord> expected{{"expect", false}, {"Bus#2.speed", false}, {"#3", false}};
    EXPECT_EQ(Split("expect Bus#2.speed #3"), expected);
}

TEST(ScriptTokenizerTest, MalformedLinesAreRefusedWithAReason) {
    // In order: no closing quote, an unknown escape, a line that stops right after a backslash,
    // text touching a closing quote, and a quote opening inside a word.
    for (const std::string line : {
             R"(expect log "not closed)",
             R"(expect log "bad \n escape")",
             R"(expect log "ends in a backslash\)",
             R"(expect log "glued"word)",
             R"(expect log half"quoted")",
         }) {
        std::string error;
        EXPECT_FALSE(ScriptTokenizer::Split(line, error).has_value()) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

}  // namespace
}  // namespace kerbside::scenario
