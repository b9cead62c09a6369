#pragma once
// A trigger area on a child of an enemy that tells the enemy it belongs to when the hero's body
// (the object tagged "Player") enters it, stays in it (every physics step) or leaves it. The
// enemy is the area's nearest ancestor with the owner's class; an area that belongs to none
// tells nobody. A class derives from SightArea<Owner> and says what its owner makes of it.
//
// The area's object carries no tag that others react to: it must not stop stones, count for a
// wave or take blows meant for the enemy.

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace game {

enum class HeroContact { Enters, Stays, Leaves };

template <class Owner>
class SightArea : public engine::Component {
public:
    // Looked up at every contact, so an area moved to another enemy speaks to that one.
    Owner* owner() const {
        engine::GameObject* parent = gameObject().parent();
        return parent ? parent->template getComponentInParent<Owner>() : nullptr;
    }

    void onTriggerBegin(engine::Collider& other) override { tell(other, HeroContact::Enters); }
    void onTriggerStay(engine::Collider& other) override { tell(other, HeroContact::Stays); }
    void onTriggerEnd(engine::Collider& other) override { tell(other, HeroContact::Leaves); }

protected:
    virtual void heroContact(Owner& owner, HeroContact contact) = 0;

private:
    void tell(engine::Collider& other, HeroContact contact) {
        if (!other.gameObject().compareTag("Player")) return;
        if (Owner* found = owner()) heroContact(*found, contact);
    }
};

}  // namespace game
