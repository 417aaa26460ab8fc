// An RGBA picture painted in code, row 0 at the bottom (as OpenGL reads a texture), with the few
// strokes a vehicle's livery needs: flat and shaded rectangles, discs and rings, and block
// capitals and digits. Each pixel's alpha says how much of an object's own colour multiplies it
// (1 for paint in the livery's colour, 0 for parts of a fixed colour), so that one picture serves
// buses of every colour. Coordinates are in pixels; out-of-range strokes are clipped.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kerbside {

struct AtlasPaint {
    float r = 1, g = 1, b = 1;
    float tint = 0;  // 1: the object's colour multiplies this paint

    static constexpr AtlasPaint Livery(float shade = 1) { return {shade, shade, shade, 1}; }
    AtlasPaint Scaled(float by) const { return {r * by, g * by, b * by, tint}; }
};

class AtlasCanvas {
  public:
    AtlasCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::array<float, 4> At(int x, int y) const;

    void Fill(int x, int y, int width, int height, AtlasPaint paint);
    // From `bottom` at the rectangle's foot to `top` at its head.
    void Gradient(int x, int y, int width, int height, AtlasPaint bottom, AtlasPaint top);
    // Multiplies what is there (keeping its tint): below 1 a shadow or grime, above 1 a glint.
    void Shade(int x, int y, int width, int height, float by);
    // Each pixel a shade of its own, up to `amount` either way: paint's mottle and road dust.
    void Grain(int x, int y, int width, int height, float amount);
    void Disc(float cx, float cy, float radius, AtlasPaint paint);
    void Ring(float cx, float cy, float inner, float outer, AtlasPaint paint);
    // Block capitals, digits and spaces, `scale` pixels a dot of a 5x7 grid, a dot between letters.
    void Text(int x, int y, std::string_view text, int scale, AtlasPaint paint);
    static int TextWidth(std::string_view text, int scale);

  private:
    void Put(int x, int y, AtlasPaint paint);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace kerbside
