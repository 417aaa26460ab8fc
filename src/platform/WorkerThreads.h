// Whether the game may start threads of its own. A browser build without pthreads (for pages that
// are not cross-origin isolated, where browsers refuse shared memory) cannot: the work those
// threads do (reading a scene, raising the ads SDK's callbacks) then runs on the main thread, at the
// points where the main thread would otherwise wait for it.
#pragma once

namespace kerbside {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace kerbside
