/*
 * Records quads as pixel-space vertices and later replays them in batches through OpenGL. Shape,
 * Text and Image all end in Quad, which appends six vertices, feeds the content hash and starts a
 * new batch whenever the texture or program changes. Init must succeed first; then each frame runs
 * Begin, the element calls, Finish and, if wanted, Draw. The scale and frame set by Begin stay in
 * force until the next Begin, so conversions made between frames use the last recorded screen.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "TouchScale.h"
#include "UiShaders.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

// Names stay zero until Init creates them, so a painter whose Init failed early deletes nothing
// here. The GL context must still be current.
UiPainter::~UiPainter() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

bool UiPainter::Init(GlPath path, const std::string& fontPath, std::string& error) {
    const auto build = [&](ShaderProgram& program, const std::string& defines, const char* fragmentBody) {
        const std::string fragment = defines + ui_shaders::kFragmentHead + fragmentBody;
        return program.Build(path, ui_shaders::kVertex, fragment.c_str(), error);
    };
    // The appended .0 makes these float literals, as GLSL ES does not convert integers to floats
    // implicitly: a cell of 128 texels becomes "#define CELL 128.0".
    const std::string atlasConstants = "#define CELL " + std::to_string(UiPictureAtlas::kCell) + ".0\n" +
                                       "#define CELLS " + std::to_string(UiPictureAtlas::kCells) + ".0\n" +
                                       "#define DISTANCE_SCALE " +
                                       std::to_string(UiPictureAtlas::kDistanceScale) + ".0\n";
    if (!build(shapes_, "", ui_shaders::kShapeFragment)) return false;
    if (!build(textured_, "", ui_shaders::kTexturedFragment)) return false;
    if (!build(pictures_, atlasConstants, ui_shaders::kPictureFragment)) return false;
    atlas_.Init();
    if (!text_.Open(fontPath, error)) return false;
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    // glVertexAttribPointer stores the buffer bound at the time of the call, so this binding has
    // to come before the attribute loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const struct {
        GLint size;
        // The position in this table is the attribute location, so its order must match the layout
        // numbers in kVertex, and the sizes must match the arrays in Vertex.
        std::size_t offset;
    } attributes[] = {{2, offsetof(Vertex, pixel)},
                      {2, offsetof(Vertex, local)},
                      {2, offsetof(Vertex, halfSize)},
                      {4, offsetof(Vertex, color)},
                      {2, offsetof(Vertex, style)}};
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    // This texture also marks untextured quads: Quad picks the Shapes program when it is given
    // this name. The filters are set because the default minifying filter expects mipmaps, which
    // it lacks.
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return true;
}

void UiPainter::Begin(WindowSize drawable, float dotsPerInch, const ScreenInsets& insets) {
    // A window of zero size counts as one pixel, which keeps scale_ above zero for the divisions
    // that follow.
    halfWidthPx_ = static_cast<float>(std::max(drawable.width, 1)) / 2;
    halfHeightPx_ = static_cast<float>(std::max(drawable.height, 1)) / 2;
    scale_ = std::min(halfWidthPx_ * 2 / kCanvasWidth, halfHeightPx_ * 2 / kCanvasHeight);
    frame_ = ScreenFrame::For(halfWidthPx_ * 2, halfHeightPx_ * 2, kCanvasWidth, kCanvasHeight, insets);
    // Needs both scale_ and the new safe area, and must precede the Mix calls so that a changed
    // control scale changes the hash.
    frame_.controlScale = TouchScale::For(scale_, dotsPerInch, frame_.safeHalf);
    hash_ = 1469598103934665603ull;
    Mix(&halfWidthPx_, sizeof halfWidthPx_);
    Mix(&halfHeightPx_, sizeof halfHeightPx_);
    Mix(&frame_.controlScale, sizeof frame_.controlScale);
    Mix(&frame_.safeHalf, sizeof frame_.safeHalf);
    vertices_.clear();
    commands_.clear();
    openTexture_ = whiteTexture_;
    openProgram_ = Program::Shapes;
    openFrom_ = 0;
}

void UiPainter::Finish() {
    // Batches are otherwise closed only when the texture or program changes, so without this the
    // frame's last run would never be drawn.
    CloseCommand();
    text_.EndFrame();
}

// Turns the vertices added since openFrom_ into one command. Two shapes followed by a text give a
// command of 12 vertices from 0, and the text's run starts at 12. An empty run adds no command.
void UiPainter::CloseCommand() {
    if (vertices_.size() > openFrom_)
        commands_.push_back({openProgram_, openTexture_, openFrom_, vertices_.size() - openFrom_});
    openFrom_ = vertices_.size();
}

void UiPainter::Draw() {
    if (commands_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const ShaderProgram* inUse = nullptr;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Program kind = commands_[i].program;
        const ShaderProgram* wanted = kind == Program::Pictures   ? &pictures_
                                      : kind == Program::Textured ? &textured_
                                                                  : &shapes_;
        if (wanted != inUse) Use(*(inUse = wanted));
        glBindTexture(GL_TEXTURE_2D, commands_[i].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(commands_[i].first),
                     static_cast<GLsizei>(commands_[i].count));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Uniform values belong to a program, so they are set again at each switch, which also picks up a
// resized window. Texture unit 0 is the one Draw makes active.
void UiPainter::Use(const ShaderProgram& program) const {
    program.Use();
    glUniform2f(program.Uniform("uScreen"), halfWidthPx_ * 2, halfHeightPx_ * 2);
    glUniform1i(program.Uniform("uTexture"), 0);
}

// The FNV-1a step, XOR then multiply for each byte, makes the digest depend on order as well as on
// values.
void UiPainter::Mix(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void UiPainter::Quad(const Affine2D& transform, float width, float height, Color color, float shape,
                     float picture, unsigned texture) {
    // An invisible quad leaves neither vertices nor a trace in the hash.
    if (color.a <= 0 || width <= 0 || height <= 0) return;
    // Pictures are tested first because the atlas is also a texture other than the white one.
    const Program program = shape == static_cast<float>(UiShape::Picture) ? Program::Pictures
                            : texture != whiteTexture_                    ? Program::Textured
                                                                          : Program::Shapes;
    if (texture != openTexture_ || program != openProgram_) {
        CloseCommand();
        openTexture_ = texture;
        openProgram_ = program;
    }
    // Canvas units to pixels: scale, flip y, move the origin to the top-left corner.
    const Affine2D toPixels{scale_, 0, 0, -scale_, halfWidthPx_, halfHeightPx_};
    const Affine2D full = toPixels * transform;
    const float halfX = width / 2, halfY = height / 2;
    // The shaders measure distance in pixels, which keeps edges about one pixel soft at any scale.
    // A 200x100 quad at 0.5 pixels a unit gets a half size of 50x25.
    const float pixelHalfX = halfX * transform.ScaleX() * scale_,
                pixelHalfY = halfY * transform.ScaleY() * scale_;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Point2 p = full.Apply({corners[i][0] * halfX, corners[i][1] * halfY});
        quad[i] = {{p.x, p.y},
                   {corners[i][0] * pixelHalfX, corners[i][1] * pixelHalfY},
                   {pixelHalfX, pixelHalfY},
                   {color.r, color.g, color.b, color.a},
                   {shape, picture}};
    }
    // Vertex holds only floats and so has no padding, whose stray bytes would make equal frames
    // hash differently.
    Mix(quad, sizeof quad);
    for (int index : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[index]);
}

void UiPainter::Shape(const Affine2D& transform, float width, float height, Color color, UiShape shape,
                      UiPicture picture) {
    const bool pictured = shape == UiShape::Picture;
    // The cell has to be filled before Draw samples it; repeated calls return at once.
    if (pictured) atlas_.Prepare(picture);
    Quad(transform, width, height, color, static_cast<float>(shape), static_cast<float>(picture),
         pictured ? atlas_.Texture() : whiteTexture_);
}

// Text is rasterised at its final pixel size and the texture's size is then converted back to
// units, so its texels match screen pixels. A font size of 40 at 0.5 pixels a unit asks for 20
// pixels.
UiPainter::TextExtent UiPainter::Text(const Affine2D& transform, float width, const std::string& text,
                                      float fontSize, Color color, TextAlign align) {
    const float unitsToPixels = scale_ * transform.ScaleY();
    const int pixelSize = static_cast<int>(std::lround(fontSize * unitsToPixels));
    if (text.empty() || pixelSize < 1 || unitsToPixels <= 0 || transform.ScaleX() <= 0) return {};
    const int wrap = width > 0 ? static_cast<int>(width * scale_ * transform.ScaleX()) : 0;
    const TextTexture& texture = text_.Get(text, pixelSize, wrap, align);
    if (texture.width == 0) return {};
    const float textWidth = static_cast<float>(texture.width) / (scale_ * transform.ScaleX());
    const float textHeight = static_cast<float>(texture.height) / unitsToPixels;
    // Measuring costs a font lookup per text and frame, so only a layout check pays for it.
    const float longestLine =
        measuring_ ? static_cast<float>(text_.LongestLine(text, pixelSize)) / (scale_ * transform.ScaleX())
                   : 0;
    const TextExtent extent{longestLine, textHeight};
    // Hidden text still reports its extent, but adds nothing to the hash or the vertices.
    if (!textShown_) return extent;
    float x = 0;
    // Quads are centred, so alignment shifts the centre: a text 100 wide in a width of 400 moves
    // to -150 for left and 150 for right.
    if (align == TextAlign::Left) x = -width / 2 + textWidth / 2;
    if (align == TextAlign::Right) x = width / 2 - textWidth / 2;
    const Affine2D placed = transform * Affine2D::Translation(x, 0);
    // The quad's vertices depend only on size, place and colour, so two texts of equal size would
    // otherwise hash alike.
    Mix(text.data(), text.size());
    Quad(placed, textWidth, textHeight, color, static_cast<float>(UiShape::Text), 0, texture.texture);
    return extent;
}

void UiPainter::Image(const Affine2D& transform, float width, float height, unsigned texture) {
    Quad(transform, width, height, {1, 1, 1, 1}, static_cast<float>(UiShape::Image), 0, texture);
}

// Uses the scale from the last Begin: 60 pixels at 0.5 pixels a unit are 120 units.
float UiPainter::LeastControlUnits(float dotsPerInch, float pixelDensity) const {
    return TouchScale::LeastControlPixels(dotsPerInch, pixelDensity) / PixelsPerUnit();
}

}  // namespace kerbside
