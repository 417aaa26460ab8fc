// The log sink records every line exactly once, in one order that its listeners share, from any thread,
// and copies the lines to stderr and to its file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/LogSink.h"

namespace kerbside {
namespace {

// Stream buffer iterators copy the text with its spaces and newlines; a file that cannot be opened
// gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogSinkTest, LinesFromManyThreadsAreEachRecordedOnceInOneSharedOrder) {
    constexpr int kThreads = 8;
    constexpr int kLinesPerThread = 500;
    LogSink sink;
    sink.SetEcho(false);
    std::vector<LogLine> heard;
    // This callback appends to a plain vector without a lock, so the test relies on the sink
    // calling its listeners one at a time. The vector is read only after the writers have been
    // joined.
    sink.AddListener([&](const LogLine& line) { heard.push_back(line); });

    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread number is captured by value because the loop goes on changing it; the sink
        // may be captured by reference because it outlives the joined threads.
        threads.emplace_back([&sink, thread] {
            for (int i = 0; i < kLinesPerThread; ++i) {
                // The text names its writer and its place, as in 3:17, so that the checks below
                // can rebuild each thread's order.
                const std::string text = std::to_string(thread) + ":" + std::to_string(i);
                if (i % 2 == 0) {
                    sink.Debug(text);
                } else {
                    sink.Error(text);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();

    const auto lines = sink.Lines();
    // 8 threads of 500 lines make 4000. Odd indexes are errors, so each thread adds 250 and the
    // error count is 2000, exactly half.
    ASSERT_EQ(lines.size(), std::size_t{kThreads * kLinesPerThread});
    EXPECT_EQ(sink.Count(), lines.size());
    EXPECT_EQ(sink.ErrorCount(), lines.size() / 2);
    // A thread not met before starts at 0, because the map creates missing counts as zero.
    std::map<int, int> nextPerThread;
    for (const auto& line : lines) {
        const auto colon = line.text.find(':');
        const int thread = std::stoi(line.text.substr(0, colon));
        const int index = std::stoi(line.text.substr(colon + 1));
        // Each thread's lines arrive in the order it wrote them, none missing, none twice.
        EXPECT_EQ(index, nextPerThread[thread]++) << line.text;
        EXPECT_EQ(line.isError, index % 2 == 1) << line.text;
    }
    // The sizes must match before the loop may index both lists.
    ASSERT_EQ(heard.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(heard[i].text, lines[i].text);
}

TEST(LogSinkTest, EchoesToStderrUnlessQuietened) {
    LogSink sink;
    ::testing::internal::CaptureStderr();
    sink.Debug("first");
    sink.Error("second");
    // Turning the echo off stops only the copy to stderr; the third line is still recorded, so the
    // count reaches 3.
    sink.SetEcho(false);
    sink.Error("quiet");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] first\n[error] second\n");
    EXPECT_EQ(sink.Count(), 3u);
}

TEST(LogSinkTest, AppendsToItsFileAcrossRuns) {
    test::TempFolder folder;
    const std::string path = folder.File("logs/kerbside.log");
    for (const char* run : {"one", "two"}) {
        // Each pass has its own sink, destroyed at the end of the pass, which stands for one run
        // of the program. The second must add to the first one's text, not replace it.
        LogSink sink;
        sink.SetEcho(false);
        ASSERT_TRUE(sink.OpenFile(path));
        sink.Debug(std::string("run ") + run);
        sink.Error("failed");
    }
    EXPECT_EQ(ReadText(path), "[debug] run one\n[error] failed\n[debug] run two\n[error] failed\n");
}

TEST(LogSinkTest, AFileThatCannotBeOpenedIsAnErrorLineAndLoggingGoesOn) {
    test::TempFolder folder;
    // An ordinary file stands where the log's path needs a folder, so opening the path below it
    // must fail. The temporary stream closes at the end of this statement.
    std::ofstream(folder.File("file")) << "x";
    const std::string path = folder.File("file/kerbside.log");
    LogSink sink;
    sink.SetEcho(false);

    EXPECT_FALSE(sink.OpenFile(path));
    sink.Debug("still here");

    const auto lines = sink.Lines();
    // The failed open writes the first line itself, as an error that names the path; the second is
    // the test's own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].isError);
    EXPECT_NE(lines[0].text.find(path), std::string::npos);
    EXPECT_EQ(lines[1].text, "still here");
}

}  // namespace
}  // namespace kerbside

namespace kerbside {

// A console attached after start-up still sees what start-up logged (a damaged store moved aside).
TEST(LogSinkTest, AListenerAddedLaterHearsTheEarlierLinesFirst) {
    LogSink sink;
    sink.SetEcho(false);
    sink.Error("moved aside");
    std::vector<std::string> heard;
    sink.AddListener([&](const LogLine& line) { heard.push_back(line.text); });
    sink.Debug("later");
    EXPECT_EQ(heard, (std::vector<std::string>{"moved aside", "later"}));
}

}  // namespace kerbside
