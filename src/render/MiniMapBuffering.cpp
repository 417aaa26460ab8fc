/*
 * Draws the map's view into an offscreen picture every few calls; in between, the last picture
 * stands.
 */
#include "MiniMapBuffering.h"

#include "GlHeaders.h"
#include "MiniMapView.h"
#include "SceneRenderer.h"

namespace kerbside {

void MiniMapBuffering::Render(const SceneGraph& graph, SceneRenderer& scene, const MiniMapView& map, int side,
                              int framesPerPicture, DebugLog& log) {
    // With framesPerPicture 3, two calls return and the third draws. A changed side skips the
    // count and draws at once.
    if (picture_.Sized(side, side) && ++framesSinceDrawn_ < framesPerPicture) return;
    framesSinceDrawn_ = 0;
    Draw(picture_.Next(side, side), graph, scene, map, log);
}

void MiniMapBuffering::Draw(RenderTarget& picture, const SceneGraph& graph, SceneRenderer& scene,
                            const MiniMapView& map, DebugLog& log) {
    const int side = picture.Height();
    // Bound before the clears, which act on the bound framebuffer.
    picture.Bind();
    glClearColor(0.3f, 0.34f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Draw(graph, map.Camera(), {side, side}, log);
    RenderTarget::Unbind();
}

}  // namespace kerbside
