#include "ParkingCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "BusBay.h"
#include "DriveRating.h"
#include "LevelManager.h"
#include "WalktoBus.h"
#include "WalktoBus1.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/Rigidbody.h"
#include "platform/SceneLoader.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

constexpr int kObstacleDamage = 20;
constexpr int kHeartPulseHealth = 40;
// A blow to a solid costs health from 8 km/h closing along the contact's normal: a brush while
// parking (walking pace) or a scrape along a wall at a shallow angle (30 km/h at 15 degrees closes
// at 7.8 km/h) is only heard, a bus driven into a wall at any speed a driver means is a hit.
constexpr float kSolidHitKmh = 8;
// Contacts within this long of the last touch are the same scrape or the bounce of the same blow.
constexpr double kOneEventSeconds = 0.5;
constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kDoorOpenDegrees = -70;
constexpr std::array<std::string_view, 5> kBoardingNames = {"Car1", "Car2", "Car3", "Car4", "Car5"};

}  // namespace

const ClassInfo& ParkingCheck::StaticClass() {
    static const ClassInfo info =
        DescribeClass<ParkingCheck>("ParkingCheck", [](ClassBuilder<ParkingCheck>& c) {
            c.StaticField("Instance", &ParkingCheck::Instance)
                .Field("HealthSlider", &ParkingCheck::HealthSlider)
                .Field("ParkButton", &ParkingCheck::ParkButton)
                .Field("DestButton", &ParkingCheck::DestButton)
                .Field("heart", &ParkingCheck::heart)
                .Field("RightDoor", &ParkingCheck::RightDoor)
                .Field("Health", &ParkingCheck::Health)
                .Method("ParkButtonAction", &ParkingCheck::ParkButtonAction)
                .Method("DestParkButtonAction", &ParkingCheck::DestParkButtonAction)
                .Method("StartBus", &ParkingCheck::StartBus)
                .Method("LevelComplete", &ParkingCheck::LevelComplete)
                .Method("LevelFail", &ParkingCheck::LevelFail);
        });
    return info;
}

void ParkingCheck::Awake() { Instance = this; }

void ParkingCheck::Start() {
    ParkButton->SetActive(false);
    DestButton->SetActive(false);
    HealthSlider->value = 100;
}

void ParkingCheck::OnContactBegin(const Contact& contact) {
    if (contact.otherTag == "obstacle") {
        world().Sound().Play(SoundId::Thud, &Owner(), ThudGain(contact));
        TakeObstacleHit();
    }
    if (contact.otherTag == "solid") MeetSolid(contact);
    if (contact.otherTag == "hill") {
        world().Sound().Play(SoundId::Crunch, &Owner());
        FailLater("YOU CRASHED..!!");
    }
}

// A touch is still heard; a blow of a bus at town speed is heard at full strength.
float ParkingCheck::ThudGain(const Contact& contact) {
    constexpr float kFullBlowKmh = 30;
    constexpr float kTouch = 0.25f;
    const float kmh = contact.closingSpeed * kKmhPerMetreASecond;
    return std::clamp(kTouch + (1 - kTouch) * kmh / kFullBlowKmh, kTouch, 1.0f);
}

// The same health, fail reason and heart as an obstacle's, for a blow; a brush is only heard.
void ParkingCheck::MeetSolid(const Contact& contact) {
    const double now = world().Time().time;
    const bool blow =
        contact.closingSpeed * kKmhPerMetreASecond >= kSolidHitKmh && now - lastSolidHit_ >= kOneEventSeconds;
    const bool newTouch = now - lastSolidTouch_ >= kOneEventSeconds;
    lastSolidTouch_ = now;
    if (blow || newTouch) world().Sound().Play(SoundId::Thud, &Owner(), ThudGain(contact));
    if (!blow) return;
    lastSolidHit_ = now;
    TakeObstacleHit();
}

void ParkingCheck::TakeObstacleHit() {
    Health -= kObstacleDamage;
    HealthSlider->value = static_cast<float>(Health);
    if (Health <= 0) FailLater("YOU COLLIDED OBSTACLES MANY TIMES..!!");
    if (Health == kHeartPulseHealth) {
        world().Tweens().Start(*heart, ScaleTo(Axes::XY(), {0.8f, 0.8f, 0}, 0.6f, TweenLoop::PingPong));
    }
}

