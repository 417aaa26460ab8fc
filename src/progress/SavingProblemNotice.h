// Tells the player, once per problem and over whatever screen is up, that progress is not reaching
// the device and what to do about it (the store's own words), and that it is kept again once it is.
// Lives on an object kept across scenes; the panel stays until the player closes it, and the store
// keeps retrying meanwhile.
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class SavingProblemNotice : public Described<SavingProblemNotice, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;
    void Close();

    Ref<GameObject> panel;
    Ref<UIText> message;

  private:
    std::string told_;  // the problem last told; none at the start
};

}  // namespace kerbside
