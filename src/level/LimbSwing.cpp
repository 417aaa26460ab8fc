#include "LimbSwing.h"

#include <cmath>
#include <numbers>

#include "platform/Animator.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& LimbSwing::StaticClass() {
    static const ClassInfo info = DescribeClass<LimbSwing>("LimbSwing", [](ClassBuilder<LimbSwing>& c) {
        c.Field("swingDegrees", &LimbSwing::swingDegrees)
            .Field("stridesPerSecond", &LimbSwing::stridesPerSecond);
    });
    return info;
}

bool LimbSwing::Walking() const {
    const GameObject* figure = Owner().Parent();
    const Animator* animator = figure ? figure->GetComponent<Animator>() : nullptr;
    return animator && animator->state == "walking";
}

// Every stride starts from the limb hanging straight, so starting to walk never jerks it. A limb
// that has not walked is left as it stands.
void LimbSwing::Update() {
    if (!Walking()) {
        if (walkedSeconds_ > 0) Owner().SetLocalEulerAngles({0, 0, 0});
        walkedSeconds_ = 0;
        return;
    }
    walkedSeconds_ += world().Time().deltaTime;
    const float phase = 2 * std::numbers::pi_v<float> * stridesPerSecond * walkedSeconds_;
    Owner().SetLocalEulerAngles({swingDegrees * std::sin(phase), 0, 0});
}

}  // namespace kerbside
