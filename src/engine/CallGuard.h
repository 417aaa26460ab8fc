// Runs one behaviour callback so that an exception it throws (a MissingReference, a failed
// lookup) is logged as an error naming the call, and the frame goes on.
#pragma once

#include <exception>
#include <string>

#include "platform/DebugLog.h"

namespace kerbside {

template <class Fn>
bool GuardedCall(DebugLog& log, const std::string& what, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        log.Error(what + ": " + e.what());
    } catch (...) {
        log.Error(what + ": unknown error");
    }
    return false;
}

}  // namespace kerbside
