// A thread that no one ever joins: it is created detached, so no thread waits for it, not even to
// reap it once it has ended (detaching a thread that has already ended joins it, and a browser's
// page must never wait). Whoever needs its result is told by the work itself.
#pragma once

#include <functional>

namespace kerbside {

// Runs `work` on a new detached thread; false, with nothing run, where no thread could be had.
bool StartDetachedThread(std::function<void()> work);

}  // namespace kerbside
