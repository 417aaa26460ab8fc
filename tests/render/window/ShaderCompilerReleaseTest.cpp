// When the window lets the shader compiler go: once per burst of builds, after the burst has
// settled, never while programs are still coming one a frame, and again after a later burst.
#include <gtest/gtest.h>

#include <vector>

#include "render/window/ShaderCompilerRelease.h"

namespace kerbside::test {

namespace {

// The frames (counted from 0) at which a release fell due, for the programs built in each frame.
std::vector<int> ReleaseFrames(const std::vector<int>& buildsPerFrame) {
    ShaderCompilerRelease release;
    std::vector<int> due;
    int builds = 0;
    for (int frame = 0; frame < static_cast<int>(buildsPerFrame.size()); ++frame) {
        builds += buildsPerFrame[frame];
        if (release.Due(builds)) due.push_back(frame);
    }
    return due;
}

std::vector<int> Frames(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> frames;
    for (auto [count, builds] : runs) frames.insert(frames.end(), count, builds);
    return frames;
}

}  // namespace

TEST(ShaderCompilerReleaseTest, ReleasesOncePerSettledBurst) {
    constexpr int quiet = ShaderCompilerRelease::kQuietFrames;
    struct Case {
        const char* name;
        std::vector<int> buildsPerFrame;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"nothing built", Frames({{40, 0}}), {}},
        {"one burst at start", Frames({{1, 8}, {40, 0}}), {quiet}},
        {"one program a frame is one burst", Frames({{8, 1}, {40, 0}}), {7 + quiet}},
        {"a burst that has not settled", Frames({{1, 3}, {quiet - 1, 0}}), {}},
        {"a later burst", Frames({{1, 3}, {20, 0}, {1, 1}, {20, 0}}), {quiet, 21 + quiet}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReleaseFrames(c.buildsPerFrame), c.expected) << c.name;
}

}  // namespace kerbside::test
