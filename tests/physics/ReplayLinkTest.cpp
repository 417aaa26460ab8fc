// A drive in a link: what is encoded opens as the same replay, whole links and bare fragments
// alike, and every way a link goes bad on its way to a friend is refused with a reason instead of
// opening as some other drive.
#include <gtest/gtest.h>

#include "physics/ReplayLink.h"

namespace kerbside {
namespace {

Replay Sample() {
    Replay replay;
    replay.level = 15;
    replay.bus = 3;
    replay.seed = 4294967295u;
    replay.frameTicks = 10000;
    replay.frames = 900;
    replay.presses = {{0, "Play", false, 0}, {62, "LoadLevel", true, -15}, {62, "PlayBtnClick", false, 0}};
    using Step = Replay::Step;
    // Runs alike and not, each field's extremes, and a wrap from one extreme to the other.
    replay.steps = {Step{},
                    Step{},
                    Step{127, 0, 0, 4},
                    Step{127, 0, -3, 4},
                    Step{127, 0, -3, 4},
                    Step{-127, 255, 127, 15},
                    Step{0, 0, 0, 0},
                    Step{0, 0, -127, 1}};
    replay.steps.insert(replay.steps.end(), 5000, Step{90, 0, 12, 4});
    replay.outcome = {"LevelFail", 61.25, -2, 1, 0xfedcba9876543210ull};
    return replay;
}

// One level's drive cut from a longer run, as the game keeps and shares every drive: where it
// starts and the progress it began on travel with it.
Replay LevelSample() {
    Replay replay = Sample();
    replay.startScene = "MainGameScene";
    replay.startTicks = 123456789012;
    replay.startUnscaledTicks = 123456789013;
    replay.store = {{"CurrentLevel", false, 7, ""},
                    {"coins", false, -2147483647 - 1, ""},
                    {"vehicle", true, 0, "110000000000000"},
                    {"VehicleController.mobileControllerMode", false, 2, ""}};
    return replay;
}

TEST(ReplayLinkTest, OpensAsTheSameReplayFromAFragmentOrAWholeLink) {
    for (const Replay& replay : {Sample(), LevelSample()}) {
        const std::string fragment = ReplayLink::Encode(replay);
        EXPECT_EQ(
            fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
        for (const std::string& link :
             {fragment, "drive=" + fragment, "https://example.org/kerbside/index.html#drive=" + fragment}) {
            std::string error;
            const std::optional<Replay> opened = ReplayLink::Decode(link, error);
            ASSERT_TRUE(opened) << error;
            EXPECT_EQ(*opened, replay);
        }
    }
}

TEST(ReplayLinkTest, RefusesEveryLinkThatIsNoDriveToPlay) {
    const std::string good = ReplayLink::Encode(Sample());
    std::string edited = good;
    edited[good.size() / 2] = edited[good.size() / 2] == 'A' ? 'B' : 'A';
    Replay otherPhysics = Sample();
    otherPhysics.physicsVersion = Replay::kPhysicsVersion + 1;
    Replay noLevel = Sample();
    noLevel.level = 0;
    const struct {
        const char* what;
        std::string link;
        const char* says;
    } cases[] = {
        {"empty", "", "no drive"},
        {"a key and nothing after", "https://example.org/#drive=", "no drive"},
        {"cut short", good.substr(0, good.size() - 7), "damaged"},
        {"cut to one character", good.substr(0, 1), "damaged"},
        {"one character changed", edited, "damaged"},
        {"more after the drive", good + "AAAA", "damaged"},
        {"not base64url", good.substr(0, 10) + "+/=" + good.substr(10), "damaged"},
        {"a stray byte", good.substr(0, 20) + std::string(1, '\0') + good.substr(20), "damaged"},
        {"another physics", ReplayLink::Encode(otherPhysics), "another version"},
        {"values no replay has", ReplayLink::Encode(noLevel), "not a drive"},
        {"longer than any drive", std::string(ReplayLink::kMostChars + 1, 'A'), "longer"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayLink::Decode(c.link, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace kerbside
