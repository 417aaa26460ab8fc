// How much the 3D view draws, from the player's graphics quality setting (0 low, 1 medium, 2 high):
// a slow phone trades shadows, window rows and round detail for frames.
#pragma once

#include <cstdint>

namespace kerbside {

struct SceneDetail {
    static constexpr const char* kQualityKey = "settings.graphicsQuality";
    static constexpr std::int32_t kDefaultQuality = 2;

    bool shadows = true;
    bool decoratedSurfaces = true;  // window rows on buildings, markings on roads
    bool fineRoundShapes = true;    // round shapes drawn large get all their facets
    int framesPerMapPicture = 3;    // the least frames between two of the mini-map's pictures

    // Low, medium or high; a value out of range reads as the nearest.
    static SceneDetail ForQuality(std::int32_t quality);
};

}  // namespace kerbside
