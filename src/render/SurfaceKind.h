// How the fragment shader decorates a mesh's surface: plain, window rows laid out in metres on
// vertical faces (buildings of any size keep storey-sized windows), or lane markings (roads).
#pragma once

namespace kerbside {

enum class SurfaceKind { Plain = 0, WindowRows = 1, RoadMarkings = 2 };

}  // namespace kerbside
