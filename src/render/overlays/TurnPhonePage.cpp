/*
 * Paints one still picture over the visible canvas, back to front: a background, two phones with
 * an arrow between them, then the text.
 */
#include "TurnPhonePage.h"

#include "render/ui/UiPainter.h"

namespace kerbside {

void TurnPhonePage::Draw(UiPainter& painter) {
    const Point2 e = painter.VisibleHalfExtent();
    // Opaque, so it hides what was drawn before and has to come first.
    painter.Shape({}, e.x * 2, e.y * 2, {0.08f, 0.12f, 0.2f, 1}, UiShape::Rectangle);
    // An upright phone, and the same phone turned, with an arrow between them.
    const Color body{0.95f, 0.62f, 0.12f, 1}, screen{0.1f, 0.14f, 0.22f, 1};
    painter.Shape(Affine2D::Translation(-420, 420), 300, 560, body, UiShape::RoundedRectangle);
    painter.Shape(Affine2D::Translation(-420, 420), 250, 470, screen, UiShape::RoundedRectangle);
    painter.Shape(Affine2D::Translation(0, 420), 220, 220, {1, 1, 1, 1}, UiShape::Picture, UiPicture::Arrow);
    // Swaps the upright phone's sides, 300 by 560 becoming 560 by 300, and its screen's likewise,
    // so both read as the same device.
    painter.Shape(Affine2D::Translation(480, 420), 560, 300, body, UiShape::RoundedRectangle);
    painter.Shape(Affine2D::Translation(480, 420), 470, 250, screen, UiShape::RoundedRectangle);
    painter.Text(Affine2D::Translation(0, -80), 1700, "Turn your phone", 150, {1, 0.8f, 0.2f, 1},
                 TextAlign::Center);
    painter.Text(Affine2D::Translation(0, -300), 1700, "Kerbside is played sideways.", 90, {1, 1, 1, 1},
                 TextAlign::Center);
    painter.Text(Affine2D::Translation(0, -440), 1700, "The game waits for you.", 90, {1, 1, 1, 0.8f},
                 TextAlign::Center);
}

}  // namespace kerbside
