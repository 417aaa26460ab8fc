// What the window needs from layers it may not include (physics, the local ads SDK). The session
// implements these and hands them to the GameWindow; without them the window draws a fixed
// camera, no driving controls and no ads.
#pragma once

#include <string>
#include <vector>

namespace kerbside {

class GameObject;
class Runtime;

class PlayerBusLink {
  public:
    virtual ~PlayerBusLink() = default;
    // The player's bus, or nullptr (menus, before the level has made it).
    virtual GameObject* PlayerBus(Runtime& runtime) = 0;
};

enum class FullScreenAdKind { None, Interstitial, Rewarded };

struct AdsOnScreen {
    int banners = 0;
    FullScreenAdKind fullScreen = FullScreenAdKind::None;
    bool consentForm = false;
};

class AdLink {
  public:
    virtual ~AdLink() = default;
    virtual AdsOnScreen OnScreen() = 0;
    virtual void CloseFullScreen() = 0;
    virtual void GrantReward(double amount) = 0;
    // The player closes the consent form, having agreed (consent obtained) or not.
    virtual void DismissConsent(bool agreed) = 0;
    // The consent form's second page: the purposes it asks about, the choices kept from the last
    // time, and the player's confirmed choices (consent obtained with them).
    virtual std::vector<std::string> ConsentPurposes() = 0;
    virtual std::vector<bool> StoredConsentChoices() = 0;
    virtual void ConfirmConsentChoices(const std::vector<bool>& allowed) = 0;
};

}  // namespace kerbside
