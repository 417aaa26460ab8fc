/*
 * Paints into a byte buffer of four channels a pixel. Shapes, gradients and letters come down to
 * Put, which drops pixels outside the picture and turns floats into bytes. Shade and Grain instead
 * read back what is there and rescale it, so they have to follow the paint they are meant to
 * alter.
 */
#include "AtlasCanvas.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

namespace {

constexpr int kGlyphWidth = 5, kGlyphHeight = 7;

// Rows from the top, the leftmost dot the highest bit of five.
struct Glyph {
    char letter;
    std::array<std::uint8_t, kGlyphHeight> rows;
};

constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}}, {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
};

// Null for a character without a glyph, such as a space or a lower-case letter.
const Glyph* Find(char letter) {
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == letter) return &glyph;
    return nullptr;
}

// Clamps before rounding, so a glint above 1 saturates at 255 rather than wrapping round to dark.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

AtlasCanvas::AtlasCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 4, 0) {}

// Does no bounds check, unlike Put: x and y must lie inside the picture, which is why Shade cuts
// its loops to it.
std::array<float, 4> AtlasCanvas::At(int x, int y) const {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
            pixels_[at + 3] / 255.0f};
}

void AtlasCanvas::Put(int x, int y, AtlasPaint paint) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[at] = Byte(paint.r);
    pixels_[at + 1] = Byte(paint.g);
    pixels_[at + 2] = Byte(paint.b);
    pixels_[at + 3] = Byte(paint.tint);
}

void AtlasCanvas::Fill(int x, int y, int width, int height, AtlasPaint paint) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) Put(column, row, paint);
}

void AtlasCanvas::Gradient(int x, int y, int width, int height, AtlasPaint bottom, AtlasPaint top) {
    for (int row = 0; row < height; ++row) {
        // A single row would divide by zero, so it takes the bottom paint. Five rows get t of 0,
        // 0.25, 0.5, 0.75 and 1; the colour blends, but the tint switches whole, here at the third
        // row.
        const float t = height > 1 ? static_cast<float>(row) / static_cast<float>(height - 1) : 0;
        const AtlasPaint paint{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                               bottom.b + (top.b - bottom.b) * t, t < 0.5f ? bottom.tint : top.tint};
        Fill(x, y + row, width, 1, paint);
    }
}

void AtlasCanvas::Shade(int x, int y, int width, int height, float by) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column) {
            const auto [r, g, b, tint] = At(column, row);
            Put(column, row, AtlasPaint{r, g, b, tint}.Scaled(by));
        }
}

void AtlasCanvas::Grain(int x, int y, int width, int height, float amount) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) {
            // A hash of the pixel (no random source: the atlas is the same every start).
            auto h =
                static_cast<std::uint32_t>(column) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
            h = (h ^ (h >> 13)) * 0x5bd1e995u;
            // Noise runs from -0.5 to 0.5, so an amount of 0.1 scales by 0.9 to 1.1. The hash
            // takes canvas coordinates, so a pixel's noise does not depend on the rectangle that
            // covers it.
            const float noise = static_cast<float>((h ^ (h >> 15)) & 0xffffu) / 65535.0f - 0.5f;
            Shade(column, row, 1, 1, 1 + 2 * amount * noise);
        }
}

void AtlasCanvas::Disc(float cx, float cy, float radius, AtlasPaint paint) {
    // No distance is below zero, so the negative inner radius leaves no hole.
    Ring(cx, cy, -1, radius, paint);
}

void AtlasCanvas::Ring(float cx, float cy, float inner, float outer, AtlasPaint paint) {
    const int left = static_cast<int>(std::floor(cx - outer)),
              right = static_cast<int>(std::ceil(cx + outer));
    const int low = static_cast<int>(std::floor(cy - outer)), high = static_cast<int>(std::ceil(cy + outer));
    for (int y = low; y <= high; ++y)
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's centre, hence the half: about (8, 8) with outer 3, pixel
            // (10, 8) lies 2.55 away and is painted, while (11, 8) lies 3.54 away and is not.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            if (d <= outer && d >= inner) Put(x, y, paint);
        }
}

int AtlasCanvas::TextWidth(std::string_view text, int scale) {
    // The last letter has no gap after it: three letters at scale 2 take 3 * 6 * 2 - 2 = 34
    // pixels. Empty text would come out negative without its own case.
    return text.empty() ? 0 : static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

void AtlasCanvas::Text(int x, int y, std::string_view text, int scale, AtlasPaint paint) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = Find(text[i]);
        if (!glyph) continue;
        // Placed by index, so a skipped character still takes up its cell, as TextWidth counts it.
        const int left = x + static_cast<int>(i) * (kGlyphWidth + 1) * scale;
        // Glyph rows run from the top but canvas rows from the bottom, so row 0 lands 6 dots up.
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[static_cast<std::size_t>(row)] & (0x10 >> column))
                    Fill(left + column * scale, y + (kGlyphHeight - 1 - row) * scale, scale, scale, paint);
    }
}

}  // namespace kerbside
