// The mini-map's picture. The map changes slowly; redrawn at a third of the frame rate (at high
// detail) it costs a third.
#pragma once

#include "BufferedPicture.h"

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
    unsigned Texture() const { return picture_.Texture(); }

  private:
    void Draw(RenderTarget& picture, const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map,
              DebugLog& log);

    BufferedPicture picture_;
    int framesSinceDrawn_ = 0;
};

}  // namespace kerbside
