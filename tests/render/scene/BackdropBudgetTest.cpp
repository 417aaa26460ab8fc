// A backdrop's pixel budget: up to its size the camera's own rate and scale; above it fewer
// pictures, so that pictures a second times the window's pixels stay what they are at the budget's
// size, down to a picture a second, each at the camera's share of the window's resolution.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "render/scene/BackdropBudget.h"

namespace kerbside::test {

namespace {

// The main menu's camera: 3 pictures a second at 35 %.
struct MenuCamera {
    explicit MenuCamera(float pixelBudget) {
        camera.framesPerSecond = 3;
        camera.resolutionScale = 0.35f;
        camera.pixelBudget = pixelBudget;
    }
    BackdropBudget At(WindowSize size) const { return BackdropBudget::For(camera, size); }
    Camera camera;
};

double PixelsASecond(const BackdropBudget& budget, WindowSize size) {
    return budget.framesPerSecond * static_cast<double>(size.width) * size.height;
}

}  // namespace

TEST(BackdropBudgetTest, UpToTheBudgetTheCamerasOwnRateAndScale) {
    for (const WindowSize size : {WindowSize{640, 360}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        const BackdropBudget unlimited = MenuCamera(0).At(size);
        EXPECT_FLOAT_EQ(unlimited.framesPerSecond, 3);
        EXPECT_FLOAT_EQ(unlimited.resolutionScale, 0.35f);
    }
    const BackdropBudget atBudget = MenuCamera(1280 * 720).At({1280, 720});
    EXPECT_FLOAT_EQ(atBudget.framesPerSecond, 3);
    EXPECT_FLOAT_EQ(atBudget.resolutionScale, 0.35f);
}

TEST(BackdropBudgetTest, LargerWindowsGetFewerPicturesAtTheSameShareOfTheirResolution) {
    const MenuCamera camera(1280 * 720);
    const WindowSize reference{1280, 720};
    const BackdropBudget atReference = camera.At(reference);
    WindowSize previous = reference;
    for (const WindowSize size : {WindowSize{1920, 1080}, WindowSize{2400, 1080}}) {
        const BackdropBudget budget = camera.At(size);
        EXPECT_LT(budget.framesPerSecond, camera.At(previous).framesPerSecond);
        // As coarse as at the reference: a view pixel covers as few of the window's.
        EXPECT_FLOAT_EQ(budget.resolutionScale, 0.35f);
        // The window's pixels a second stay the reference's.
        EXPECT_NEAR(PixelsASecond(budget, size) / PixelsASecond(atReference, reference), 1, 1e-3);
        previous = size;
    }
}

TEST(BackdropBudgetTest, AVeryLargeWindowStillGetsAPictureASecond) {
    EXPECT_FLOAT_EQ(MenuCamera(1280 * 720).At({3840, 2160}).framesPerSecond, 1);
    // A camera that asks for fewer keeps its own rate.
    MenuCamera slow(1280 * 720);
    slow.camera.framesPerSecond = 0.5f;
    EXPECT_FLOAT_EQ(slow.At({3840, 2160}).framesPerSecond, 0.5f);
}

}  // namespace kerbside::test
