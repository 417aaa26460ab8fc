// The game's mix as the player would hear it, rendered through the loopback device from a real
// level: the engine's note, the horn, the doors, the player's volume and switches, the pauses, the
// passing traffic and a lost device.
#include <algorithm>

#include "LoopbackFixture.h"
#include "ads/GoogleAdMobController.h"
#include "audio/SoundRecipes.h"
#include "level/CarDriving.h"
#include "platform/Rigidbody.h"

namespace kerbside::test {

namespace {

class GameMixTest : public LoopbackFixture {};

float SpeedKmh(const VehicleController& bus) { return std::abs(bus.speedKmh); }

}  // namespace

TEST_F(GameMixTest, EngineNoteRisesWithSpeedAndFallsWhenTheBusStops) {
    StartLevel();
    // The bus heard alone: the traffic's engines have notes of their own.
    std::vector<GameObject*> traffic;
    Engine().Graph().ForEach([&](GameObject& object) {
        if (object.GetComponent<CarDriving>()) traffic.push_back(&object);
    });
    for (GameObject* car : traffic) car->SetActive(false);
    Frames(2);
    const Stereo atRest = Capture(0.5);
    const double idleHz = StrongestBetween(atRest.Mono(), atRest.rate, 25, 160);
    EXPECT_NEAR(idleHz, kEngineFiringHz * bus->engineNote, 3);

    bus->overrideInput = VehicleInput{.throttle = 0.6f};
    for (int frame = 0; frame < 600 && SpeedKmh(*bus) < 10; ++frame) Frames(1);
    ASSERT_GE(SpeedKmh(*bus), 10);
    const Stereo moving = Capture(0.25);
    const double movingHz = StrongestBetween(moving.Mono(), moving.rate, 25, 160);
    EXPECT_GT(movingHz, idleHz * 1.5) << "at " << SpeedKmh(*bus) << " km/h";

    bus->overrideInput = VehicleInput{.brake = 1};
    for (int frame = 0; frame < 600 && SpeedKmh(*bus) > 0.3f; ++frame) Frames(1);
    bus->overrideInput = VehicleInput{};
    Frames(30);
    const Stereo stopped = Capture(0.5);
    EXPECT_NEAR(StrongestBetween(stopped.Mono(), stopped.rate, 25, 160), idleHz, 3);
}

TEST_F(GameMixTest, HornIsHeardWhileItsKeyIsHeldAndNotAfter) {
    StartLevel();
    constexpr double kHornHz = 311;
    const double before = Strength(Capture(0.5).Mono(), AudioOutput::kLoopbackRate, kHornHz);
    Engine().MutableInput().SetKey(Key::H, true);
    Frames(3);
    EXPECT_TRUE(Engine().Sounds().Audible(SoundId::Horn));
    const double held = Strength(Capture(0.5).Mono(), AudioOutput::kLoopbackRate, kHornHz);
    Engine().MutableInput().SetKey(Key::H, false);
    Frames(3);
    const double after = Strength(Capture(0.5).Mono(), AudioOutput::kLoopbackRate, kHornHz);
    EXPECT_GT(held, 10 * before);
    EXPECT_LT(after, 2 * before + kSilence);
    EXPECT_FALSE(Engine().Sounds().Audible(SoundId::Horn));
}

TEST_F(GameMixTest, OpeningTheDoorGivesItsHiss) {
    StartLevel();
    constexpr double kAboveHz = 2500;
    const double before = HighBandRms(Capture(0.4).Mono(), AudioOutput::kLoopbackRate, kAboveHz);
    PressButtonOn("DoorOpenButton");
    Capture(0.1);  // the button's own click
    const double opening = HighBandRms(Capture(0.4).Mono(), AudioOutput::kLoopbackRate, kAboveHz);
    EXPECT_GT(opening, 4 * before);
}

TEST_F(GameMixTest, VolumeZeroAndTheSoundSwitchOffAreSilent) {
    struct Case {
        const char* key;
        int silentValue;
    };
    for (const Case& c : {Case{kVolumeSettingKey, 0}, Case{"sound", 1}}) {
        SCOPED_TRACE(c.key);
        StartLevel();
        EXPECT_GT(Rms(Capture(0.3).Mono()), 100 * kSilence);
        session->Store().SetInt(c.key, c.silentValue);
        Frames(2);
        EXPECT_LT(Rms(Capture(0.3).Mono()), kSilence);
        session->Store().DeleteKey(c.key);
        Frames(2);
        EXPECT_GT(Rms(Capture(0.3).Mono()), 100 * kSilence);
    }
}

TEST_F(GameMixTest, PauseFullScreenAdAndBackgroundSilenceTheMixAndItResumes) {
    struct Case {
        const char* name;
        std::function<void(GameMixTest&)> enter, leave;
    };
    const Case cases[] = {
        {"pause page", [](GameMixTest& t) { t.PressButtonOn("PauseButton"); },
         [](GameMixTest& t) { t.PressButtonOn("ResumeButton"); }},
        {"full-screen ad", [](GameMixTest&) { GoogleAdMobController::instance->ShowInterstitialAd(); },
         [](GameMixTest& t) { ASSERT_TRUE(t.session->Ads().Screen().CloseFullScreen()); }},
        // What the window does when the app goes to the background and comes back.
        {"background", [](GameMixTest& t) { t.Engine().SetExternalPause(true); },
         [](GameMixTest& t) { t.Engine().SetExternalPause(false); }},
    };
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(Rms(Capture(0.3).Mono()), 100 * kSilence);
        c.enter(*this);
        Frames(6);  // past the pause button's click, which the pause page lets ring
        EXPECT_LT(Rms(Capture(0.5).Mono()), kSilence);
        c.leave(*this);
        Frames(3);
        EXPECT_GT(Rms(Capture(0.3).Mono()), 100 * kSilence);
    }
}

