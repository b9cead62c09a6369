#pragma once
// A boss's sight: the child trigger area in front of it. The hero ("Player") coming into it sets
// the boss's ready-for-attack flag, which draws one collider attack, and leaving it clears the
// flag. Boss A's and Boss C's sights also switch the collisions of layers 9 and 0 ("Player" and
// "Default") off for good when something tagged "Bullet" comes in; nothing in the level carries
// that tag (the hero's stone is "bullet"). Each boss has its own class: bossAsight names its boss
// in a field, bossbSight and bossCSight reach theirs through the class's Instance.

#include "engine/core/engine.h"

namespace game {

class BossModel;
class bossA;

class BossSight : public engine::Component {
public:
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;


protected:
    struct Rules {
        bool bulletSwitchesLayers = false;  // a "Bullet" coming in turns "Player" and "Default" apart
        bool heldByDamagesBool = false;     // the hero arms nothing while bossdamagesbool is set
    };
    explicit BossSight(Rules rules) : rules_(rules) {}

    // The boss this area belongs to; none once it is gone.
    virtual BossModel* boss() const = 0;

private:
    Rules rules_;
};

class bossAsight : public BossSight {
public:
    engine::Handle<bossA> BossA;  // set by the scene

    bossAsight() : BossSight({.bulletSwitchesLayers = true}) {}

protected:
    BossModel* boss() const override;
};

class bossbSight : public BossSight {
public:
    bossbSight() : BossSight({}) {}

protected:
    BossModel* boss() const override;
};

class bossCSight : public BossSight {
public:
    bossCSight() : BossSight({.bulletSwitchesLayers = true, .heldByDamagesBool = true}) {}

protected:
    BossModel* boss() const override;
};

}  // namespace game
