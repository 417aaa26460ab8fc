// The scene's UI: every root object carrying a UIRect is a canvas; its active descendants are drawn
// in scene order (children over parents) with images, sliders, text and buttons. Drawing also
// records where each live button is, so pointer input hits what the player sees.
#pragma once

#include <vector>

#include "Affine2D.h"
#include "UiPainter.h"
#include "platform/Ref.h"
#include "platform/UIButton.h"

namespace kerbside {

class GameObject;
class SceneGraph;

class UiCanvas {
  public:
    // `pressed` is drawn pushed in while a pointer holds it.
    void Draw(const SceneGraph& graph, UiPainter& painter, const UIButton* pressed);
    // The topmost live, interactable button under a canvas point, as of the last Draw.
    UIButton* ButtonAt(Point2 canvasPoint) const;

  private:
    struct ButtonRegion {
        Affine2D canvasToLocal;
        float halfWidth = 0;
        float halfHeight = 0;
        Ref<UIButton> button;
    };
    void DrawObject(const GameObject& object, const Affine2D& parent, UiPainter& painter,
                    const UIButton* pressed);

    std::vector<ButtonRegion> buttons_;
};

}  // namespace kerbside
