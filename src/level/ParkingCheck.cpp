/*
 * Turns the bus's contacts and the two park buttons into the course of a level. Obstacle and hill
 * contacts lead to LevelFail through FailLater, while the trigger handlers show and hide the
 * buttons and open the door. The button actions then move the level on, each by a freeze and a
 * delayed call: boarding ends in StartBus, which releases the bus, and the final park ends in
 * LevelComplete with the bus still held.
 */
#include "ParkingCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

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
    // The slider starts from a literal that equals Health's default; it is not read from the
    // field, so the two must change together.
    HealthSlider->value = 100;
}

void ParkingCheck::OnContactBegin(const Contact& contact) {
    if (contact.otherTag == "obstacle") {
        world().Sound().Play(SoundId::Thud, &Owner(), ThudGain(contact.impulse));
        TakeObstacleHit();
    }
    if (contact.otherTag == "hill") {
        world().Sound().Play(SoundId::Crunch, &Owner());
        FailLater("YOU CRASHED..!!");
    }
}

// A touch is still heard; a blow of a bus at town speed is heard at full strength.
float ParkingCheck::ThudGain(float impulse) {
    // The scaled impulse is added to the 0.35 floor: 7000 gives 0.35 + 0.35 = 0.7, and anything
    // from 13000 up is clamped to 1.
    constexpr float kFullBlow = 20000;  // newton-seconds
    return std::clamp(0.35f + impulse / kFullBlow, 0.35f, 1.0f);
}

void ParkingCheck::TakeObstacleHit() {
    Health -= kObstacleDamage;
    HealthSlider->value = static_cast<float>(Health);
    // From full health the fifth hit gets here with 0. Later hits take Health below zero and come
    // here again.
    if (Health <= 0) FailLater("YOU COLLIDED OBSTACLES MANY TIMES..!!");
    // Equality starts the endless pulse once, on the third hit (100, 80, 60, 40). It relies on the
    // damage steps landing exactly on 40; a different damage or starting health could step over
    // it.
    if (Health == kHeartPulseHealth) {
        world().Tweens().Start(*heart, ScaleTo(Axes::XY(), {0.8f, 0.8f, 0}, 0.6f, TweenLoop::PingPong));
    }
}

// Every failing contact stores its reason again; the first "LevelFail" to run loads the scene.
void ParkingCheck::FailLater(const char* reason) {
    // The reason is stored at once but the scene changes a second later, so the last failing
    // contact within that second decides the text: a hill touched after the fifth obstacle hit
    // replaces the obstacle message.
    Progress::Of(world()).SetFailedReason(reason);
    Invoke(&ParkingCheck::LevelFail, 1);
}

// Repeated in every physics step inside the stop: the identical door request leaves the running
// tween alone, so the door opens once.
void ParkingCheck::OnTriggerStay(const Contact& contact) {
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

void ParkingCheck::OnTriggerExit(const Contact& contact) {
    if (contact.otherTag == "busstop") doorHeard_ = false;
    if (contact.otherTag == "busstop" && ParkButton) ParkButton->SetActive(false);
    if (contact.otherTag == "destination" && DestButton) DestButton->SetActive(false);
}

void ParkingCheck::ParkButtonAction() {
    world().Log().Debug("click called");
    DestroyActiveObjectNamed("PickUpStop");
    // The button is destroyed, not hidden, which is why the trigger handlers test ParkButton
    // before they use it.
    if (ParkButton) world().Destroy(*ParkButton);
    // A bus under another name still loses the stop and the button, but is neither frozen nor
    // given the delayed StartBus.
    if (CarriesBoardingName()) BoardPassengers();
    DestroyActiveObjectNamed("Item[Button](Clone)");
}

// The whole name has to match: "Car3" boards passengers, "Car3(Clone)" does not.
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
    // The bus is held until both passengers are gone: their removals come 2.3 and 3.2 seconds
    // after StartWalking, before this call at 3.5.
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
    // The rating is optional: without a DriveRating the level completes all the same.
    if (DriveRating* rating = DriveRating::Instance.Get()) rating->Rate(Health);
    SetPlayerBusFrozen(true);
    Invoke(&ParkingCheck::LevelComplete, 2);
}

// A kinematic body ignores forces, so the bus stays put whatever its drive does. A bus without a
// Rigidbody throws here instead of going on unfrozen.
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
