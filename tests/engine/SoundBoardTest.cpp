// The sound board's record of what plays, as headless runs and the console see it.
#include <gtest/gtest.h>

#include "engine/MemorySettingsStore.h"
#include "engine/SoundBoard.h"
#include "platform/GameObject.h"
#include "platform/SoundPlayer.h"

namespace kerbside::test {

namespace {

constexpr double kFrame = 1.0 / 60;

class SoundBoardTest : public ::testing::Test {
  protected:
    enum class Pause { None, Game, External };
    // Steps the board in whole frames of a sixtieth of a second: 0.4 s is 24 frames and kFrame is
    // one. Rounding keeps a product just below a whole number from losing a frame.
    void Run(double seconds, Pause pause = Pause::None) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            board.Advance(kFrame, pause == Pause::Game, pause == Pause::External);
    }

    // The store is declared before the board because the board is built from it.
    MemorySettingsStore store;
    SoundBoard board{store};
    GameObject bus{"Bus"};
};

}  // namespace

TEST_F(SoundBoardTest, OneShotsLastTheirLengthAndLoopsUntilStopped) {
    // After 24 frames 0.4 s of the thud have played and it is still heard; 12 more make 0.6 s,
    // past its end.
    board.Play(SoundId::Thud, &bus);  // half a second
    board.SetLoop(SoundId::EngineIdle, bus, 0.5f, 1.2f);
    Run(0.4);
    EXPECT_TRUE(board.Audible(SoundId::Thud));
    Run(0.2);
    EXPECT_FALSE(board.Audible(SoundId::Thud));
    EXPECT_TRUE(board.Audible(SoundId::EngineIdle));
    // A second SetLoop for the same sound and object adjusts the running voice instead of adding
    // one, so a caller may repeat it with new values.
    board.SetLoop(SoundId::EngineIdle, bus, 0.7f, 1.5f);
    ASSERT_EQ(board.Voices().size(), 1u);
    EXPECT_FLOAT_EQ(board.Voices()[0].pitch, 1.5f);
    // Volume 0 ends the loop at once, without waiting for a frame.
    board.SetLoop(SoundId::EngineIdle, bus, 0);
    EXPECT_TRUE(board.Voices().empty());
}

TEST_F(SoundBoardTest, SoundsEndWhenTheirObjectIsSwitchedOffOrGone) {
    auto car = std::make_unique<GameObject>("Car");
    board.SetLoop(SoundId::TrafficEngine, *car, 1);
    board.SetLoop(SoundId::EngineIdle, bus, 1);
    bus.SetActive(false);
    Run(kFrame);
    EXPECT_FALSE(board.Audible(SoundId::EngineIdle));
    EXPECT_TRUE(board.Audible(SoundId::TrafficEngine));
    // The board was given a reference to this object, so it must notice the destruction without
    // using the dead object.
    car.reset();
    Run(kFrame);
    EXPECT_TRUE(board.Voices().empty());
}

TEST_F(SoundBoardTest, AnAdOrTheBackgroundHoldsLoopsAndTimeStillAndDropsTheScreensSounds) {
    board.SetLoop(SoundId::EngineIdle, bus, 1);
    board.Play(SoundId::DoorHiss, &bus);  // 1.2 s
    // No object is given, so this sound belongs to the screen rather than the world, and the hold
    // drops it.
    board.Play(SoundId::Fanfare, nullptr);
    Run(0.5);
    // The hold lasts far longer than the door's 1.2 s. Only the 0.5 s before it and the single
    // frame after it count, so the door is still heard.
    Run(5, Pause::External);
    EXPECT_FALSE(board.Audible(SoundId::EngineIdle));
    board.Play(SoundId::Thud, &bus);  // while held: not kept to be heard late
    board.Play(SoundId::Click, nullptr);
    Run(kFrame);
    EXPECT_TRUE(board.Audible(SoundId::EngineIdle));
    EXPECT_TRUE(board.Audible(SoundId::DoorHiss));  // its clock stood still during the hold
    EXPECT_FALSE(board.Audible(SoundId::Fanfare));
    EXPECT_FALSE(board.Audible(SoundId::Thud));
    EXPECT_FALSE(board.Audible(SoundId::Click));
}

TEST_F(SoundBoardTest, TheGamesPauseHoldsTheWorldButThePausePageStillClicks) {
    board.SetLoop(SoundId::EngineIdle, bus, 1);
    board.Play(SoundId::Click, nullptr);  // the pause button's own
    Run(kFrame, Pause::Game);
    EXPECT_FALSE(board.Audible(SoundId::EngineIdle));
    EXPECT_TRUE(board.Audible(SoundId::Click));
    // With the frame before, the click has had 7 paused frames, about 0.12 s, and has ended:
    // screen sounds keep their clock in the game's pause.
    Run(0.1, Pause::Game);
    EXPECT_FALSE(board.Audible(SoundId::Click));  // it ran its length during the pause
    board.Play(SoundId::Click, nullptr);
    // A world sound started during the pause is dropped, not saved up, so it is still missing
    // after the pause ends.
    board.Play(SoundId::Thud, &bus);
    Run(kFrame, Pause::Game);
    EXPECT_TRUE(board.Audible(SoundId::Click));
    EXPECT_FALSE(board.Audible(SoundId::Thud));
    Run(kFrame);
    EXPECT_TRUE(board.Audible(SoundId::EngineIdle));
    EXPECT_FALSE(board.Audible(SoundId::Thud));
}

TEST_F(SoundBoardTest, PlayerSettingsGovernWhatIsHeard) {
    board.SetLoop(SoundId::EngineIdle, bus, 1);
    board.SetLoop(SoundId::MenuMusic, bus, 1);
    struct Case {
        const char* key;
        int value;
        bool engine, music;
        float master;
    };
    // Volume is a percentage, so 30 gives a gain of 0.3 and 250 is cut to 1. For the sound and
    // music keys a 1 means off: it silences the voices but leaves the master gain at its default
    // of 0.8.
    const Case cases[] = {
        {"", 0, true, true, 0.8f},
        {kVolumeSettingKey, 30, true, true, 0.3f},
        {kVolumeSettingKey, 0, false, false, 0},
        {kVolumeSettingKey, 250, true, true, 1},  // a damaged value is clamped
        {"sound", 1, false, false, 0.8f},
        {kMusicSettingKey, 1, true, false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        // Clearing the store keeps the cases apart; otherwise the volume of 250 would still apply
        // to the two after it.
        store.DeleteAll();
        if (*c.key) store.SetInt(c.key, c.value);
        Run(kFrame);
        EXPECT_EQ(board.Audible(SoundId::EngineIdle), c.engine);
        EXPECT_EQ(board.Audible(SoundId::MenuMusic), c.music);
        EXPECT_FLOAT_EQ(board.MasterGain(), c.master);
    }
}

TEST_F(SoundBoardTest, OnlyTheWorldsSoundsArePlacedOnTheirObjects) {
    board.Play(SoundId::Thud, &bus);
    // The click is given an object as well, yet it is not placed: the sound itself decides, not
    // whether an object was passed.
    board.Play(SoundId::Click, &bus);
    board.SetLoop(SoundId::CityAmbience, bus, 1);
    ASSERT_EQ(board.Voices().size(), 3u);
    EXPECT_TRUE(board.Voices()[0].placed);
    EXPECT_FALSE(board.Voices()[1].placed);
    EXPECT_FALSE(board.Voices()[2].placed);
}

}  // namespace kerbside::test
