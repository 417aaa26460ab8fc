/*
 * Shows what the cab's mirrors reflect by drawing small camera views and laying them over the
 * glass. Prepare lists the mirrors in view, each with a canvas place, a picture size and a
 * reflected camera; Render then redraws the pictures that are due, and Draw puts them on the
 * canvas. A mirror's index in that list is also its slot in pictures_, so both later steps rely on
 * the latest Prepare.
 */
#include "CabinMirrors.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "render/scene/Matrix4.h"
#include "render/scene/SceneRenderer.h"
#include "render/ui/UiPainter.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

namespace {

constexpr int kSmallestPicture = 8;
constexpr int kLargestPicture = 320;

// Rounds to whole pixels and keeps a side within 8 to 320: 0.4 pixels still gives 8, and 384 gives
// 320.
int PicturePixels(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), kSmallestPicture, kLargestPicture);
}

}  // namespace

std::optional<CabinMirrors::ScreenRect> CabinMirrors::FaceOnScreen(const CameraView& view, float aspect,
                                                                   Vector3 center, Vector3 halfRight,
                                                                   Vector3 halfUp) {
    const Matrix4 eye = Matrix4::View(view.position, view.rotation);
    // Only x and y of the projected corners are used, so the near and far planes of 1 and 2 do not
    // affect the result.
    const Matrix4 clip = Matrix4::Perspective(view.verticalFovDegrees, aspect, 1, 2) * eye;
    Point2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (float across : {-1.f, 1.f})
        for (float up : {-1.f, 1.f}) {
            const Vector3 corner = center + halfRight * across + halfUp * up;
            const float depth = -eye.TransformPoint(corner).z;  // OpenGL's eye space looks down -z
            // A corner level with the eye would divide by zero below, and one behind it would land
            // mirrored on the wrong side.
            if (depth <= 0) return std::nullopt;
            const Vector3 projected = clip.TransformPoint(corner);
            // The perspective division: with a 90 degree field of view and aspect 1, a corner 2 to
            // the right and 4 ahead lands at x = 2 / 4 = 0.5.
            const Point2 p{projected.x / depth, projected.y / depth};
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    return ScreenRect{{(low.x + high.x) / 2, (low.y + high.y) / 2},
                      {(high.x - low.x) / 2, (high.y - low.y) / 2}};
}

Vector3 CabinMirrors::Reflect(Vector3 seen, Vector3 normal) {
    // The unit normal enters twice, so its sign does not matter: (0.6, 0, 0.8) against a normal
    // along z, either way, becomes (0.6, 0, -0.8).
    const Vector3 n = normal.Normalized();
    return seen - n * (2 * Vector3::Dot(seen, n));
}

void CabinMirrors::Prepare(const CameraView& view, WindowSize drawable, const UiPainter& painter) {
    // Cleared before the checks, so an early return leaves no mirrors and Shown() turns false.
    mirrors_.clear();
    const GameObject* interior = view.cab ? view.cab->FindChild("Cockpit") : nullptr;
    if (!interior || drawable.width <= 0 || drawable.height <= 0) return;
    for (const auto& part : interior->Children()) {
        // The cap keeps indices into mirrors_ valid for the array pictures_.
        if (mirrors_.size() == kMostMirrors) break;
        if (!part->ActiveSelf() || !part->Name().starts_with("Mirror")) continue;
        const GameObject* glass = part->FindChild("Glass");
        if (!glass || !glass->ActiveSelf()) continue;
        if (std::optional<Mirror> mirror = Place(*glass, view, drawable, painter))
            mirrors_.push_back(*mirror);
    }
}

std::optional<CabinMirrors::Mirror> CabinMirrors::Place(const GameObject& glass, const CameraView& view,
                                                        WindowSize drawable, const UiPainter& painter) const {
    const Vector3 center = glass.Position();
    const Vector3 size = glass.LocalScale();
    const float aspect = static_cast<float>(drawable.width) / static_cast<float>(drawable.height);
    const std::optional<ScreenRect> face =
        FaceOnScreen(view, aspect, center, glass.Right() * (size.x / 2), glass.Up() * (size.y / 2));
    if (!face) return std::nullopt;
    const Point2 low{face->center.x - face->halfSize.x, face->center.y - face->halfSize.y};
    const Point2 high{face->center.x + face->halfSize.x, face->center.y + face->halfSize.y};
    if (high.x < -1 || low.x > 1 || high.y < -1 || low.y > 1) return std::nullopt;
    // Device coordinates to pixels from the top-left corner, and on to the canvas.
    auto toCanvas = [&](Point2 p) {
        return painter.PixelToCanvas((p.x + 1) / 2 * static_cast<float>(drawable.width),
                                     (1 - p.y) / 2 * static_cast<float>(drawable.height));
    };
    const Point2 canvasLow = toCanvas(low), canvasHigh = toCanvas(high);
    Mirror mirror;
    mirror.center = {(canvasLow.x + canvasHigh.x) / 2, (canvasLow.y + canvasHigh.y) / 2};
    mirror.size = {std::fabs(canvasHigh.x - canvasLow.x), std::fabs(canvasHigh.y - canvasLow.y)};
    // Device coordinates span 2 units, so half the face's size times the window's is its full size
    // in pixels: 0.1 on a width of 1920 makes 192.
    mirror.pixels = {PicturePixels(face->halfSize.x * static_cast<float>(drawable.width)),
                     PicturePixels(face->halfSize.y * static_cast<float>(drawable.height))};
    const Vector3 reflected = Reflect((center - view.position).Normalized(), glass.Forward());
    mirror.camera.position = center;
    mirror.camera.rotation = Quaternion::LookRotation(reflected);
    mirror.camera.verticalFovDegrees = kMirrorFov;
    mirror.camera.farthest = kMirrorReach;
    return mirror;
}

// A picture of a new size is drawn at once; the others take turns.
void CabinMirrors::Render(const SceneGraph& graph, SceneRenderer& scene, DebugLog& log) {
    if (mirrors_.empty()) return;
    int drawn = -1;
    for (int i = 0; i < static_cast<int>(mirrors_.size()); ++i) {
        const WindowSize pixels = mirrors_[static_cast<std::size_t>(i)].pixels;
        if (pictures_[static_cast<std::size_t>(i)].Sized(pixels.width, pixels.height)) continue;
        Redraw(i, graph, scene, log);
        drawn = i;
    }
    // A turn comes on every second call that has mirrors, so three mirrors each get theirs once in
    // six.
    if (++frames_ < kFramesPerPicture) return;
    frames_ = 0;
    // The remainder also brings the turn back into range when the list has become shorter.
    nextMirror_ = (nextMirror_ + 1) % static_cast<int>(mirrors_.size());
    // The last mirror redrawn in the loop above has a fresh picture and is not drawn again for its
    // turn.
    if (nextMirror_ != drawn) Redraw(nextMirror_, graph, scene, log);
}

void CabinMirrors::Redraw(int mirror, const SceneGraph& graph, SceneRenderer& scene, DebugLog& log) {
    const Mirror& seen = mirrors_[static_cast<std::size_t>(mirror)];
    RenderTarget& picture =
        pictures_[static_cast<std::size_t>(mirror)].Next(seen.pixels.width, seen.pixels.height);
    picture.Bind();
    glClearColor(scene.Sky().r, scene.Sky().g, scene.Sky().b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Draw(graph, seen.camera, seen.pixels, log);
    RenderTarget::Unbind();
}

// Turned left for right: the picture is the view behind as a camera sees it.
void CabinMirrors::Draw(UiPainter& painter) const {
    for (std::size_t i = 0; i < mirrors_.size(); ++i) {
        const Mirror& mirror = mirrors_[i];
        if (!pictures_[i].Texture()) continue;  // made in this frame's 3D pass, shown from the next
        const Affine2D mirrored{-1, 0, 0, 1, mirror.center.x, mirror.center.y};
        painter.Image(mirrored, mirror.size.x, mirror.size.y, pictures_[i].Texture());
    }
}

}  // namespace kerbside
