#include "LevelManager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ads/GoogleAdMobController.h"
#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/RandomSource.h"
#include "platform/Rigidbody.h"
#include "platform/SceneLoader.h"
#include "platform/SoundPlayer.h"
#include "platform/VehicleControllerSettings.h"
#include "platform/World.h"
#include "progress/GameEnums.h"
#include "progress/Loading.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

constexpr Vector3 kTickSteer = {-550, -180, 0};
constexpr Vector3 kTickArrow = {-230, -180, 0};
constexpr int kSteeringWheelMode = 2;
constexpr int kArrowButtonsMode = 0;
constexpr float kWarnBelowSeconds = 120;
constexpr float kBlinkFromSeconds = 89;
// The level-fail screen follows 00 : 00 after this long; "TIME UP" is shown over the stilled street
// meanwhile, so the last frame reads as the end of the level rather than as a hang.
constexpr float kTimeUpShownSeconds = 0.5f;

// The scene's lists must hold every index the game asks for; a gap is named, never read past.
GameObject& Entry(const std::vector<Ref<GameObject>>& list, int index, const char* listName) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw MissingReference(std::string("LevelManager.") + listName + " has no entry " +
                               std::to_string(index));
    return *list[index];
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

const ClassInfo& LevelManager::StaticClass() {
    static const ClassInfo info =
        DescribeClass<LevelManager>("LevelManager", [](ClassBuilder<LevelManager>& c) {
            c.StaticField("Instance", &LevelManager::Instance)
                .Field("Levels", &LevelManager::Levels)
                .Field("Buses", &LevelManager::Buses)
                .Field("ParkBusStops", &LevelManager::ParkBusStops)
                .Field("TimeText", &LevelManager::TimeText)
                .Field("TimeVal", &LevelManager::TimeVal)
                .Field("Help", &LevelManager::Help)
                .Field("PausePage", &LevelManager::PausePage)
                .Field("StartPoints", &LevelManager::StartPoints)
                .Field("TimeUpBanner", &LevelManager::TimeUpBanner)
                .Method("ChangeTime", &LevelManager::ChangeTime)
                .Method("CallBlinker", &LevelManager::CallBlinker)
                .Method("LevelFail", &LevelManager::LevelFail)
                .Method("StartHelp", &LevelManager::StartHelp)
                .Method("HelpOkBtn", &LevelManager::HelpOkBtn)
                .Method("SetDropPoint", &LevelManager::SetDropPoint)
                .Method("Pause", &LevelManager::Pause)
                .Method("Resume", &LevelManager::Resume)
                .Method("Retry", &LevelManager::Retry)
                .Method("Home", &LevelManager::Home)
                .Method("ControlsSteer", &LevelManager::ControlsSteer)
                .Method("ControlsArrow", &LevelManager::ControlsArrow);
        });
    return info;
}

void LevelManager::Start() {
    Instance = this;
    RequestAds();
    StoreMissingDefaults();
    const int level = CurrentLevelNumber();
    Entry(Levels, level - 1, "Levels").SetActive(true);
    PlaceNewPlayerBus(level - 1);
    if (level == 1) {
        Help->SetActive(false);
        Invoke(&LevelManager::StartHelp, 1);
    } else {
        DrawStartTime();
        ChangeTime();
    }
    PausePage->SetActive(false);
}

// A level without the ad controller still plays; the missing controller is reported, not thrown,
// so that the rest of the set-up runs.
void LevelManager::RequestAds() {
    GoogleAdMobController* ads = GoogleAdMobController::instance.Get();
    if (!ads) {
        world().Log().Error("LevelManager: no GoogleAdMobController.instance; no ads are requested");
        return;
    }
    ads->RequestBannerAd();
    ads->RequestAndLoadInterstitialAd();
}

void LevelManager::StoreMissingDefaults() { Progress::Of(world()).StoreFirstLevelAndBus(); }

int LevelManager::CurrentLevelNumber() {
    return Progress::Of(world()).PlayableLevel(static_cast<int>(Levels.size()));
}

int LevelManager::BusSlot() const { return Progress::Of(world()).BusSlot(static_cast<int>(Buses.size())); }

// A vehicle bought in the shop with no bus template of its own drives the first template.
int LevelManager::TemplateIndex() const {
    const int vehicle = Progress::run.chosenVehicle;
    return vehicle >= 0 && vehicle < static_cast<int>(Buses.size()) ? vehicle : 0;
}

