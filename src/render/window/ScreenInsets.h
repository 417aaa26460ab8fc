// How far a phone's notch, camera hole, rounded corners and system bars reach into each side of the
// drawable, in drawable pixels: what the platform says must stay clear of anything that matters.
#pragma once

namespace kerbside {

struct ScreenInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // From one kind of pixel into another: the page's CSS or the window's own into drawable pixels.
    ScreenInsets Scaled(float by) const { return {left * by, top * by, right * by, bottom * by}; }
};

}  // namespace kerbside
