// Runs the tweens of the running game on scaled time, after delayed calls. A tween ends with its
// object; value tweens call their update and completion methods by name on their object.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Ticks.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/TweenFacility.h"

namespace kerbside {

class TweenEngine : public TweenFacility {
  public:
    explicit TweenEngine(DebugLog& log);
    ~TweenEngine() override;

    // Throws std::invalid_argument when a value tween names a method no behaviour of the object has.
    void Start(GameObject& target, const TweenRequest& request) override;
    void Advance(float scaledSeconds);
    // The runtime says when a frame's time has advanced and when the frame is over.
    void SetFrameInProgress(bool inProgress) { frameInProgress_ = inProgress; }
    std::size_t RunningCount() const { return tweens_.size(); }

  private:
    struct Running;
    Running* FindRunning(const GameObject& target, TweenKind kind) const;
    void Step(Running& tween, Ticks delta);
    void StepTransform(Running& tween, GameObject& target);
    void StepValue(Running& tween);
    void DropEnded();

    DebugLog& log_;
    std::vector<std::unique_ptr<Running>> tweens_;
    // Set while Advance walks the list: tweens that end meanwhile are only marked, so the walk
    // (and a callback's own tween) stays valid until the walk is over.
    bool advancing_ = false;
    bool frameInProgress_ = false;
};

}  // namespace kerbside
