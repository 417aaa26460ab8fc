// Why the level failed, on the level-fail screen: the reason the level stored under
// "FailedReason", and the hint the scene pairs with that reason (the hint the scene gave stays
// for a reason it does not know). With no stored reason it shows none.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class FailReasonView : public Described<FailReasonView, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    Ref<UIText> Reason;
    Ref<UIText> Hint;
    // Entry i of hints is shown for the stored reason equal to entry i of reasons.
    std::vector<std::string> reasons;
    std::vector<std::string> hints;
};

}  // namespace kerbside
