#pragma once
// The scene's drawing and visibility. At the end of every frame it works out which renderers
// some camera sees, tells the components of an object whose renderer has left every camera's
// view (onBecameInvisible, once, and again only after it was seen again), and, only while a
// window is open, draws the cameras' views and then the screen overlay (the user interface).
// Screenshots draw through the same path on an off-screen surface. A camera that clears keeps
// the still scenery it draws first in a backdrop picture (backdrop.h).

#include "engine/core/handle.h"
#include "engine/core/scene.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Backdrop;
class Camera;
class Painter;
class Renderer;

// Something drawn over the cameras' views, in logical view pixels (the UI canvases).
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual void drawOverlay(Painter& painter) = 0;
};

class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    void endOfFrame() override;
    void updateVisibility();
    void draw(Painter& painter);

    // Renderers and cameras are found again on the next frame (one was made).
    void markDirty() { dirty_ = true; }
    void setOverlay(ScreenOverlay* overlay) { overlay_ = overlay; }
    // Active, enabled cameras in drawing order.
    std::vector<Camera*> activeCameras();
    long framesDrawn() const { return framesDrawn_; }

private:
    void refresh();
    Backdrop& backdropOf(Camera& camera);

    std::vector<Handle<Renderer>> renderers_;
    std::vector<Handle<Camera>> cameras_;
    std::vector<std::pair<Handle<Camera>, std::unique_ptr<Backdrop>>> backdrops_;
    bool dirty_ = true;
    size_t objectCount_ = 0;
    ScreenOverlay* overlay_ = nullptr;
    long framesDrawn_ = 0;
};

}  // namespace engine
