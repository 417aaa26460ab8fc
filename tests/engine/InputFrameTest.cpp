#include <gtest/gtest.h>

#include <vector>

#include "engine/InputFrame.h"

namespace kerbside {
namespace {

// The arrows and WASD are the key axes' one source; a value set directly (a script, a stick)
// stands beside them and the stronger of the two is read.
TEST(InputFrame, HeldKeysAndSetValuesMeetOnTheKeyAxes) {
    struct Case {
        const char* what;
        std::vector<Key> held;
        float set;
        const char* axis;
        float expected;
    } cases[] = {
        {"right arrow", {Key::Right}, 0, "Horizontal", 1},
        {"A", {Key::A}, 0, "Horizontal", -1},
        {"left and right cancel", {Key::Left, Key::D}, 0, "Horizontal", 0},
        {"S backs", {Key::S}, 0, "Vertical", -1},
        {"a set value without keys", {}, 0.4f, "Vertical", 0.4f},
        {"a held key outweighs a weaker value", {Key::W}, -0.4f, "Vertical", 1},
        {"keys leave the mouse axes alone", {Key::Right}, 0.25f, "Mouse X", 0.25f},
    };
    for (const Case& c : cases) {
        InputFrame frame;
        for (Key key : c.held) frame.SetKey(key, true);
        frame.SetAxis(c.axis, c.set);
        EXPECT_FLOAT_EQ(frame.GetAxis(c.axis), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kerbside
