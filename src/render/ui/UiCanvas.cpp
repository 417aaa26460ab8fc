/*
 * Draws the element tree and remembers where its buttons ended up. Draw starts from an empty list
 * and walks down from the roots that have a UIRect, multiplying placements on the way, so children
 * are drawn after their parents and inherit their turn and scale. Pressable buttons are listed in
 * drawing order, and ButtonAt searches that list backwards, so the topmost wins and the answer is
 * for the last Draw.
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
    // An empty range shows no fill, and values beyond the ends stop at them.
    float fraction = range != 0 ? (slider.value - slider.minValue) / range : 0;
    fraction = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    const float inset = height * 0.15f;
    const float fillWidth = (width - 2 * inset) * fraction;
    if (fillWidth <= 0) return;
    // Shapes are placed by their centre, so the fill shifts to keep its left end fixed: a 300 x 40
    // slider at half has inset 6 and fill width 144, centred at -72, and runs from -144 to 0.
    const Affine2D fillAt = at * Affine2D::Translation(-width / 2 + inset + fillWidth / 2, 0);
    painter.Shape(fillAt, fillWidth, height - 2 * inset, slider.fillColor, UiShape::RoundedRectangle);
}

bool OnButton(const GameObject& object) {
    return object.GetComponent<UIButton>() || (object.Parent() && object.Parent()->GetComponent<UIButton>());
}

// A label's room: its own rect, within the button or panel it sits on.
Point2 TextBox(const GameObject& object, Point2 own) {
    const GameObject* parent = object.Parent();
    const auto* parentRect = parent ? parent->GetComponent<UIRect>() : nullptr;
    // The smaller of the two sizes holds for a label centred on its parent; a shifted one, or one
    // whose parent has no image, keeps its own rect.
    if (!parentRect || !parent->GetComponent<UIImage>() || object.LocalPosition().x != 0 ||
        object.LocalPosition().y != 0)
        return own;
    return {std::min(own.x, parentRect->width), std::min(own.y, parentRect->height)};
}

}  // namespace

void UiCanvas::Draw(const SceneGraph& graph, UiPainter& painter, const UIButton* pressed,
                    LayoutCheck* check) {
    buttons_.clear();
    shade_.reset();
    for (GameObject* root : graph.Roots())
        if (root->GetComponent<UIRect>()) DrawObject(*root, Affine2D{}, painter, pressed, check);
}

void UiCanvas::DrawObject(const GameObject& object, const Affine2D& parent, UiPainter& painter,
                          const UIButton* pressed, LayoutCheck* check) {
    // An inactive element hides its whole subtree.
    if (!object.ActiveSelf()) return;
    Affine2D at = parent * ElementPlacement(object, painter.Frame());
    const auto* rect = object.GetComponent<UIRect>();
    const Point2 size = rect ? ElementSize(*rect, painter.Frame()) : Point2{};
    const float width = size.x, height = size.y;
    auto* button = object.GetComponent<UIButton>();
    const bool live = button && button->Enabled();
    const bool pushed = live && button == pressed;
    const bool dimmed = live && !button->interactable;
    // The smaller transform also goes to the children and into the inverse kept for ButtonAt, so
    // the label shrinks along and the hit area is 0.94 of its size each way.
    if (pushed) at = at * Affine2D::Compose(0, 0, 0, kPressedScale, kPressedScale);

    if (const auto* image = object.GetComponent<UIImage>(); image && image->Enabled()) {
        Color color = pushed ? Shaded(image->color, 0.75f) : image->color;
        if (dimmed) color.a *= 0.5f;
        DrawImage(*image, at, width, height, color, painter);
        if (rect && rect->anchor == UIAnchor::Stretch) {
            // What was drawn beneath a stretched image can no longer be pressed; the element's own
            // button and children are listed later and stay. A translucent image becomes the
            // shade, an opaque one ends an earlier shade.
            buttons_.clear();
            if (color.a < 1)
                shade_ = color;
            else
                shade_.reset();
        }
    }
    if (const auto* slider = object.GetComponent<UISlider>(); slider && slider->Enabled())
        DrawSlider(*slider, at, width, height, painter);
    const bool pressable = live && button->interactable && width > 0 && height > 0;
    if (const auto* text = object.GetComponent<UIText>(); text && text->Enabled()) {
        const UiPainter::TextExtent extent = painter.Text(
            at, width, text->text, text->fontSize,
            dimmed ? Color{text->color.r, text->color.g, text->color.b, text->color.a * 0.5f} : text->color,
            text->align);
        if (check && !text->text.empty())
            check->Text(object, at, TextBox(object, size), extent.longestLine, extent.height, text->fontSize,
                        text->text, OnButton(object));
    }
    // A bare container puts nothing on screen, so it is not checked, and neither is a stretched
    // element.
    const bool drawsSomething =
        object.GetComponent<UIImage>() || object.GetComponent<UISlider>() || pressable;
    if (check && drawsSomething && !(rect && rect->anchor == UIAnchor::Stretch))
        check->Element(object, at, size, pressable);
    // Keeping the inverse lets ButtonAt test a turned or scaled button as a plain rectangle about
    // its own centre.
    if (pressable) buttons_.push_back({at.Inverse(), width / 2, height / 2, Ref<UIButton>(button)});
    for (const auto& child : object.Children()) DrawObject(*child, at, painter, pressed, check);
}

UIButton* UiCanvas::ButtonAt(Point2 canvasPoint) const {
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        const Point2 local = it->canvasToLocal.Apply(canvasPoint);
        // A reference that yields null is passed over, and the search goes on to the button
        // beneath.
        if (local.x >= -it->halfWidth && local.x <= it->halfWidth && local.y >= -it->halfHeight &&
            local.y <= it->halfHeight)
            if (UIButton* button = it->button.Get()) return button;
    }
    return nullptr;
}

}  // namespace kerbside
