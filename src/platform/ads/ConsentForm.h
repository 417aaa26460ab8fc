// A loaded consent form. Showing it puts it before the user until they dismiss it.
#pragma once

#include <functional>
#include <optional>

#include "FormError.h"

namespace kerbside::ads {

class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    // `onDismissed` runs on the SDK's thread once the user has closed the form, or at once with an
    // error when it cannot be shown.
    virtual void Show(std::function<void(const std::optional<FormError>&)> onDismissed) = 0;
};

}  // namespace kerbside::ads
