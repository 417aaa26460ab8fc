/*
 * Debug and Error lines meet in Record, which under one lock writes to the outputs that are on,
 * stores the line, counts it if it is an error and then tells the listeners. The other methods
 * take the same lock, so settings and counts never change halfway through a line.
 */
#include "engine/LogSink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kerbside {

namespace {

std::string_view PrefixFor(bool isError) { return isError ? "[error] " : "[debug] "; }

}  // namespace

void LogSink::Debug(std::string_view line) { Record(false, line); }

void LogSink::Error(std::string_view line) { Record(true, line); }

bool LogSink::OpenFile(const std::string& path) {
    // Carried out of the locked block, because Error takes the same mutex and would otherwise wait
    // on itself.
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (file_.is_open()) file_.close();
        std::error_code folderError;
        const auto folder = std::filesystem::path(path).parent_path();
        // A bare file name has no parent folder, so nothing is created for it.
        if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
        // Cleared so that a code left by an earlier call is not taken for this failure; EIO stands
        // in when the open sets none.
        errno = 0;
        file_.open(path, std::ios::out | std::ios::app);
        if (!file_.is_open()) {
            failure = folderError ? folderError.message() : std::strerror(errno != 0 ? errno : EIO);
        }
    }
    if (failure.empty()) return true;
    Error("log: cannot open the log file " + path + " (" + failure + "); logging to stderr only");
    return false;
}

void LogSink::SetEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void LogSink::AddListener(Listener listener) {
    std::lock_guard lock(mutex_);
    // Replay and registration share one lock, so no line is missed or heard twice in between.
    for (const LogLine& line : lines_) listener(line);
    listeners_.push_back(std::move(listener));
}

std::vector<LogLine> LogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t LogSink::Count() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

std::size_t LogSink::ErrorCount() const {
    std::lock_guard lock(mutex_);
    return errorCount_;
}

void LogSink::Record(bool isError, std::string_view text) {
    std::lock_guard lock(mutex_);
    const std::string_view prefix = PrefixFor(isError);
    if (echo_) {
        // One write per line so lines from other processes sharing stderr do not interleave mid-line.
        std::string out;
        out.reserve(prefix.size() + text.size() + 1);
        out.append(prefix).append(text).push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
    if (file_.is_open()) {
        // Flushed per line: the lines just before a crash are the ones worth having.
        file_ << prefix << text << '\n' << std::flush;
    }
    lines_.push_back(LogLine{isError, std::string(text)});
    if (isError) ++errorCount_;
    // The listener gets a reference into lines_, which a later line may move in memory; one that
    // keeps the line must copy it.
    for (const auto& listener : listeners_) listener(lines_.back());
}

}  // namespace kerbside
