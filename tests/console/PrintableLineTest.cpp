// What a script holds reaches the terminal in error lines: nothing in it may act on the terminal,
// and no line may grow with the script's values.
#include <gtest/gtest.h>

#include <string>

#include "console/ScenarioOutput.h"

namespace kerbside::scenario {
namespace {

TEST(PrintableLineTest, ControlBytesAreWrittenOutAndTextIsKept) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"expected 3, got 4", "expected 3, got 4"},
        {"title \x1b]0;owned\x07 here", "title \\x1B]0;owned\\x07 here"},
        {"clear \x1b[2J", "clear \\x1B[2J"},
        {"C1 \xc2\x9b"
         "31m",
         "C1 \\xC2\\x9B31m"},
        {"tab\tand\nbreak kept, DEL \x7f", "tab\tand\nbreak kept, DEL \\x7F"},
        {"caf\xc3\xa9 \xe2\x86\x92 ok", "caf\xc3\xa9 \xe2\x86\x92 ok"},
    };
    for (const Case& row : cases) EXPECT_EQ(PrintableLine(row.text), row.printed) << row.text;
}

TEST(PrintableLineTest, ALongLineIsCutWithTheCountLeftOutAndNoCharacterSplit) {
    const std::string huge(6'000'000, '1');
    const std::string cut = PrintableLine(huge);
    EXPECT_EQ(cut, std::string(kLongestOutputLine, '1') + "... (" +
                       std::to_string(huge.size() - kLongestOutputLine) + " more bytes)");

    const std::string accents = std::string(kLongestOutputLine - 1, 'a') + "\xc3\xa9" + "tail";
    EXPECT_EQ(PrintableLine(accents),
              std::string(kLongestOutputLine - 1, 'a') + "\xc3\xa9... (4 more bytes)");
}

}  // namespace
}  // namespace kerbside::scenario