// The copy is placed while still inactive, so its physics and contacts begin at the start point.
void LevelManager::PlaceNewPlayerBus(int levelIndex) {
    GameObject& source = Entry(Buses, TemplateIndex(), "Buses");
    GameObject& bus = world().Instantiate(source, Vector3::Zero(), Quaternion::Identity());
    const int slot = Progress::Of(world()).PlayableBusSlot(static_cast<int>(Buses.size()));
    Buses[static_cast<std::size_t>(slot)] = &bus;
    GameObject& start = Entry(StartPoints, levelIndex, "StartPoints");
    bus.SetPosition(start.Position());
    bus.SetRotation(start.Rotation());
    bus.SetActive(true);
}

void LevelManager::DrawStartTime() { TimeVal = static_cast<float>(world().Random().Range(300, 600)); }

// Read when the window draws, so that the answer holds for the frame being drawn.
LevelReadout LevelManager::ReadOut() const {
    const GameObject* help = Help.Get();
    return {help && help->ActiveInHierarchy()};
}

void LevelManager::HelpOkBtn() {
    Help->SetActive(false);
    DrawStartTime();
    ChangeTime();
}

void LevelManager::StartHelp() { Help->SetActive(true); }

void LevelManager::ChangeTime() {
    const int minutes = static_cast<int>(std::floor(TimeVal / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(TimeVal, 60.0f)));
    TimeText->text = TwoDigits(minutes) + " : " + TwoDigits(seconds);
    TimeVal -= 1;
    Invoke(&LevelManager::ChangeTime, 1);
    if (TimeVal < 0) {
        CancelInvoke(&LevelManager::ChangeTime);
        Invoke(&LevelManager::LevelFail, kTimeUpShownSeconds);
        ShowTimeUp();
    }
    if (TimeVal < kWarnBelowSeconds) {
        TimeText->color = Color::Red();
        world().Sound().Play(SoundId::WarningTick, nullptr);
    }
    if (TimeVal == kBlinkFromSeconds) CallBlinker();
}

void LevelManager::CallBlinker() {
    GameObject& text = TimeText->Owner();
    text.SetActive(!text.ActiveInHierarchy());
    Invoke(&LevelManager::CallBlinker, 0.5f);
}

// The bus stands still under the banner, so it sits over the last frame of the drive rather than
// over a bus that keeps rolling. The clock's blinker runs on, as it does until the scene is left.
void LevelManager::ShowTimeUp() {
    if (GameObject* banner = TimeUpBanner.Get()) banner->SetActive(true);
    if (const Ref<GameObject> bus = PlayerBus())
        if (Rigidbody* body = bus->GetComponent<Rigidbody>()) body->isKinematic = true;
}

void LevelManager::LevelFail() {
    Progress::Of(world()).SetFailedReason("TIME UP..!!");
    world().Scenes().Load("LevelFail");
    world().Log().Debug("Level Fail");
}

void LevelManager::SetDropPoint() { DropOffStop().SetActive(true); }

Ref<GameObject> LevelManager::PlayerBus() const {
    return Buses.empty() ? Ref<GameObject>{} : Buses[BusSlot()];
}

// The set-up has already brought the current level within the levels there are.
GameObject& LevelManager::DropOffStop() const {
    return Entry(ParkBusStops, Progress::Of(world()).CurrentLevel() - 1, "ParkBusStops");
}

// The page is shown before "tick" is looked up: a find by name sees active objects only.
void LevelManager::Pause() {
    PausePage->SetActive(true);
    world().SetTimeScale(0);
    const int mode = world().Vehicles().MobileControllerMode();
    MoveTick(mode == kSteeringWheelMode ? kTickSteer : kTickArrow);
}

void LevelManager::Resume() {
    world().SetTimeScale(1);
    PausePage->SetActive(false);
}

void LevelManager::Retry() { LeaveThroughRelay(world().Scenes().ActiveSceneName()); }

void LevelManager::Home() { LeaveThroughRelay("Menu"); }

void LevelManager::LeaveThroughRelay(const std::string& sceneName) {
    world().SetTimeScale(1);
    PausePage->SetActive(false);
    Loading::Levelname = sceneName;
    world().Scenes().Load("Loading");
}

void LevelManager::ControlsSteer() {
    MoveTick(kTickSteer);
    world().Vehicles().SetMobileControllerMode(kSteeringWheelMode);
}

void LevelManager::ControlsArrow() {
    MoveTick(kTickArrow);
    world().Vehicles().SetMobileControllerMode(kArrowButtonsMode);
}

void LevelManager::MoveTick(Vector3 localPosition) {
    GameObject* tick = world().Find("tick");
    if (!tick) throw MissingReference("LevelManager: no active object named \"tick\" on the pause page");
    tick->SetLocalPosition(localPosition);
}

}  // namespace kerbside
