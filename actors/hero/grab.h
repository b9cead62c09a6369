#pragma once
// The hero's grab area: a box trigger on a child of the hero that the grab clip switches on.
// It tells the hero when a grabbable enemy is inside and everybody whether the area is open.

#include "engine/core/engine.h"
#include "services/update_order.h"

#include <string>

namespace engine {
class BoxCollider;
class Button;
}  // namespace engine

namespace game {

class SinglePlayer;

class grab : public engine::Component {
public:
    std::string grabsound;                  // not played by the area itself
    engine::Handle<engine::Button> pdscissor;  // the second hero's scissor button
    bool boxdisabled = true;                // the area's collider is off; refreshed every frame
    engine::Handle<engine::BoxCollider> hitBox;

    // The grab area in play: the first active one, cached until it is destroyed.
    static grab* Instance() { return instance_.get(); }
    // Tags of the enemies that can be held.
    static bool grabbable(std::string_view tag);
    // The hero this area belongs to: the one above it, else the hero in play.
    SinglePlayer* hero() const;

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override { holdIfGrabbable(other); }
    void onTriggerStay(engine::Collider& other) override { holdIfGrabbable(other); }
    void onTriggerEnd(engine::Collider& other) override;
    int defaultUpdateOrder() const override { return update_order::kGrabArea; }

private:
    void holdIfGrabbable(engine::Collider& other);
    static inline engine::ClassInstance<grab> instance_;
};

}  // namespace game
