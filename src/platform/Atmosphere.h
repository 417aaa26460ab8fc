// The light and air of a scene: the sky's colour at the horizon (the fog's too; overhead the sky
// deepens from it), the sun's and the ambient light's colours, where the sun stands and how far
// off the fog begins and closes in; after dark, the share of windows lit and whether the player's
// bus has its headlights on; how hard it rains and how much of the sky is cloud. The window draws
// with the first live one (a level's own), and with its own daylight while there is none.
#pragma once

#include "ClassInfo.h"
#include "Color.h"
#include "Component.h"
#include "Vector3.h"

namespace kerbside {

class Atmosphere : public Described<Atmosphere> {
  public:
    static const ClassInfo& StaticClass();
    Color sky = {0.62f, 0.76f, 0.9f, 1};
    Color sunLight = {0.7f, 0.66f, 0.58f, 1};
    Color ambient = {0.62f, 0.66f, 0.74f, 1};
    Vector3 towardSun = {-0.45f, 0.8f, -0.4f};  // need not be of unit length
    float fogStart = 120;
    float fogEnd = 520;
    float litWindows = 0;     // 0 to 1: the share of the buildings' windows that glow
    bool headlights = false;  // the player's bus lights the road ahead
    float rain = 0;           // 0 to 1: none to a downpour of streaks across the view
    float clouds = 0.3f;      // 0 to 1: a clear sky to an overcast one
};

}  // namespace kerbside
