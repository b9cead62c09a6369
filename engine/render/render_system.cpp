/*
 * Runs the end of a frame: refresh() rebuilds the renderer and camera lists when needed,
 * updateVisibility() tests renderers against the cameras' views and sends the notices, and draw()
 * paints camera by camera, lowest depth first, with the overlay last. The lists hold handles, so
 * components destroyed since the last refresh read as null and are skipped. draw() can also run
 * alone on another painter; it neither reads nor changes the seen flags.
 */
#include "engine/render/render_system.h"

#include "engine/core/game_object.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(Scene& scene) : SceneSystem(scene) {}
RenderSystem::~RenderSystem() = default;

Backdrop& RenderSystem::backdropOf(Camera& camera) {
    // Backdrops of destroyed cameras are dropped first. The others sit behind unique_ptr, so a
    // returned reference survives growth of the vector.
    std::erase_if(backdrops_, [](const auto& entry) { return !entry.first; });
    for (auto& [handle, backdrop] : backdrops_)
        if (handle.get() == &camera) return *backdrop;
    return *backdrops_.emplace_back(Handle<Camera>(&camera), std::make_unique<Backdrop>()).second;
}

void RenderSystem::refresh() {
    // Objects carried over from another scene arrive without telling anyone: a change in the
    // object count is the cue to look again.
    if (!dirty_ && objectCount_ == scene().objects().size()) return;
    renderers_.clear();
    cameras_.clear();
    for (auto& object : scene().objects())
        for (auto& c : object->components()) {
            if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers_.emplace_back(r);
            if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras_.emplace_back(cam);
        }
    dirty_ = false;
    objectCount_ = scene().objects().size();
}

std::vector<Camera*> RenderSystem::activeCameras() {
    refresh();
    std::vector<Camera*> out;
    for (auto& handle : cameras_)
        if (Camera* c = handle.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void RenderSystem::updateVisibility() {
    std::vector<Camera*> cameras = activeCameras();
    std::vector<Bounds> views;
    views.reserve(cameras.size());
    for (Camera* c : cameras) views.push_back(c->viewBounds());

    std::vector<Handle<GameObject>> leaving;
    for (auto& handle : renderers_) {
        Renderer* r = handle.get();
        if (!r) continue;
        if (!r->isActiveAndEnabled()) {
            r->seen_ = false;  // a pooled object starts afresh when it comes back
            continue;
        }
        bool seen = false;
        // A renderer made invisible counts as unseen, so hiding one that was in view sends the
        // notice, while deactivating it does not.
        if (r->visible()) {
            Bounds bounds = r->worldBounds();
            int layer = r->gameObject().layer();
            for (size_t i = 0; i < cameras.size() && !seen; ++i)
                seen = cameras[i]->seesLayer(layer) && bounds.overlaps(views[i]);
        }
        // seen_ still holds the previous result here, so it must be compared before it is
        // overwritten.
        if (r->seen_ && !seen) leaving.emplace_back(r->gameObject());
        r->seen_ = seen;
    }
    // The notices run after the pass: a handler may deactivate or destroy objects.
    for (auto& objectHandle : leaving) {
        GameObject* object = objectHandle.get();
        if (!object) continue;
        // Copied as handles because a handler may add, remove or destroy components while the loop
        // runs.
        std::vector<Handle<Component>> targets;
        for (auto& c : object->components()) targets.emplace_back(c.get());
        for (auto& target : targets)
            if (Component* c = target.get()) c->onBecameInvisible();
    }
}

void RenderSystem::draw(Painter& painter) {
    std::vector<Camera*> cameras = activeCameras();
    std::vector<Renderer*> drawn;
    for (auto& handle : renderers_)
        if (Renderer* r = handle.get(); r && r->visible() && r->isActiveAndEnabled()) drawn.push_back(r);
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](Renderer* a, Renderer* b) { return a->sortingOrder() < b->sortingOrder(); });

    painter.setClip(std::nullopt);
    // Black shows only where no clearing camera covers the view.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [](Camera* c) {
        // Only a single camera with the full viewport counts; two clearing cameras with half each
        // still get black underneath.
        return c->clears() && c->viewport() == Rect{0, 0, 1, 1};
    });
    if (!covered) painter.clear({0, 0, 0, 1});
    std::vector<Renderer*> seen;
    for (Camera* camera : cameras) {
        painter.setClip(camera->pixelRect());
        seen.clear();
        for (Renderer* r : drawn)
            if (camera->seesLayer(r->gameObject().layer())) seen.push_back(r);
        size_t first = 0;
        if (camera->clears()) {
            // Only the leading run of still renderers can go into the backdrop: with still, still,
            // moving, still, the run is 2 and the last one is drawn normally, over the moving one.
            // If the backdrop declines, first stays 0 and all are drawn on the cleared background.
            size_t still = 0;
            while (still < seen.size() && seen[still]->still()) ++still;
            if (still > 0 && backdropOf(*camera).draw(painter, *camera, {seen.data(), still})) first = still;
            else painter.clear(camera->background());
        }
        const Bounds view = camera->viewBounds();
        for (size_t i = first; i < seen.size(); ++i)
            if (seen[i]->worldBounds().overlaps(view)) seen[i]->draw(painter, *camera);
    }
    painter.setClip(std::nullopt);
    if (overlay_) overlay_->drawOverlay(painter);
    ++framesDrawn_;
}

void RenderSystem::endOfFrame() {
    refresh();
    // Done before drawing, so what a handler hides or deactivates is already missing from this
    // frame. Without a window this still runs.
    updateVisibility();
    if (Painter* painter = Window::painter()) draw(*painter);
}

}  // namespace engine
