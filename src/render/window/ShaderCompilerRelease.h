// The driver's shader compiler holds what it needs to compile from the first program built until
// it is told it may let go: Mesa keeps its GLSL built-in function library, about 7 MB of heap, for
// the rest of the process. Programs are built in bursts (the start-up loader's, a scene's first
// frames, a view shown for the first time), so once a burst has settled the window releases the
// compiler and hands the freed heap back to the system. The next program built loads it again,
// which costs that program a little more time.
#pragma once

namespace kerbside {

class ShaderCompilerRelease {
  public:
    // Called after each frame shown with the number of programs built so far: true once a burst
    // of builds has been followed by kQuietFrames frames without one.
    bool Due(int buildsSoFar);
    // Releases the compiler and gives the heap it freed back to the system.
    static void Release();

    // Long enough that a burst spread over frames (the loader builds one program a frame) is one
    // burst; short enough that the loader's burst is released before its screen ends.
    static constexpr int kQuietFrames = 10;

  private:
    int buildsSeen_ = 0;
    int quietFrames_ = 0;
    bool held_ = false;
};

}  // namespace kerbside
