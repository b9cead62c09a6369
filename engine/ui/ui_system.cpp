/*
 * Lays the canvases out afresh for each draw and each hit test, and both use the same list, so
 * what is drawn on top is also what a pointer reaches first. A press captures its handler under
 * the pointer number, and later moves and the release go to that element wherever the pointer is
 * by then. Focus links pointers and typing: a press that lands outside the focused field ends its
 * edit.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/game_object.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"
#include "engine/ui/ad_overlay.h"
#include "engine/ui/banner_strip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/video_card.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(Scene& scene) : SceneSystem(scene) { scene.system<RenderSystem>().setOverlay(this); }

void UiSystem::refresh() {
    // The count catches objects added or removed. A change that leaves it equal, such as a Canvas
    // added to an existing object, is seen only after markDirty().
    if (!dirty_ && objectCount_ == scene().objects().size()) return;
    canvases_.clear();
    for (auto& object : scene().objects())
        for (auto& c : object->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get())) canvases_.emplace_back(canvas);
    dirty_ = false;
    objectCount_ = scene().objects().size();
}

// Depth first, a parent before its children, so later entries draw over earlier ones. The clip is
// passed by value: narrowing it here affects this object's subtree and not its siblings.
void UiSystem::place(GameObject& object, const Rect& parentRect, std::optional<Rect> clip, std::vector<Placed>& out) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    // A disabled Canvas hides its whole subtree. Any other disabled element is only left out of
    // the list, and its children are still placed.
    for (auto& c : object.components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !canvas->enabled()) return;
    Rect rect = parentRect;
    bool first = true;
    bool clips = false;
    for (auto& c : object.components()) {
        auto* element = dynamic_cast<UiElement*>(c.get());
        if (!element) continue;
        auto* canvas = dynamic_cast<Canvas*>(element);
        Rect r = canvas && canvas->isRoot() ? Rect{0, 0, View::kWidth, View::kHeight} : element->rectIn(parentRect);
        // The object's first element, enabled or not, sets the rectangle and the clipping for the
        // children. Further elements on the object are listed with their own rectangles.
        if (first) {
            rect = r;
            clips = element->clipsChildren();
            first = false;
        }
        if (element->enabled()) out.push_back({element, r, clip});
    }
    if (clips) {
        // A clip of {0, 0, 100, 100} and a rect of {50, 0, 100, 100} leave {50, 0, 50, 100} for
        // the children. The object's own elements were listed above with the outer clip.
        auto inner = clip ? intersect(*clip, rect) : std::optional<Rect>(rect);
        if (!inner) return;  // nothing of the children can show
        clip = inner;
    }
    for (GameObject* child : object.children()) place(*child, rect, clip, out);
}

std::vector<UiSystem::Placed> UiSystem::placedElements() {
    refresh();
    std::vector<Canvas*> roots;
    for (auto& handle : canvases_)
        if (Canvas* c = handle.get(); c && c->isRoot() && c->gameObject().activeInHierarchy()) roots.push_back(c);
    // Stable, so canvases with equal sorting order keep their scene order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::vector<Placed> out;
    for (Canvas* root : roots) place(root->gameObject(), {0, 0, View::kWidth, View::kHeight}, std::nullopt, out);
    return out;
}

void UiSystem::drawOverlay(Painter& painter) {
    VideoCard::draw(scene(), painter);
    for (const Placed& p : placedElements()) {
        painter.setClip(p.clip);
        p.element->drawElement(painter, p.rect);
    }
    // Without this the last element's clip would also cut the banners and the video overlay.
    painter.setClip(std::nullopt);
    BannerStrip::draw(painter);
    AdOverlay::draw(painter);
}

UiElement* UiSystem::topHit(Vec2 position) {
    std::vector<Placed> placed = placedElements();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (it->element->raycastTarget() && it->rect.contains(position) && (!it->clip || it->clip->contains(position)))
            return it->element;
    return nullptr;
}

UiElement* UiSystem::handlerAt(Vec2 position) {
    if (AdOverlay::showing()) return nullptr;  // the video covers everything
    UiElement* hit = topHit(position);
    if (!hit) return nullptr;
    // From the hit element upward, the first one that takes pointers gets it (a button's icon
    // passes the click to its button); with none, the hit element swallows it.
    for (GameObject* o = &hit->gameObject(); o; o = o->parent()) {
        for (auto& c : o->components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->enabled() && e->handlesPointer()) return e;
        // The root canvas's own elements have been tried by now; objects above it are not asked.
        if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->isRoot()) break;
    }
    return nullptr;
}

void UiSystem::pointerDown(int pointer, Vec2 position) {
    if (AdOverlay::showing()) {
        AdOverlay::pointerDown(pointer, position);
        return;
    }
    UiElement* target = handlerAt(position);
    // Pressing the focused field again keeps the edit, while pressing empty space ends it, since
    // target is then null. The old edit ends before the new target hears of the press.
    if (InputField* field = focused_.get(); field && static_cast<UiElement*>(field) != target) focus(nullptr);
    if (!target) return;
    captured_[pointer] = Handle<UiElement>(target);
    target->onPointerDown({pointer, position});
}

void UiSystem::pointerMove(int pointer, Vec2 position) {
    auto it = captured_.find(pointer);
    if (it == captured_.end()) return;
    if (UiElement* e = it->second.get(); e && e->isActiveAndEnabled()) e->onPointerDrag({pointer, position});
}

void UiSystem::pointerUp(int pointer, Vec2 position) {
    AdOverlay::pointerUp(pointer, position);
    auto it = captured_.find(pointer);
    if (it == captured_.end()) return;
    // Copied and erased before onPointerUp runs, so the element already sees the pointer as free,
    // and a capture made from inside the call is not erased.
    Handle<UiElement> handle = it->second;
    captured_.erase(it);
    UiElement* e = handle.get();
    if (!e) return;
    // Press one button, slide onto another and release: the first gets the release with over
    // false, the second gets nothing.
    bool over = e->isActiveAndEnabled() && handlerAt(position) == e;
    e->onPointerUp({pointer, position}, over);
}

void UiSystem::click(Vec2 position, int pointer) {
    pointerDown(pointer, position);
    pointerUp(pointer, position);
}

void UiSystem::scroll(Vec2 position, float amount) {
    UiElement* hit = AdOverlay::showing() ? nullptr : topHit(position);
    // Each enabled element from the hit one upward is offered the scroll until one returns true.
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->enabled() && e->onScroll(amount)) return;
}

bool UiSystem::pointerHeld(int pointer) const { return captured_.count(pointer) > 0; }

void UiSystem::focus(InputField* field) {
    InputField* previous = focused_.get();
    if (previous == field) return;
    // Stored before endEdit runs, so focused() already gives the new field, and a repeated call
    // for it from there returns at once.
    focused_ = Handle<InputField>(field);
    if (previous) previous->endEdit();
}

void UiSystem::textInput(const std::string& utf8) {
    if (InputField* field = focused_.get(); field && field->isActiveAndEnabled()) field->insert(utf8);
}

void UiSystem::editKey(const std::string& key) {
    InputField* field = focused_.get();
    if (!field || !field->isActiveAndEnabled()) return;
    if (key == "Backspace") field->backspace();
    if (key == "Return") focus(nullptr);
}

}  // namespace engine
