// Runs one behaviour callback so that an exception it throws (a MissingReference, a failed
// lookup) is logged as an error naming the call, and the frame goes on.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "platform/DebugLog.h"

namespace kerbside {

// `what` names the call: its text, or a function that makes the text, for callers on hot paths
// (every update of every behaviour) that should build it only when there is an error to report.
template <class What, class Fn>
bool GuardedCall(DebugLog& log, const What& what, Fn&& fn) {
    auto name = [&]() -> std::string {
        if constexpr (std::is_invocable_v<const What&>)
            return what();
        else
            return what;
    };
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log.Error(name() + ": " + e.what());
    } catch (...) {
        log.Error(name() + ": unknown error");
    }
    return false;
}

}  // namespace kerbside