TEST_F(GameMixTest, HornReleasedDuringAnAdIsNotStuckOnAfterItCloses) {
    StartLevel();
    Engine().MutableInput().SetKey(Key::H, true);
    Frames(3);
    GoogleAdMobController::instance->ShowInterstitialAd();
    Frames(3);
    ASSERT_TRUE(Engine().ExternalPause());
    Engine().MutableInput().SetKey(Key::H, false);
    Frames(10);
    ASSERT_TRUE(session->Ads().Screen().CloseFullScreen());
    Frames(3);
    EXPECT_FALSE(Engine().Sounds().Audible(SoundId::Horn));
    EXPECT_TRUE(Engine().Sounds().Audible(SoundId::EngineIdle));
}

TEST_F(GameMixTest, TrafficCarPassingLeftToRightMovesFromTheLeftChannelToTheRight) {
    StartLevel();
    // The car with the longest way ahead before it turns back.
    GameObject* car = nullptr;
    float longest = 0;
    Engine().Graph().ForEach([&](GameObject& object) {
        auto* driving = object.GetComponent<CarDriving>();
        if (!driving || !driving->IsLive() || driving->mb_moveBack || !driving->mt_endPoint) return;
        const float ahead = (driving->mt_endPoint->Position() - object.Position()).Length();
        if (ahead > longest) longest = ahead, car = &object;
    });
    ASSERT_NE(car, nullptr);
    ASSERT_GT(longest, 80);
    const Vector3 from = car->Position();
    Frames(1);
    Vector3 way = car->Position() - from;
    way.y = 0;
    way = way.Normalized();
    // Facing across the car's way, so that the way runs from the listener's left to its right.
    const Quaternion facing = Quaternion::LookRotation(Vector3{-way.z, 0, way.x});
    ASSERT_GT(Vector3::Dot(facing * Vector3::Right(), way), 0.99f);
    // The listener 25 m back from the point the car reaches in 2 s; the bus frozen 12 m ahead of it.
    constexpr float kSpeed = 8;
    const Vector3 crossing = car->Position() + way * (2 * kSpeed);
    const Vector3 listener = crossing - (facing * Vector3::Forward()) * 25;
    bus->Owner().GetComponent<Rigidbody>()->isKinematic = true;
    bus->Owner().SetRotation(facing);
    bus->Owner().SetPosition(Vector3{listener.x, bus->Owner().Position().y, listener.z} +
                             (facing * Vector3::Forward()) * 12);
    Frames(20);                     // the listener finds the bus where it now stands
    bus->Owner().SetActive(false);  // and keeps its place, while the bus's own sounds go with it
    Frames(1);
    ASSERT_FALSE(Engine().Sounds().Audible(SoundId::EngineIdle));

    const Stereo pass = Capture(4);
    const std::size_t second = static_cast<std::size_t>(pass.rate);
    auto balance = [&](std::size_t from, std::size_t to) {
        const std::vector<float> l(pass.left.begin() + from, pass.left.begin() + to);
        const std::vector<float> r(pass.right.begin() + from, pass.right.begin() + to);
        return Rms(l) / std::max(Rms(r), kSilence);
    };
    EXPECT_GT(balance(0, second), 1.2);
    EXPECT_LT(balance(3 * second, 4 * second), 1 / 1.2);
}

// Walking from the menu into a level, the player never reaches for the volume: both sit near the
// loudness of other games and media, -16 LUFS.
TEST_F(GameMixTest, TheMenusMusicIsAsLoudAsALevel) {
    Engine().Scenes().Load("Menu");
    Frames(3);
    ASSERT_TRUE(Engine().Sounds().Audible(SoundId::MenuMusic));
    const double menu = IntegratedLoudness(Capture(10));
    StartLevel();
    bus->overrideInput = VehicleInput{.throttle = 0.6f};
    const double level = IntegratedLoudness(Capture(10));
    EXPECT_NEAR(menu, level, 2);
    EXPECT_NEAR(menu, -16, 2);
}

TEST_F(GameMixTest, LostDeviceLeavesTheGameRunningSilentlyWithOneLogLine) {
    StartLevel();
    mix->LoseDevice();
    Frames(60);
    EXPECT_EQ(LogLinesWith("audio device was lost"), 1u);
    EXPECT_LT(Rms(Capture(0.3).Mono()), kSilence);
    bus->overrideInput = VehicleInput{.throttle = 1};
    Frames(60);
    EXPECT_GT(SpeedKmh(*bus), 1);
    EXPECT_TRUE(Engine().Sounds().Audible(SoundId::EngineLoad));
}

}  // namespace kerbside::test
