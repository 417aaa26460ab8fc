#include "BusAtlas.h"

#include <cmath>

namespace kerbside {

namespace {

// Where each picture lies in the atlas, in pixels (y up), with room between them so that a
// filtered, shrunk picture does not take its neighbour's colour.
struct Region {
    int x, y, width, height;
};
constexpr Region kSide{0, 0, 512, 128};
constexpr Region kBack{0, 132, 124, 124};
constexpr Region kFront{128, 132, 124, 124};
constexpr Region kRoof{256, 132, 124, 124};
constexpr Region kPane{384, 132, 124, 124};
constexpr Region kTread{0, 260, 64, 64};
constexpr Region kWheelFace{68, 260, 124, 124};
constexpr Region kRoute{196, 292, 60, 28};
constexpr Region kDestination{260, 292, 248, 28};
constexpr Region kTailLamp{324, 260, 60, 28};
constexpr Region kHeadLamp{388, 260, 60, 28};
constexpr Region kCarSide{0, 392, 252, 60};
constexpr Region kCarFront{256, 392, 124, 60};
constexpr Region kCarBack{384, 392, 124, 60};
constexpr Region kCabinSide{0, 456, 252, 52};
constexpr Region kCabinEnd{256, 456, 124, 52};
constexpr Region kCabinTop{384, 456, 124, 52};

constexpr AtlasPaint kRubber{0.03f, 0.03f, 0.035f, 0};
constexpr AtlasPaint kTrim{0.1f, 0.1f, 0.11f, 0};
constexpr AtlasPaint kSignLed{1, 1, 1, 1};  // the sign's own (glowing) colour
constexpr AtlasPaint kFleetName{0.12f, 0.12f, 0.14f, 0};
constexpr const char* kFleet = "KERBSIDE";

// A share of a region's width or height, in pixels from its corner.
int Along(int size, float share) { return static_cast<int>(std::lround(static_cast<float>(size) * share)); }

// Paints the rectangle between shares of the region's width (u) and height (v).
void FillShare(AtlasCanvas& c, Region r, float u0, float v0, float u1, float v1, AtlasPaint paint) {
    c.Fill(r.x + Along(r.width, u0), r.y + Along(r.height, v0), Along(r.width, u1 - u0),
           Along(r.height, v1 - v0), paint);
}

void TextCentred(AtlasCanvas& c, Region r, float v, const char* text, int scale, AtlasPaint paint) {
    c.Text(r.x + (r.width - AtlasCanvas::TextWidth(text, scale)) / 2, r.y + Along(r.height, v), text, scale,
           paint);
}

// Painted metal in the bus's colour, a little darker low down, with road grime at its foot.
void Bodywork(AtlasCanvas& c, Region r) {
    c.Gradient(r.x, r.y, r.width, r.height, AtlasPaint::Livery(0.84f), AtlasPaint::Livery(1));
    c.Shade(r.x, r.y, r.width, Along(r.height, 0.08f), 0.78f);
    c.Grain(r.x, r.y, r.width, r.height, 0.05f);
}

// Slats across a dark opening: an engine's louvres or a radiator's grille.
void Grille(AtlasCanvas& c, Region r, float u0, float v0, float u1, float v1) {
    FillShare(c, r, u0, v0, u1, v1, kRubber);
    const int top = r.y + Along(r.height, v1);
    for (int y = r.y + Along(r.height, v0) + 1; y < top - 1; y += 4)
        c.Fill(r.x + Along(r.width, u0) + 1, y, Along(r.width, u1 - u0) - 2, 2, AtlasPaint::Livery(0.62f));
}

// The registration plate, centred at a height (a share of the region's), too small for its
// characters to read: a dark dash for each.
void Plate(AtlasCanvas& c, Region r, float v) {
    const int width = Along(r.width, 0.2f), height = 7;
    const int x = r.x + (r.width - width) / 2, y = r.y + Along(r.height, v) - height / 2;
    c.Fill(x, y, width, height, kRubber);
    c.Fill(x + 1, y + 1, width - 2, height - 2, {0.95f, 0.82f, 0.16f, 0});
    for (int dash = x + 3; dash < x + width - 3; dash += 3) c.Fill(dash, y + 2, 2, height - 4, kRubber);
}

void PaintSide(AtlasCanvas& c) {
    const Region r = kSide;
    Bodywork(c, r);
    // Panel seams, the rubbing strip under the windows and the roof's rain gutter.
    for (int seam = 1; seam < 9; ++seam)
        c.Shade(r.x + r.width * seam / 9, r.y, 1, Along(r.height, 0.5f), 0.78f);
    FillShare(c, r, 0, 0.49f, 1, 0.51f, kTrim);
    FillShare(c, r, 0, 0.93f, 1, 0.95f, AtlasPaint::Livery(0.7f));
    TextCentred(c, r, 0.28f, kFleet, 3, kFleetName);
}

void PaintBack(AtlasCanvas& c) {
    const Region r = kBack;
    Bodywork(c, r);
    // The rear window's rubber surround, the engine's louvres, reflectors and the plate, all clear
    // of the stripe that runs round the body about a metre up.
    FillShare(c, r, 0.08f, 0.5f, 0.92f, 0.86f, kRubber);
    Grille(c, r, 0.18f, 0.33f, 0.82f, 0.47f);
    for (float u : {0.03f, 0.89f}) FillShare(c, r, u, 0.4f, u + 0.08f, 0.44f, {0.7f, 0.06f, 0.04f, 0});
    Plate(c, r, 0.27f);
}

void PaintFront(AtlasCanvas& c) {
    const Region r = kFront;
    Bodywork(c, r);
    FillShare(c, r, 0.03f, 0.37f, 0.97f, 0.87f, kRubber);
    Grille(c, r, 0.25f, 0.3f, 0.75f, 0.36f);
    Plate(c, r, 0.26f);
}

// From above: the air-conditioning pod with its two grilles and two escape hatches.
void PaintRoof(AtlasCanvas& c) {
    const Region r = kRoof;
    c.Fill(r.x, r.y, r.width, r.height, AtlasPaint::Livery(0.82f));
    c.Grain(r.x, r.y, r.width, r.height, 0.06f);
    FillShare(c, r, 0.18f, 0.52f, 0.82f, 0.82f, AtlasPaint::Livery(0.7f));
    for (float u : {0.24f, 0.53f}) Grille(c, r, u, 0.57f, u + 0.23f, 0.77f);
    for (float v : {0.18f, 0.36f}) FillShare(c, r, 0.36f, v, 0.64f, v + 0.1f, AtlasPaint::Livery(0.6f));
    c.Shade(r.x, r.y, Along(r.width, 0.05f), r.height, 0.85f);
    c.Shade(r.x + Along(r.width, 0.95f), r.y, Along(r.width, 0.05f), r.height, 0.85f);
}

// A pane from outside: the seats' backs and a passenger's head against the dim cabin, the ceiling's
// light strip, two streaks of sky across the glass, the rubber seal round it.
void PaintPane(AtlasCanvas& c) {
    const Region r = kPane;
    c.Gradient(r.x, r.y, r.width, r.height, {0.09f, 0.11f, 0.14f, 0}, {0.13f, 0.16f, 0.2f, 0});
    for (float u : {0.08f, 0.54f}) {
        FillShare(c, r, u, 0, u + 0.36f, 0.3f, {0.2f, 0.22f, 0.3f, 0});
        FillShare(c, r, u + 0.04f, 0.3f, u + 0.32f, 0.36f, {0.26f, 0.28f, 0.36f, 0});
    }
    c.Disc(r.x + Along(r.width, 0.28f), r.y + Along(r.height, 0.47f), 10, {0.22f, 0.16f, 0.12f, 0});
    FillShare(c, r, 0.05f, 0.86f, 0.95f, 0.9f, {0.42f, 0.42f, 0.38f, 0});
    for (int row = 0; row < r.height; ++row) {
        c.Shade(r.x + Along(r.width, 0.2f) + row * 2 / 3, r.y + row, 14, 1, 1.7f);
        c.Shade(r.x + Along(r.width, 0.56f) + row * 2 / 3, r.y + row, 5, 1, 1.5f);
    }
    const int seal = 4;
    c.Fill(r.x, r.y, r.width, seal, kRubber);
    c.Fill(r.x, r.y + r.height - seal, r.width, seal, kRubber);
    c.Fill(r.x, r.y, seal, r.height, kRubber);
    c.Fill(r.x + r.width - seal, r.y, seal, r.height, kRubber);
}

// Round the tyre: blocks of tread either side of a groove, a shade of their own now and then.
void PaintTread(AtlasCanvas& c) {
    const Region r = kTread;
    c.Fill(r.x, r.y, r.width, r.height, {0.05f, 0.05f, 0.05f, 0});
    for (int y = r.y; y < r.y + r.height; y += 8) {
        c.Fill(r.x + 4, y + 1, 24, 5, {0.12f, 0.12f, 0.12f, 0});
        c.Fill(r.x + 36, y + 4, 24, 5, {0.12f, 0.12f, 0.12f, 0});
    }
}

// The tyre's wall, the steel rim and its nuts: what shows of a wheel from the side.
void PaintWheelFace(AtlasCanvas& c) {
    const Region r = kWheelFace;
    const float cx = static_cast<float>(r.x) + r.width / 2.0f, cy = static_cast<float>(r.y) + r.height / 2.0f;
    const float radius = r.width / 2.0f;
    c.Fill(r.x, r.y, r.width, r.height, {0.06f, 0.06f, 0.06f, 0});
    c.Ring(cx, cy, radius * 0.82f, radius * 0.86f, {0.13f, 0.13f, 0.13f, 0});
    c.Disc(cx, cy, radius * 0.64f, {0.58f, 0.6f, 0.62f, 0});
    c.Ring(cx, cy, radius * 0.5f, radius * 0.56f, {0.36f, 0.37f, 0.4f, 0});
    for (int nut = 0; nut < 8; ++nut) {
        const float angle = static_cast<float>(nut) * 0.785398f;
        c.Disc(cx + std::cos(angle) * radius * 0.36f, cy + std::sin(angle) * radius * 0.36f, 3, kTrim);
    }
}

void PaintSign(AtlasCanvas& c, Region r, const char* text) {
    c.Fill(r.x, r.y, r.width, r.height, {0.02f, 0.02f, 0.02f, 0});
    TextCentred(c, r, 0.12f, text, 3, kSignLed);
}

// A lamp cluster: the lens's ribs, and the amber indicator along its top (the same cluster serves
// both sides of the bus).
void PaintLamp(AtlasCanvas& c, Region r, AtlasPaint lens) {
    c.Fill(r.x, r.y, r.width, r.height, kTrim);
    c.Fill(r.x + 2, r.y + 2, r.width - 4, r.height - 4, lens);
    for (int x = r.x + 4; x < r.x + r.width - 4; x += 6) c.Shade(x, r.y + 2, 2, r.height - 4, 0.8f);
    c.Fill(r.x + 2, r.y + r.height * 2 / 3, r.width - 4, r.height / 3 - 2, {0.95f, 0.5f, 0.05f, 0});
}

// A car's flank: the doors' shut lines and handles, the rubbing strip, the dark sill.
void PaintCarSide(AtlasCanvas& c) {
    const Region r = kCarSide;
    Bodywork(c, r);
    for (float u : {0.4f, 0.66f}) {
        c.Shade(r.x + Along(r.width, u), r.y + Along(r.height, 0.15f), 1, Along(r.height, 0.85f), 0.6f);
        FillShare(c, r, u + 0.05f, 0.74f, u + 0.1f, 0.8f, kTrim);
    }
    FillShare(c, r, 0, 0.48f, 1, 0.53f, kTrim);
    c.Shade(r.x, r.y, r.width, Along(r.height, 0.15f), 0.55f);
}

// A car's nose or tail: its lamps either side, the grille (at the front), the plate, the bumper.
void PaintCarEnd(AtlasCanvas& c, Region r, AtlasPaint lamp, bool front) {
    Bodywork(c, r);
    for (float u : {0.05f, 0.73f}) FillShare(c, r, u, 0.55f, u + 0.22f, 0.8f, lamp);
    if (front) Grille(c, r, 0.34f, 0.45f, 0.66f, 0.72f);
    Plate(c, r, front ? 0.27f : 0.4f);
    c.Shade(r.x, r.y, r.width, Along(r.height, 0.2f), 0.6f);
}

// A car's glass: a pane from end to end of a side with the door pillar across it, or the screen
// at an end, each with a streak of sky and the head rests behind.
void PaintCabinGlass(AtlasCanvas& c, Region r, bool side) {
    c.Gradient(r.x, r.y, r.width, r.height, {0.08f, 0.1f, 0.13f, 0}, {0.13f, 0.16f, 0.2f, 0});
    const float headRests[] = {0.3f, side ? 0.7f : 0.62f};
    for (float u : headRests) FillShare(c, r, u, 0.2f, u + 0.08f, 0.5f, {0.2f, 0.2f, 0.24f, 0});
    for (int row = 0; row < r.height; ++row)
        c.Shade(r.x + Along(r.width, 0.15f) + row, r.y + row, 10, 1, 1.7f);
    const int frame = 3;
    c.Fill(r.x, r.y + r.height - frame, r.width, frame, kRubber);
    c.Fill(r.x, r.y, frame, r.height, kRubber);
    c.Fill(r.x + r.width - frame, r.y, frame, r.height, kRubber);
    if (side) FillShare(c, r, 0.49f, 0, 0.53f, 1, kRubber);
}

// Inset by a pixel, so that filtering stays inside.
AtlasRect Rect(Region r) {
    const float size = BusAtlas::kSize;
    return {(static_cast<float>(r.x) + 1) / size, (static_cast<float>(r.y) + 1) / size,
            (static_cast<float>(r.x + r.width) - 1) / size, (static_cast<float>(r.y + r.height) - 1) / size};
}

AtlasFaces Everywhere(Region r) {
    const AtlasRect rect = Rect(r);
    return {rect, rect, rect, rect};
}

}  // namespace

AtlasCanvas BusAtlas::Paint() {
    AtlasCanvas canvas(kSize, kSize);
    PaintSide(canvas);
    PaintBack(canvas);
    PaintFront(canvas);
    PaintRoof(canvas);
    PaintPane(canvas);
    PaintTread(canvas);
    PaintWheelFace(canvas);
    PaintSign(canvas, kRoute, "24");
    PaintSign(canvas, kDestination, "24 CENTRE");
    PaintLamp(canvas, kTailLamp, {0.85f, 0.07f, 0.05f, 0});
    PaintLamp(canvas, kHeadLamp, {1, 0.96f, 0.82f, 0});
    PaintCarSide(canvas);
    PaintCarEnd(canvas, kCarFront, {1, 0.96f, 0.82f, 0}, true);
    PaintCarEnd(canvas, kCarBack, {0.85f, 0.07f, 0.05f, 0}, false);
    PaintCabinGlass(canvas, kCabinSide, true);
    PaintCabinGlass(canvas, kCabinEnd, false);
    canvas.Gradient(kCabinTop.x, kCabinTop.y, kCabinTop.width, kCabinTop.height, {0.1f, 0.11f, 0.13f, 0},
                    {0.16f, 0.17f, 0.2f, 0});
    return canvas;
}

AtlasFaces BusAtlas::Faces(AtlasPart part) {
    switch (part) {
        case AtlasPart::Body:
            return {Rect(kSide), Rect(kFront), Rect(kBack), Rect(kRoof)};
        case AtlasPart::Roof:
            return Everywhere(kRoof);
        case AtlasPart::Glass: {
            AtlasFaces faces = Everywhere(kPane);
            faces.paneMetres = 1.3f;
            faces.glass = true;
            return faces;
        }
        case AtlasPart::Tyre: {
            AtlasFaces faces = Everywhere(kWheelFace);
            faces.top = Rect(kTread);
            faces.round = true;
            return faces;
        }
        case AtlasPart::RouteSign:
            return Everywhere(kRoute);
        case AtlasPart::DestinationSign:
            return Everywhere(kDestination);
        case AtlasPart::TailLamp:
            return Everywhere(kTailLamp);
        case AtlasPart::CarBody: {
            // The bonnet and boot lid take the flank's plain band over the door handles.
            AtlasRect lid = Rect(kCarSide);
            lid.v0 = lid.v1 - 4.0f / kSize;
            return {Rect(kCarSide), Rect(kCarFront), Rect(kCarBack), lid};
        }
        case AtlasPart::CarCabin: {
            AtlasFaces faces{Rect(kCabinSide), Rect(kCabinEnd), Rect(kCabinEnd), Rect(kCabinTop)};
            faces.glass = true;
            return faces;
        }
        case AtlasPart::HeadLamp:
            return Everywhere(kHeadLamp);
    }
    return {};
}

}  // namespace kerbside
