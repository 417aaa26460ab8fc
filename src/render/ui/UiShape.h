// What one UI quad shows; the fragment shader draws each from a distance function, so shapes
// and pictures stay sharp at any window size without textures.
#pragma once

#include <string_view>

namespace kerbside {

enum class UiShape {
    Rectangle = 0,
    RoundedRectangle = 1,
    Circle = 2,
    Text = 3,
    Picture = 4,
    Ring = 5,
    Image = 6
};

// The built-in pictures a UIImage can name. Unknown names draw nothing but the shape.
enum class UiPicture {
    None = 0,
    Heart,
    Lock,
    Arrow,
    Star,
    Coin,
    Close,
    Check,
    Play,
    Pause,
    Home,
    Gear,
    SteeringWheel,
    Pedal,
    Bus,
    Sound,
    Count
};

// The picture for a name ("heart", "lock", "arrow", ...), or None.
UiPicture PictureNamed(std::string_view name);

}  // namespace kerbside
