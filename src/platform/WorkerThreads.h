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

// Whether a device (the audio output) may be opened on a worker thread. In a browser it may not,
// threads or not: the page's audio exists only on the page's own thread.
#ifdef __EMSCRIPTEN__
inline constexpr bool kDeviceWorkerThreads = false;
#else
inline constexpr bool kDeviceWorkerThreads = true;
#endif

}  // namespace kerbside
