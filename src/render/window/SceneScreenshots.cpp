#include "SceneScreenshots.h"

#include "BackBuffer.h"
#include "PngFile.h"
#include "platform/DebugLog.h"

namespace kerbside {

namespace {

// Frames (3 s) a scene runs before its screenshot: long enough for its opening tweens to land.
constexpr int kSettleFrames = 180;

}  // namespace

void SceneScreenshots::SceneChanged(const std::string& scene) {
    if (!Enabled()) return;
    if (!saved_ && !pixels_.empty()) Save();
    scene_ = scene;
    frames_ = 0;
    saved_ = false;
    pixels_.clear();
}

bool SceneScreenshots::FrameDrawn(WindowSize size) {
    if (saved_) return false;
    size_ = size;
    pixels_ = ReadBackBuffer(size);
    if (++frames_ < kSettleFrames) return false;
    Save();
    return true;
}

void SceneScreenshots::Save() {
    saved_ = true;
    std::string error;
    const std::string path = folder_ + "/" + scene_ + ".png";
    if (!WritePngFile(path, size_.width, size_.height, pixels_, error)) log_.Error("screenshot: " + error);
}

}  // namespace kerbside
