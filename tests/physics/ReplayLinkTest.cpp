// A drive in a link: what is encoded opens as the same replay, whole links and bare fragments
// alike, and every way a link goes bad on its way to a friend is refused with a reason instead of
// opening as some other drive.
#include <gtest/gtest.h>

#include "ReplaySamples.h"
#include "physics/ReplayLink.h"

namespace kerbside {
namespace {

// The sample with what only the link's binary form must take care to carry: a negative argument
// and health, a long run of steps alike, and a hash past 63 bits.
Replay Sample() {
    Replay replay = test::SampleDrive();
    replay.presses[1].argument = -15;
    replay.steps.insert(replay.steps.end(), 5000, Replay::Step{90, 0, 12, 4});
    replay.outcome.health = -2;
    replay.outcome.stateHash = 0xfedcba9876543210ull;
    return replay;
}

TEST(ReplayLinkTest, OpensAsTheSameReplayFromAFragmentOrAWholeLink) {
    for (const Replay& replay : {Sample(), test::SampleLevelDrive()}) {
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
