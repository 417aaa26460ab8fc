#include "WorkerThreads.h"

#ifdef __EMSCRIPTEN_PTHREADS__
#include <emscripten.h>
#endif

namespace kerbside {

#ifdef __EMSCRIPTEN_PTHREADS__
namespace {

// The runtime hands a new thread the last worker of its unused pool (or a new worker, which must
// load first), and marks each worker that has loaded the game. Only the page's thread keeps the
// pool: a thread started from a worker reads as not at once.
EM_JS(int, NextWorkerLoaded, (), {
    var unused = typeof PThread != "undefined" ? PThread.unusedWorkers : [];
    return unused.length > 0 && unused[unused.length - 1].loaded ? 1 : 0;
});

}  // namespace

bool ThreadStartsAtOnce() { return NextWorkerLoaded() != 0; }
#else
bool ThreadStartsAtOnce() { return true; }
#endif

}  // namespace kerbside
