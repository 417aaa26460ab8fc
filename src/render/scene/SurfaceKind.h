// How the fragment shader decorates a mesh's surface: plain, window rows laid out in metres on
// vertical faces (buildings of any size keep storey-sized windows), lane markings (roads), or the
// ground's own patterns (asphalt, paving flags, grass) laid out in world metres, so neighbouring
// slabs join without a seam; or a contact shadow, the darkening of the ground at the foot of a
// building or under a vehicle. Window rows also tile a ridge roof's slopes (a box tilted off the
// upright) and lay out a flat roof. Atlas surfaces take their faces' pictures from the buses' atlas
// (BusAtlas).
#pragma once

namespace kerbside {

enum class SurfaceKind {
    Plain = 0,
    WindowRows = 1,
    RoadMarkings = 2,
    Asphalt = 3,
    Paving = 4,
    Grass = 5,
    ContactShadow = 6,
    Atlas = 7,
};

inline constexpr int kSurfaceKinds = 8;

}  // namespace kerbside
