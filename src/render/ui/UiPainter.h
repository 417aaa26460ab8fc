// Draws the UI in canvas units: a 1920x1080 reference canvas, origin at the window's centre,
// +y up, scaled uniformly to fit the window so that nothing of the reference area is cut off;
// on a window of another shape, the visible canvas reaches further on one axis.
// A frame is recorded first (Begin, shapes and text, Finish) and drawn afterwards, in recorded
// order so later elements cover earlier ones, in one buffer upload and one call per text texture.
// Recording first lets the window skip drawing an unchanged screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Affine2D.h"
#include "TextCache.h"
#include "UiLayout.h"
#include "UiPictureAtlas.h"
#include "UiShape.h"
#include "platform/Color.h"
#include "platform/UIText.h"
#include "render/window/GlPath.h"
#include "render/window/RenderWindow.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

class UiPainter {
  public:
    static constexpr float kCanvasWidth = 1920;
    static constexpr float kCanvasHeight = 1080;

    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool Init(GlPath path, const std::string& fontPath, std::string& error);

    // `dotsPerInch`: the drawable's pixel density, 0 when unknown; it sizes the controls (TouchScale).
    // `insets`: what the platform keeps clear, in drawable pixels (the safe area, ScreenFrame).
    void Begin(WindowSize drawable, float dotsPerInch = 0, const ScreenInsets& insets = {});
    // Ends the recording; what was recorded can then be drawn.
    void Finish();
    // Draws what was recorded into the bound framebuffer.
    void Draw();

    // Half the visible canvas, in canvas units (at least 960 x 540).
    Point2 VisibleHalfExtent() const { return frame_.visibleHalf; }
    // The screen's shape and safe area in canvas units, for anchored elements.
    const ScreenFrame& Frame() const { return frame_; }
    Point2 PixelToCanvas(float x, float y) const {
        return {(x - halfWidthPx_) / scale_, (halfHeightPx_ - y) / scale_};
    }
    // Pixels from the top-left corner.
    Point2 CanvasToPixel(Point2 p) const {
        return {halfWidthPx_ + p.x * scale_, halfHeightPx_ - p.y * scale_};
    }
    float PixelsPerUnit() const { return scale_; }
    // A thumb's width on this screen, in canvas units (TouchScale::LeastControlPixels).
    float LeastControlUnits(float dotsPerInch, float pixelDensity) const;

    // A width x height element centred at the transform's origin.
    void Shape(const Affine2D& transform, float width, float height, Color color, UiShape shape,
               UiPicture picture = UiPicture::None);
    // Text centred vertically on the origin, aligned within `width`, wrapped at it. Returns how
    // much room it takes, for a check that text fits its box.
    struct TextExtent {
        float longestLine = 0;  // unwrapped, in the transform's units
        float height = 0;       // as drawn, wrapped
    };
    TextExtent Text(const Affine2D& transform, float width, const std::string& text, float fontSize,
                    Color color, TextAlign align);
    // A picture drawn by OpenGL into `texture` (bottom row first).
    void Image(const Affine2D& transform, float width, float height, unsigned texture);
    // With text left out, a check can see what the text adds to a frame.
    void SetTextShown(bool shown) { textShown_ = shown; }
    // Whether Text measures each text's longest line (for the layout check).
    void SetMeasuring(bool measuring) { measuring_ = measuring; }

    // A digest of everything drawn since Begin, so an unchanged screen need not be drawn again.
    std::uint64_t ContentHash() const { return hash_; }
    std::size_t DrawCalls() const { return commands_.size(); }

  private:
    struct Vertex {
        float pixel[2];
        float local[2];
        float halfSize[2];
        float color[4];
        float style[2];
    };
    enum class Program { Shapes, Textured, Pictures };
    struct Command {
        Program program;
        unsigned texture;
        std::size_t first;
        std::size_t count;
    };
    void Quad(const Affine2D& transform, float width, float height, Color color, float shape, float picture,
              unsigned texture);
    void Use(const ShaderProgram& program) const;
    void CloseCommand();
    void Mix(const void* data, std::size_t bytes);

    ShaderProgram shapes_;
    ShaderProgram textured_;
    ShaderProgram pictures_;
    UiPictureAtlas atlas_;
    TextCache text_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned openTexture_ = 0;
    Program openProgram_ = Program::Shapes;
    std::size_t openFrom_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    float scale_ = 1;
    float halfWidthPx_ = 960, halfHeightPx_ = 540;
    ScreenFrame frame_;
    std::uint64_t hash_ = 0;
    bool textShown_ = true;
    bool measuring_ = false;
};

}  // namespace kerbside
