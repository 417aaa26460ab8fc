// The scene's UI: every root object carrying a UIRect is a canvas; its active descendants are drawn
// in scene order (children over parents) with images, sliders, text and buttons. Drawing also
// records where each live button is, so pointer input hits what the player sees. An image stretched
// over the whole screen is a page's backdrop: the buttons drawn before it lie behind the page and
// cannot be pressed through it.
#pragma once

#include <optional>
#include <vector>

#include "Affine2D.h"
#include "LayoutCheck.h"
#include "UiPainter.h"
#include "platform/Ref.h"
#include "platform/UIButton.h"

namespace kerbside {

class GameObject;
class SceneGraph;

class UiCanvas {
  public:
    // `pressed` is drawn pushed in while a pointer holds it. With `check`, every element drawn is
    // also checked against the layout rules.
    void Draw(const SceneGraph& graph, UiPainter& painter, const UIButton* pressed,
              LayoutCheck* check = nullptr);
    // The topmost live, interactable button under a canvas point, as of the last Draw.
    UIButton* ButtonAt(Point2 canvasPoint) const;
    // Nothing drawn, nothing to press (the canvas is hidden behind another page).
    void Forget() {
        buttons_.clear();
        shade_.reset();
    }
    // The colour of the last see-through backdrop drawn (a pause page's shade), as of the last Draw:
    // what is drawn over the canvas afterwards (the mini-map, the banner) is dimmed with it too.
    std::optional<Color> Shade() const { return shade_; }

  private:
    struct ButtonRegion {
        Affine2D canvasToLocal;
        float halfWidth = 0;
        float halfHeight = 0;
        Ref<UIButton> button;
    };
    void DrawObject(const GameObject& object, const Affine2D& parent, UiPainter& painter,
                    const UIButton* pressed, LayoutCheck* check);

    std::vector<ButtonRegion> buttons_;
    std::optional<Color> shade_;
};

}  // namespace kerbside
