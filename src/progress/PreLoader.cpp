#include "PreLoader.h"

#include <algorithm>

#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

namespace {
// The bar adds a float frame time per frame; 54 of them fall short of 0.9 by a rounding error, which
// must not cost a frame: 0.9 s of game time fill the bar to 0.9.
constexpr float kReleaseProgress = 0.9f - 1e-5f;

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

const ClassInfo& PreLoader::StaticClass() {
    static const ClassInfo info = DescribeClass<PreLoader>("PreLoader", [](ClassBuilder<PreLoader>& c) {
        c.Field("LoaderUI", &PreLoader::LoaderUI).Field("progressSlider", &PreLoader::progressSlider);
    });
    return info;
}

void PreLoader::Start() {
    progressSlider->value = 0;
    LoaderUI->SetActive(true);
    operation_ = world().Scenes().LoadAsync("Menu");
    operation_->SetAllowActivation(false);
    shownProgress_ = 0;
    StartRoutine([this] { return LoadStep(); });
}

bool PreLoader::LoadStep() {
    if (operation_->IsDone()) return false;
    shownProgress_ = MoveTowards(shownProgress_, operation_->Progress(), world().Time().deltaTime);
    progressSlider->value = shownProgress_;
    if (shownProgress_ >= kReleaseProgress) {
        progressSlider->value = 1;
        operation_->SetAllowActivation(true);
    }
    return true;
}

}  // namespace kerbside
