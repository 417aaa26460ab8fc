// The buses' surfaces in one small picture painted at start (nothing is downloaded): the livery of
// the sides, the two ends with their grilles and number plates and the roof with its hatches, a
// window pane with a hint of the seats behind it and the sky's streaks on it, the tyres' tread and
// faces, the route number and destination, the lamps; and the traffic's cars, their bodywork
// with its doors, lamps and plates, and their glasshouse. The livery is painted white with a tint
// alpha, so each bus takes it in its own colour.
#pragma once

#include "AtlasCanvas.h"

namespace kerbside {

// Texture coordinates of a picture in the atlas: its lower left and upper right corners.
struct AtlasRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Which picture each face of a unit box (or a cylinder about x) takes. The sides are the faces
// across x, the front faces +z, the back -z, the top the rest (and a cylinder's curved face).
struct AtlasFaces {
    AtlasRect side, front, back, top;
    // Over 0: the side and end pictures repeat along a face, once per this many metres (rounded to
    // a whole number of times), as panes do between pillars.
    float paneMetres = 0;
    bool round = false;  // the top picture wraps round a cylinder's curved face
    bool glass = false;  // mirrors the sky; lit from inside after dark
};

enum class AtlasPart {
    Body,
    Roof,
    Glass,
    Tyre,
    RouteSign,
    DestinationSign,
    TailLamp,
    HeadLamp,
    CarBody,
    CarCabin
};

class BusAtlas {
  public:
    static constexpr int kSize = 512;

    static AtlasCanvas Paint();
    static AtlasFaces Faces(AtlasPart part);
};

}  // namespace kerbside
