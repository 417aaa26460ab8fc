// A behaviour that answers the back key (Escape on a desktop, the phone's back button); the window
// tells the first live one. A running level opens its pause page.
#pragma once

namespace kerbside {

class BackKeyHandler {
  public:
    virtual void OnBackKey() = 0;

  protected:
    ~BackKeyHandler() = default;
};

}  // namespace kerbside
