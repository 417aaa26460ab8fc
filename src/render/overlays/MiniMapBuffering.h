// The mini-map's picture, at the map's own size on screen. The map changes slowly; it is drawn
// again only when it has changed by a pixel, at most every third frame (at high detail), at least
// twice a second (MiniMapRedraw).
#pragma once

#include "MiniMapRedraw.h"
#include "render/window/BufferedPicture.h"

namespace kerbside {

class DebugLog;
class MiniMapView;
class SceneGraph;
class SceneRenderer;

class MiniMapBuffering {
  public:
    // Draws the map's next picture, at `side` pixels, when it is due and `framesPerPicture` frames
    // at least have passed.
    void Render(const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map, int side,
                int framesPerPicture, DebugLog& log);
    // The picture the UI shows.
    unsigned Texture() const { return picture_.Texture(); }

  private:
    void Draw(RenderTarget& picture, const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map,
              DebugLog& log);

    BufferedPicture picture_;
    MiniMapRedraw redraw_;
};

}  // namespace kerbside
