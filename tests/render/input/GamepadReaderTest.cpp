#include <SDL.h>
#include <gtest/gtest.h>

#include "render/input/GamepadReader.h"

namespace kerbside {
namespace {

// SDL's virtual game controller stands in for one plugged in: axes in SDL's controller order
// (left x, left y, right x, right y, left trigger, right trigger), button 0 the south face button.
class GamepadReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    int Plug() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }
    // Delivers the device events of a plug or a pull to the reader, as the window's event loop does.
    static void Deliver(GamepadReader& reader) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) reader.Handle(event);
    }
};

TEST_F(GamepadReaderTest, ReadsThePluggedControllerAndForgetsItWhenPulled) {
    GamepadReader reader;
    EXPECT_FALSE(reader.Read().connected);

    const int index = Plug();
    Deliver(reader);
    SDL_Joystick* device = SDL_JoystickOpen(index);
    ASSERT_NE(device, nullptr);
    SDL_JoystickSetVirtualAxis(device, 0, -32768);
    SDL_JoystickSetVirtualAxis(device, 5, 32767);
    SDL_JoystickSetVirtualButton(device, 0, SDL_PRESSED);
    SDL_GameControllerUpdate();
    const GamepadDriving pad = reader.Read();
    EXPECT_TRUE(pad.connected);
    EXPECT_FLOAT_EQ(pad.leftStickX, -1);
    EXPECT_FLOAT_EQ(pad.rightTrigger, 1);
    EXPECT_TRUE(pad.buttons.Held(DrivingButton::Handbrake));

    SDL_JoystickClose(device);
    SDL_JoystickDetachVirtual(index);
    SDL_GameControllerUpdate();
    Deliver(reader);
    EXPECT_FALSE(reader.Read().connected);
}

}  // namespace
}  // namespace kerbside
