// Makes a button look unavailable while pressing it would do nothing, read from what the screen
// already shows: its label reading `unavailableText` (a bus that reads "LOCKED"), or a price text
// above a balance text (a vehicle the coins do not reach). The press itself is left alone: the
// screen's behaviour still receives it and ignores it, as it always did.
#pragma once

#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"

namespace kerbside {

class UnavailableLook : public Described<UnavailableLook, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    Ref<UIImage> image;
    Ref<UIText> label;
    std::string unavailableText;
    Ref<UIText> price;
    Ref<UIText> balance;
    Color unavailableColor{0.35f, 0.36f, 0.4f, 1};

  private:
    bool Unavailable() const;
    std::optional<Color> availableColor_;
};

}  // namespace kerbside