// Every failing contact stores its reason again; the first "LevelFail" to run loads the scene.
void ParkingCheck::FailLater(const char* reason) {
    Progress::Of(world()).SetFailedReason(reason);
    Invoke(&ParkingCheck::LevelFail, 1);
}

// Repeated in every physics step inside the stop: the identical door request leaves the running
// tween alone, so the door opens once.
void ParkingCheck::OnTriggerStay(const Contact& contact) {
    if (!StandsInBay(contact)) {
        OnTriggerExit(contact);
        return;
    }
    if (contact.otherTag == "busstop") {
        if (ParkButton) ParkButton->SetActive(true);
        if (!doorHeard_ && RightDoor) {
            world().Sound().Play(SoundId::DoorHiss, RightDoor.Get());
            world().Sound().Play(SoundId::DoorChime, RightDoor.Get(), 0.7f);
            doorHeard_ = true;
        }
        world().Tweens().Start(*RightDoor, RotateTo(Axes::Y(), {0, kDoorOpenDegrees, 0}, 1));
    }
    if (contact.otherTag == "destination" && DestButton) DestButton->SetActive(true);
}

// A stop answers a bus drawn up at its kerb, not one that merely overlaps its bay. A volume without
// a bay (and a stay the scenario console delivers, which names no volume) answers any bus inside.
bool ParkingCheck::StandsInBay(const Contact& contact) const {
    const GameObject* stop = contact.other.Get();
    const BusBay* bay = stop ? stop->GetComponent<BusBay>() : nullptr;
    return !bay || bay->Measure(BusRoot()).Inside();
}

const GameObject& ParkingCheck::BusRoot() const {
    const GameObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    return *root;
}

void ParkingCheck::OnTriggerExit(const Contact& contact) {
    if (contact.otherTag == "busstop") doorHeard_ = false;
    if (contact.otherTag == "busstop" && ParkButton) ParkButton->SetActive(false);
    if (contact.otherTag == "destination" && DestButton) DestButton->SetActive(false);
}

void ParkingCheck::ParkButtonAction() {
    world().Log().Debug("click called");
    DestroyActiveObjectNamed("PickUpStop");
    if (ParkButton) world().Destroy(*ParkButton);
    if (CarriesBoardingName()) BoardPassengers();
    DestroyActiveObjectNamed("Item[Button](Clone)");
}

bool ParkingCheck::CarriesBoardingName() const {
    for (std::string_view name : kBoardingNames)
        if (Owner().Name() == name) return true;
    return false;
}

void ParkingCheck::BoardPassengers() {
    world().Sound().Play(SoundId::ParkingBrake, &Owner());
    world().Log().Debug("stoppppppppppppppppppppppppp");
    SetPlayerBusFrozen(true);
    WalktoBus::Instance->StartWalking();
    WalktoBus1::Instance->StartWalking();
    Invoke(&ParkingCheck::StartBus, 3.5f);
}

void ParkingCheck::DestroyActiveObjectNamed(const char* name) {
    if (GameObject* object = world().Find(name)) world().Destroy(*object);
}

void ParkingCheck::StartBus() {
    LevelManager::Instance->SetDropPoint();
    SetPlayerBusFrozen(false);
}

// The drive is rated before the bus freezes, while its speed still tells whether it stood still.
void ParkingCheck::DestParkButtonAction() {
    if (DriveRating* rating = DriveRating::Instance.Get()) rating->Rate(Health);
    SetPlayerBusFrozen(true);
    Invoke(&ParkingCheck::LevelComplete, 2);
}

void ParkingCheck::SetPlayerBusFrozen(bool frozen) {
    GameObject& bus = *LevelManager::Instance->PlayerBus();
    Rigidbody* body = bus.GetComponent<Rigidbody>();
    if (!body) throw MissingReference("the player's bus \"" + bus.Name() + "\" has no Rigidbody");
    body->isKinematic = frozen;
}

void ParkingCheck::LevelComplete() {
    world().Scenes().Load("LevelComplete");
    world().Log().Debug("Level Complete");
}

void ParkingCheck::LevelFail() {
    world().Scenes().Load("LevelFail");
    world().Log().Debug("LevelFail");
}

}  // namespace kerbside
