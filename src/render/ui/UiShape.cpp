/*
 * Turns a picture's name into its enum value through a table ordered like the enum.
 */
#include "UiShape.h"

#include <array>

namespace kerbside {

UiPicture PictureNamed(std::string_view name) {
    // A name's index is its value: "lock" stands at 2, which is UiPicture::Lock.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(UiPicture::Count)> kNames = {
        "",     "heart", "lock", "arrow", "star",  "coin",  "close", "check",
        "play", "pause", "home", "gear",  "wheel", "pedal", "bus",   "sound"};
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UiPicture>(i);
    return UiPicture::None;
}

}  // namespace kerbside
