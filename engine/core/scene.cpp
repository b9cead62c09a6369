/*
 * Owns a scene's objects and drives their components through each frame. Objects made inside a
 * build wait in pendingAwake_ until the outermost endBuild settles their active flags and runs
 * onCreate and onEnable; startPending later runs onStart, and the stepping phases skip components
 * that have not started. These phases walk ordered_, a cached list of raw pointers, so freeing
 * destroyed objects is left to flushDestroys near the end of the frame. Routines and repeating
 * calls sit in vectors that callbacks may grow, so ended entries are flagged first and erased
 * later.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

#include <algorithm>

namespace engine {

namespace detail {
double currentGameTime() { return Time::time(); }
int64_t currentFrame() { return Time::frameCount(); }
}  // namespace detail

namespace {
// Slack in seconds for rounding error: a step, wait or repeat that falls short of its due time by
// no more than this still runs in the current frame.
constexpr double kTimeEpsilon = 1e-6;
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Objects go before the systems, so a component's onDestroy can still reach a system of its scene.
Scene::~Scene() {
    destroyAll();
    systems_.clear();
}

// The parent is linked before awaken, which needs it to work out the active state. The returned
// reference survives growth of objects_, since the vector holds pointers.
GameObject& Scene::create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.setParent(parent);
    if (building()) {
        pendingAwake_.push_back(&object);
    } else {
        awaken(object);
    }
    return object;
}

void Scene::awaken(GameObject& object) {
    object.awake_ = true;
    bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    // A parent from the same batch may not be awake yet, so its activeInHierarchy_ is not settled.
    // The activeSelf_ flags up the chain decide instead: an inactive grandparent makes the result
    // false even under a self-active parent.
    if (object.parent_ && !object.parent_->awake_) {
        parentActive = true;
        for (GameObject* p = object.parent_; p; p = p->parent_) parentActive = parentActive && p->activeSelf_;
    }
    object.activeInHierarchy_ = parentActive && object.activeSelf_;
    if (object.activeInHierarchy_) tagCountChanged(object.tag_, +1);
}

// A nested call just lowers the depth. The whole batch is awakened before the first onCreate, so
// that callback sees settled active flags on the objects built with it.
void Scene::endBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(pendingAwake_);
    for (GameObject* object : batch) awaken(*object);
    for (GameObject* object : batch) {
        if (object->destroyPending_) continue;
        // An index loop, as onCreate may add components to this object. onCreate runs on inactive
        // objects too, while onEnable needs an active object and an enabled component.
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.created_) continue;
            c.created_ = true;
            c.onCreate();
            if (object->activeInHierarchy_ && c.enabled_ && !c.enableCalled_) {
                c.enableCalled_ = true;
                c.onEnable();
            }
        }
    }
}

GameObject* Scene::instantiate(std::string_view templateName, Vec3 position, std::optional<float> rotation) {
    return makeCopy(templateName, &position, rotation);
}

GameObject* Scene::instantiate(std::string_view templateName) { return makeCopy(templateName, nullptr, std::nullopt); }

// An unknown name returns before beginBuild, so the build depth stays balanced. Inside an outer
// build, the copy's callbacks wait for the outer endBuild.
GameObject* Scene::makeCopy(std::string_view templateName, const Vec3* position, std::optional<float> rotation) {
    const Templates::Builder* builder = Templates::builderOf(templateName);
    if (!builder) return nullptr;
    beginBuild();
    GameObject& root = create(std::string(templateName));
    root.setTag(*Templates::tagOf(templateName));
    (*builder)(root);
    // Set after the builder, to override the template's own placement, and before endBuild, so
    // that outside an outer build onCreate and onEnable already see the final position.
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setLocalRotation(*rotation);
    endBuild();
    if (Trace::enabled()) {
        Vec3 p = root.transform().position();
        Trace::event("create", {{"template", std::string(templateName)},
                                {"name", root.name()},
                                {"tag", root.tag()},
                                {"x", p.x},
                                {"y", p.y}});
    }
    return &root;
}

GameObject* Scene::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->name_ == name && !o->destroyPending_) return o.get();
    return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name_ == name && !o->destroyPending_) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag && !o->destroyPending_) found.push_back(o.get());
    return found;
}

int Scene::countActiveWithTag(const std::string& tag) const {
    auto it = activeTagCounts_.find(tag);
    return it == activeTagCounts_.end() ? 0 : it->second;
}

void Scene::tagCountChanged(const std::string& tag, int delta) { activeTagCounts_[tag] += delta; }

// Sequence numbers only rise and break ties in attachment order. Components of an adopted object
// get new numbers here.
void Scene::componentAttached(Component& component) {
    component.sequence_ = nextSequence_++;
    orderDirty_ = true;
}

// Adding a component only sets orderDirty_, so a loop over the returned list is not disturbed; the
// rebuild waits for the next call.
const std::vector<Component*>& Scene::orderedComponents() {
    if (!orderDirty_) return ordered_;
    ordered_.clear();
    for (auto& o : objects_)
        for (auto& c : o->components_) ordered_.push_back(c.get());
    auto orderOf = [this](const Component* c) {
        // typeid gives the exact class, so an order set for a base class does not reach its
        // derived classes.
        auto it = classOrder_.find(std::type_index(typeid(*c)));
        return it == classOrder_.end() ? c->defaultUpdateOrder() : it->second;
    };
    std::stable_sort(ordered_.begin(), ordered_.end(), [&](const Component* a, const Component* b) {
        int oa = orderOf(a), ob = orderOf(b);
        if (oa != ob) return oa < ob;
        return a->sequence_ < b->sequence_;
    });
    orderDirty_ = false;
    return ordered_;
}

// Runs onStart before a component's first step or update. A component added by an onStart is
// missing from this list and waits for the next startPending.
void Scene::startPending() {
    const auto& list = orderedComponents();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->started_ || !c->created_ || !c->isActiveAndEnabled() || c->owner_->destroyPending_) continue;
        c->started_ = true;
        c->onStart();
    }
}

void Scene::runFrame(float unscaledDeltaTime) {
    Time::State& st = Time::state();
    st.frame += 1;
    st.unscaledDeltaTime = unscaledDeltaTime;
    st.deltaTime = unscaledDeltaTime * st.timeScale;
    st.gameTime += st.deltaTime;
    st.unscaledTime += unscaledDeltaTime;

    physicsPhase();
    updatePhase();
    routinePhase();
    repeatingPhase();
    // Walked by index because a callback may create a system through system(), which grows the
    // vector.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->animate(Time::deltaTime());
    latePhase();
    flushDestroys();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->endOfFrame();
}

// The set is keyed by handler name alone: the same name missing on another object stays silent.
void Scene::reportMissingHandler(const GameObject& object, std::string_view handler, std::string_view caller) {
    if (!missingHandlers_.emplace(handler).second) return;
    Log::warning(std::string(caller) + " of " + object.name() + ": no handler \"" + std::string(handler) + "\"");
    if (Trace::enabled())
        Trace::event("missing-handler",
                     {{"object", object.name()}, {"handler", std::string(handler)}, {"caller", std::string(caller)}});
}

void Scene::runPausedFrame(float unscaledDeltaTime) {
    Time::State& st = Time::state();
    st.frame += 1;
    st.unscaledDeltaTime = unscaledDeltaTime;
    st.deltaTime = 0.0f;
    st.unscaledTime += unscaledDeltaTime;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->endOfFrame();
}

void Scene::physicsPhase() {
    Time::State& st = Time::state();
    if (st.timeScale <= 0.0f) return;
    st.physicsAccumulator += st.deltaTime;
    int steps = 0;
    while (st.physicsAccumulator + kTimeEpsilon >= Time::kFixedStep && steps < Time::kMaxStepsPerFrame) {
        st.physicsAccumulator -= Time::kFixedStep;
        ++steps;
        startPending();
        st.inPhysicsStep = true;
        const auto& list = orderedComponents();
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c->started_ && c->isActiveAndEnabled()) c->onPhysicsStep();
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(Time::kFixedStep);
        st.inPhysicsStep = false;
    }
    // A frame that falls far behind drops the rest rather than spiralling.
    if (steps == Time::kMaxStepsPerFrame) st.physicsAccumulator = std::min<double>(st.physicsAccumulator, Time::kFixedStep);
    // The epsilon can let a step run slightly early, which leaves a tiny negative remainder.
    if (st.physicsAccumulator < 0) st.physicsAccumulator = 0;
}

void Scene::updatePhase() {
    startPending();
    const auto& list = orderedComponents();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Components added by an onStart just now may be in this list, but they have not started
        // and are skipped.
        if (c->started_ && c->isActiveAndEnabled()) c->onUpdate();
    }
}

void Scene::latePhase() {
    const auto& list = orderedComponents();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->started_ && c->isActiveAndEnabled()) c->onLateUpdate();
    }
}

// --- routines ---

RoutineId Scene::startRoutine(Component& owner, Routine routine) {
    // Takes the coroutine frame out of the Routine, whose destructor would otherwise destroy it;
    // the entry now owns it.
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    if (destroyingAll_ || !owner.owner_->activeInHierarchy_ || owner.owner_->destroyPending_) {
        handle.destroy();
        return {};
    }
    routines_.push_back({handle, &owner, owner.lifeToken(), nextRoutineId_++});
    // Copied before resuming: the first part may start further routines, and back() would then be
    // another entry.
    RoutineId id{routines_.back().id};
    resumeRoutine(routines_.size() - 1);
    return id;
}

// Takes an index because the coroutine can start others and so move the entries. The running flag
// turns a stop from inside the routine into a request, since destroying an executing coroutine is
// undefined behaviour; the request is carried out here once control returns.
void Scene::resumeRoutine(size_t index) {
    Routine::Handle handle = routines_[index].handle;
    routines_[index].running = true;
    handle.promise().wait = {};
    handle.resume();
    RoutineEntry& entry = routines_[index];  // the vector may have grown meanwhile
    entry.running = false;
    // final_suspend keeps the frame alive after the end, so finished can still be read and the
    // frame must be destroyed by hand.
    if (handle.promise().finished || entry.stopRequested) {
        handle.destroy();
        entry.dead = true;
    }
}

// A running routine is only flagged and lasts until it next suspends. An unknown or ended id does
// nothing.
void Scene::stopRoutine(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id.value || e.dead) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.dead = true;
        }
    }
}

void Scene::stopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        if (e.owner != &owner || e.dead) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.dead = true;
        }
    }
}

size_t Scene::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e.dead) ++n;
    return n;
}

void Scene::routinePhase() {
    ++routinePhaseDepth_;
    // The count is fixed up front: a routine started during this phase has already run its first
    // part and is not looked at until a later phase.
    size_t count = routines_.size();
    double now = Time::time();
    int64_t frame = Time::frameCount();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.dead || e.running) continue;
        if (e.ownerLife.expired()) {
            e.handle.destroy();
            e.dead = true;
            continue;
        }
        const RoutineWait& wait = e.handle.promise().wait;
        bool ready = false;
        // waitSeconds(0.5f) at game time 2.0 sets resumeAt to 2.5 and resumes in the first frame
        // that reaches it. nextFrame() in frame 10 waits for frame 11.
        switch (wait.kind) {
            case WaitKind::None: ready = true; break;
            case WaitKind::NextFrame: ready = frame >= wait.resumeFrame; break;
            case WaitKind::GameSeconds: ready = now + kTimeEpsilon >= wait.resumeAt; break;
            case WaitKind::Future: ready = wait.futureReady && *wait.futureReady; break;
        }
        if (ready) resumeRoutine(i);
    }
    --routinePhaseDepth_;
    compactRoutines();
}

// resumeRoutine and routinePhase hold indexes across calls into coroutines, and erasing would
// shift them. So nothing is erased while a phase or a routine is running.
void Scene::compactRoutines() {
    if (routinePhaseDepth_ > 0) return;
    for (auto& e : routines_)
        if (e.running) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return e.dead; }),
                    routines_.end());
}

// --- repeating calls ---

void Scene::addRepeating(Component& owner, std::string name, float interval, std::function<void()> call) {
    repeating_.push_back({&owner, owner.lifeToken(), std::move(name), interval, 0.0f, std::move(call)});
}

// Only flags the entry, since this may be called from inside the loop of repeatingPhase, which
// erases at its end.
void Scene::cancelRepeating(const Component& owner, const std::string& name) {
    for (auto& r : repeating_)
        if (r.owner == &owner && r.name == name) r.cancelled = true;
}

// Entries are indexed afresh each time, as a call may add entries and reallocate the vector.
void Scene::repeatingPhase() {
    size_t count = repeating_.size();
    float dt = Time::deltaTime();
    for (size_t i = 0; i < count; ++i) {
        if (repeating_[i].cancelled) continue;
        if (repeating_[i].ownerLife.expired()) {
            repeating_[i].cancelled = true;
            continue;
        }
        if (!repeating_[i].owner->gameObject().activeInHierarchy()) continue;  // paused
        repeating_[i].elapsed += dt;
        // Catches up on a long frame: an interval of 0.1 with 0.25 elapsed gives two calls and
        // leaves 0.05. An interval of 0 or less never fires, which also keeps this loop finite.
        while (!repeating_[i].cancelled && repeating_[i].interval > 0 &&
               repeating_[i].elapsed + kTimeEpsilon >= repeating_[i].interval) {
            repeating_[i].elapsed -= repeating_[i].interval;
            auto call = repeating_[i].call;  // the call may add repeating calls
            call();
        }
    }
    repeating_.erase(std::remove_if(repeating_.begin(), repeating_.end(), [](const RepeatingCall& r) { return r.cancelled; }),
                     repeating_.end());
}

// --- destruction ---

namespace {
void markSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto* child : object.children()) markSubtree(*child, out);
}
}  // namespace

// Marks the whole subtree but queues only its root. The objects stay in memory until the flush, so
// pointers held by the running phase remain valid.
void Scene::requestDestroy(GameObject& object) {
    std::vector<GameObject*> subtree;
    markSubtree(object, subtree);
    for (auto* o : subtree) o->destroyPending_ = true;
    destroyQueue_.push_back(&object);
    if (Trace::enabled()) {
        auto p = object.transform().position();
        Trace::event("destroy", {{"name", object.name()}, {"tag", object.tag()}, {"x", p.x}, {"y", p.y}});
    }
}

// Works in stages over a batch: deactivate, onDestroy, unlink, free. During onDestroy the other
// objects of the batch therefore still exist.
void Scene::flushDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        std::vector<GameObject*> doomed;
        for (GameObject* root : roots) {
            if (root->activeInHierarchy_) {
                root->activeSelf_ = false;
                root->refreshActive(false);
            }
            markSubtree(*root, doomed);
        }
        for (GameObject* o : doomed) {
            for (auto& c : o->components_) {
                stopRoutines(*c);
                if (c->created_) c->onDestroy();
            }
        }
        // A surviving parent must not keep a pointer to the freed child.
        for (GameObject* root : roots) {
            if (root->parent_) {
                auto& siblings = root->parent_->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
                root->parent_ = nullptr;
            }
        }
        pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                           [](GameObject* o) { return o->destroyPending_; }),
                            pendingAwake_.end());
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; }),
                       objects_.end());
        // ordered_ still holds pointers to the freed components and must be rebuilt before its
        // next use.
        orderDirty_ = true;
    }
}

// destroyingAll_ stays set, so startRoutine refuses routines started from the callbacks below.
// Coroutine frames go before the objects, which their locals may refer to.
void Scene::destroyAll() {
    if (destroyingAll_) return;
    destroyingAll_ = true;
    for (auto& o : objects_)
        if (!o->parent_ && o->activeInHierarchy_) {
            o->refreshActive(false);
        }
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->created_) c->onDestroy();
    for (auto& e : routines_)
        if (!e.dead) {
            e.handle.destroy();
            e.dead = true;
        }
    routines_.clear();
    repeating_.clear();
    ordered_.clear();
    objects_.clear();
    destroyQueue_.clear();
    pendingAwake_.clear();
}

// Gives up ownership without calling onDestroy. Parent links stay as they are, and children need
// their own release. Returns null when this scene does not own the object.
std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    for (auto it = objects_.begin(); it != objects_.end(); ++it) {
        if (it->get() != &object) continue;
        std::unique_ptr<GameObject> owned = std::move(*it);
        objects_.erase(it);
        if (owned->activeInHierarchy_) tagCountChanged(owned->tag_, -1);
        for (auto& c : owned->components_) stopRoutines(*c);
        orderDirty_ = true;
        return owned;
    }
    return nullptr;
}

// created_ and started_ are left as they are, so a carried component does not repeat onCreate or
// onStart.
void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    if (object->activeInHierarchy_) tagCountChanged(object->tag_, +1);
    for (auto& c : object->components_) componentAttached(*c);
    objects_.push_back(std::move(object));
}

}  // namespace engine
