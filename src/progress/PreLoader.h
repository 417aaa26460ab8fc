// The start-up loader: loads the main menu in the background while its progress bar fills, at
// most one unit per second of game time, and lets the menu replace the start-up scene once the
// bar has reached 0.9.
#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneLoader.h"
#include "platform/UISlider.h"

namespace kerbside {

class PreLoader : public Described<PreLoader, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    Ref<GameObject> LoaderUI;
    Ref<UISlider> progressSlider;

  private:
    bool LoadStep();

    std::shared_ptr<AsyncSceneLoad> operation_;
    float shownProgress_ = 0;
};

}  // namespace kerbside
