/*
 * Starts three overlapping slide-ins and two ad requests when the menu opens, then waits for its
 * buttons, which change the scene or open a web page. The interstitial is only requested here;
 * nothing in this class shows it.
 */
#include "Menu.h"

#include "DeveloperStorePage.h"
#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/TweenFacility.h"

namespace kerbside {

const ClassInfo& Menu::StaticClass() {
    static const ClassInfo info = DescribeClass<Menu>("Menu", [](ClassBuilder<Menu>& c) {
        c.Field("title", &Menu::title)
            .Field("PlayBtn", &Menu::PlayBtn)
            .Field("MoreBtn", &Menu::MoreBtn)
            .Method("Play", &Menu::Play)
            .Method("More", &Menu::More)
            .Method("Rate", &Menu::Rate);
    });
    return info;
}

void Menu::Start() {
    TweenFacility& tweens = world().Tweens();
    // All three objects leave their places at once and differ in when they return: the title moves
    // from 0.2 to 1.7 s, MoreBtn from 1.6 to 2.3 s and PlayBtn from 2.1 to 2.8 s.
    tweens.Start(*title, MoveFrom(TweenSpace::Local, Axes::Y(), {0, 2000, 0}, 1.5f, 0.2f, Ease::Spring));
    tweens.Start(*MoreBtn, MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 1.6f, Ease::Spring));
    tweens.Start(*PlayBtn, MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 2.1f, Ease::Spring));
    GoogleAdMobController::instance->RequestBannerAd();
    GoogleAdMobController::instance->RequestAndLoadInterstitialAd();
}

void Menu::Play() { RelayTo(world(), "LevelSelection"); }

void Menu::More() { world().OpenUrl(DeveloperStoreUrl(world())); }

}  // namespace kerbside
