// Whether the game may start threads of its own. A browser build without pthreads (for pages that
// are not cross-origin isolated, where browsers refuse shared memory) cannot: the work those
// threads do (reading a scene, raising the ads SDK's callbacks) then runs on the main thread, at the
// points where the main thread would otherwise wait for it. The threaded browser build runs them on
// web workers.
#pragma once

namespace kerbside {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

// Whether a thread started now would begin its work at once. A browser's threads run on a pool of
// web workers that load their own copy of the game beside its start (0.1-0.2 s after the page's
// first frame on a software renderer); a thread given to a worker still loading begins only once
// that is done, later than the page's own thread would have finished a short job. Elsewhere a new
// thread starts at once.
bool ThreadStartsAtOnce();

// Whether a device (the audio output) may be opened on a worker thread. In a browser it may not,
// threads or not: the page's audio exists only on the page's own thread.
#ifdef __EMSCRIPTEN__
inline constexpr bool kDeviceWorkerThreads = false;
#else
inline constexpr bool kDeviceWorkerThreads = true;
#endif

}  // namespace kerbside
