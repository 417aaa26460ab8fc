/*
 * Keeps the mini-map's picture up to date: Render asks redraw_ whether a new one is due and, if
 * so, draws the map's camera view into the next buffer of picture_.
 */
#include "MiniMapBuffering.h"

#include "MiniMapView.h"
#include "render/scene/SceneRenderer.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

void MiniMapBuffering::Render(const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map, int side,
                              int framesPerPicture, DebugLog& log) {
    const CameraView view = map.Camera();
    // A picture of the wrong size is redrawn without asking Due; Drawn then restarts the frame
    // count either way.
    if (picture_.Sized(side, side) && !redraw_.Due(view, side, framesPerPicture)) return;
    redraw_.Drawn(view);
    Draw(picture_.Next(side, side), graph, scene, map, log);
}

void MiniMapBuffering::Draw(RenderTarget& picture, const SceneGraph& graph, SceneRenderer& scene,
                            const MiniMapView& map, DebugLog& log) {
    const int side = picture.Height();
    picture.Bind();
    glClearColor(0.3f, 0.34f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Draw(graph, map.Camera(), {side, side}, log);
    RenderTarget::Unbind();
}

}  // namespace kerbside
