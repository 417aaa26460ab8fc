/*
 * Maps a quality number to detail settings, each case naming only departures from the struct's
 * defaults.
 */
#include "SceneDetail.h"

namespace kerbside {

SceneDetail SceneDetail::ForQuality(std::int32_t quality) {
    if (quality >= 2) return {};
    if (quality == 1) return {.shadows = false, .framesPerMapPicture = 6};
    // Zero and negatives land here.
    return {
        .shadows = false, .decoratedSurfaces = false, .fineRoundShapes = false, .framesPerMapPicture = 10};
}

}  // namespace kerbside
