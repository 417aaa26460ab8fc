/*
 * Walks the scene graph depth first, composing each object's 2D transform onto its parent's, and
 * hands images, slider bars and text to the painter in that order. The same walk refills a list of
 * hit regions for the buttons that can be pressed, each holding the inverse of the transform it
 * was drawn with. Pointer lookup reads only that list, so it answers for the last Draw and finds
 * nothing before the first.
 */
#include "UiCanvas.h"

#include "engine/SceneGraph.h"
#include "platform/GameObject.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"

namespace kerbside {

namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kSliderTrack{0.1f, 0.1f, 0.12f, 0.85f};

Color Shaded(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

UiShape ShapeOf(ImageShape shape) {
    switch (shape) {
        case ImageShape::RoundedRectangle:
            return UiShape::RoundedRectangle;
        case ImageShape::Circle:
            return UiShape::Circle;
        case ImageShape::Rectangle:
            break;
    }
    return UiShape::Rectangle;
}

void DrawImage(const UIImage& image, const Affine2D& at, float width, float height, Color color,
               UiPainter& painter) {
    const UiPicture picture = PictureNamed(image.picture);
    if (picture != UiPicture::None)
        painter.Shape(at, width, height, color, UiShape::Picture, picture);
    else
        painter.Shape(at, width, height, color, ShapeOf(image.shape));
}

void DrawSlider(const UISlider& slider, const Affine2D& at, float width, float height, UiPainter& painter) {
    painter.Shape(at, width, height, kSliderTrack, UiShape::RoundedRectangle);
    const float range = slider.maxValue - slider.minValue;
    // A range of zero counts as empty instead of dividing by zero; a value outside the range is
    // clamped to an empty or a full bar.
    float fraction = range != 0 ? (slider.value - slider.minValue) / range : 0;
    fraction = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    const float inset = height * 0.15f;
    const float fillWidth = (width - 2 * inset) * fraction;
    if (fillWidth <= 0) return;
    // The fill is placed by its centre, so it shifts left to keep its left end at the inset. At
    // 200 by 20 and half full, the inset is 3, the fill 97 wide and its centre at -48.5, which
    // spans -97 to 0.
    const Affine2D fillAt = at * Affine2D::Translation(-width / 2 + inset + fillWidth / 2, 0);
    painter.Shape(fillAt, fillWidth, height - 2 * inset, slider.fillColor, UiShape::RoundedRectangle);
}

}  // namespace

void UiCanvas::Draw(const SceneGraph& graph, UiPainter& painter, const UIButton* pressed) {
    buttons_.clear();
    for (GameObject* root : graph.Roots())
        if (root->GetComponent<UIRect>()) DrawObject(*root, Affine2D{}, painter, pressed);
}

void UiCanvas::DrawObject(const GameObject& object, const Affine2D& parent, UiPainter& painter,
                          const UIButton* pressed) {
    // Leaving here skips the children too, so a hidden panel neither draws nor leaves hit regions
    // behind.
    if (!object.ActiveSelf()) return;
    const Vector3 position = object.LocalPosition(), scale = object.LocalScale();
    Affine2D at =
        parent * Affine2D::Compose(position.x, position.y, object.LocalEulerAngles().z, scale.x, scale.y);
    const auto* rect = object.GetComponent<UIRect>();
    const float width = rect ? rect->width : 0, height = rect ? rect->height : 0;
    auto* button = object.GetComponent<UIButton>();
    const bool live = button && button->Enabled();
    const bool pushed = live && button == pressed;
    const bool dimmed = live && !button->interactable;
    // Scaling the transform itself, before anything uses it, shrinks the children and the hit
    // region along with the button.
    if (pushed) at = at * Affine2D::Compose(0, 0, 0, kPressedScale, kPressedScale);

    if (const auto* image = object.GetComponent<UIImage>(); image && image->Enabled()) {
        Color color = pushed ? Shaded(image->color, 0.75f) : image->color;
        if (dimmed) color.a *= 0.5f;
        DrawImage(*image, at, width, height, color, painter);
    }
    if (const auto* slider = object.GetComponent<UISlider>(); slider && slider->Enabled())
        DrawSlider(*slider, at, width, height, painter);
    if (const auto* text = object.GetComponent<UIText>(); text && text->Enabled())
        painter.Text(
            at, width, text->text, text->fontSize,
            dimmed ? Color{text->color.r, text->color.g, text->color.b, text->color.a * 0.5f} : text->color,
            text->align);
    // An object without a UIRect has zero size and so gets no region.
    if (live && button->interactable && width > 0 && height > 0)
        buttons_.push_back({at.Inverse(), width / 2, height / 2, Ref<UIButton>(button)});
    for (const auto& child : object.Children()) DrawObject(*child, at, painter, pressed);
}

UIButton* UiCanvas::ButtonAt(Point2 canvasPoint) const {
    // Regions are stored in drawing order, so searching from the back finds the topmost button
    // first. A region whose Ref yields null is passed over for those beneath it.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        const Point2 local = it->canvasToLocal.Apply(canvasPoint);
        if (local.x >= -it->halfWidth && local.x <= it->halfWidth && local.y >= -it->halfHeight &&
            local.y <= it->halfHeight)
            if (UIButton* button = it->button.Get()) return button;
    }
    return nullptr;
}

}  // namespace kerbside
