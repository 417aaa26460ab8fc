// The mini-map's two pictures: the one on screen and the one drawn next. The map changes slowly;
// redrawn at a third of the frame rate (at high detail) it costs a third. It is drawn into the
// picture that is not on screen and shown from the next frame on: sampling a picture drawn in the
// same frame makes a software renderer wait there until that picture is finished.
#pragma once

#include "RenderTarget.h"

namespace kerbside {

class DebugLog;
class MiniMapView;
class SceneGraph;
class SceneRenderer;

class MiniMapBuffering {
  public:
    // Draws the map's next picture when `framesPerPicture` frames have passed, at `side` pixels.
    void Render(const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map, int side,
                int framesPerPicture, DebugLog& log);
    // The picture the UI shows.
    unsigned Texture() const { return pictures_[shown_].Texture(); }

  private:
    void Draw(RenderTarget& picture, const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map,
              DebugLog& log);

    RenderTarget pictures_[2];  // indexed by shown_
    int shown_ = 0;
    int framesSinceDrawn_ = 0;
};

}  // namespace kerbside
