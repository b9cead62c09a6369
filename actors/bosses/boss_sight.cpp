/*
 * Turns the hero's coming and going in a trigger area into the ready flag that the boss's attack
 * rules and movement read in their frame step. The owner is looked up at each contact, and a
 * contact without one changes no flag.
 */
#include "actors/bosses/boss_sight.h"

#include "actors/bosses/boss_a.h"
#include "actors/bosses/boss_b.h"
#include "actors/bosses/boss_c.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "services/physics_layers.h"

namespace game {

void BossSight::onTriggerBegin(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    if (object.compareTag("Player")) {
        BossModel* owner = boss();
        if (owner && !(rules_.heldByDamagesBool && owner->bossdamagesbool)) owner->setReadyForAttack(true);
    } else if (object.compareTag("Bullet") && rules_.bulletSwitchesLayers) {
        // A global setting, kept for the rest of the run.
        engine::Physics::ignoreLayerCollision(layers::kPlayer, layers::kDefault);
    }
}

void BossSight::onTriggerEnd(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Also frees the boss to walk, as BossMovement stands still while the flag is set.
    if (BossModel* owner = boss()) owner->setReadyForAttack(false);
}

// Defined here because converting to BossModel* needs the full boss classes, which the header only
// declares.
BossModel* bossAsight::boss() const { return BossA.get(); }
BossModel* bossbSight::boss() const { return BossB::Instance(); }
BossModel* bossCSight::boss() const { return bossC::Instance(); }

}  // namespace game
