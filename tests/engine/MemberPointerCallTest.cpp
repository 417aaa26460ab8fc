// Delayed calls named by member pointer: they go under the name the class's table lists, so either
// form cancels the other's calls, a method a base class declares is found through the base's
// pointer, and a method the table does not list is refused.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineFixture.h"

namespace kerbside::test {

namespace {

// The stages several screens share are declared in a base, as the tally's are.
class Chimes : public Behaviour {
  public:
    void Ring() { ++rings; }
    void Hum() {}
    void RingLater(float seconds) { Invoke(&Chimes::Ring, seconds); }
    void StopRinging() { CancelInvoke(&Chimes::Ring); }
    void HumLater() { Invoke(&Chimes::Hum, 0); }

    int rings = 0;
};

class Bell : public Described<Bell, Chimes> {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info =
            DescribeClass<Bell>("Bell", [](ClassBuilder<Bell>& c) { c.Method("Ring", &Chimes::Ring); });
        return info;
    }
};

}  // namespace

class MemberPointerCallTest : public EngineFixture {
  protected:
    void SetUp() override {
        classes.Add(Bell::StaticClass());
        WriteScene("One", R"({"objects": [{"name": "B", "components": [{"type": "Bell"}]}]})");
        StartRuntime();
        ASSERT_TRUE(runtime->Boot("One"));
        Frames(1);
        bell = runtime->Find("B")->GetComponent<Bell>();
        ASSERT_TRUE(bell);
    }
    Bell* bell = nullptr;
};

TEST_F(MemberPointerCallTest, CallsGoUnderTheListedNameWhicheverFormSchedulesOrCancels) {
    struct Case {
        const char* what;
        std::function<void(Runtime&, Bell&)> schedule;
        std::function<void(Runtime&, Bell&)> cancel;
        int rings;
    };
    const auto byPointer = [](Runtime&, Bell& b) { b.RingLater(0.5f); };
    const auto byName = [](Runtime& r, Bell& b) { r.Invoke(b, "Ring", 0.5f); };
    const auto none = [](Runtime&, Bell&) {};
    const Case cases[] = {
        {"scheduled by pointer", byPointer, none, 1},
        {"scheduled by pointer, cancelled by name", byPointer,
         [](Runtime& r, Bell& b) { r.CancelInvoke(b, "Ring"); }, 0},
        {"scheduled by name, cancelled by pointer", byName, [](Runtime&, Bell& b) { b.StopRinging(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bell->rings = 0;
        c.schedule(*runtime, *bell);
        c.cancel(*runtime, *bell);
        Frames(31);
        EXPECT_EQ(bell->rings, c.rings);
    }
}

TEST_F(MemberPointerCallTest, AMethodTheTableDoesNotListIsRefused) {
    try {
        bell->HumLater();
        FAIL() << "an unlisted method was scheduled";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Bell"), std::string::npos) << e.what();
    }
    Frames(2);
    EXPECT_EQ(bell->rings, 0);
}

}  // namespace kerbside::test
