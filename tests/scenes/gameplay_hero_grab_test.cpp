// The hero's grab area in the level: closed until a clip opens it, holding only the grabbable
// kinds, and the second hero's scissor button locked while a Fat enemy is inside.
#include "tests/scenes/gameplay_hero_level.h"

#include "actors/hero/grab.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"

using namespace herotest;
using engine::Vec3;

namespace {

// Fixture for the grab area. Each test calls start() first, because enemy() and inside() read the
// area it finds. Tests open the area by enabling its box directly, so no clip has to play.
class GrabInLevel : public HeroLevel {
protected:
    void start(const char* pickHandler, const char* buttons) {
        // pick() runs the frames for the press and the landing, so the hero exists before its
        // children are looked up.
        hero = &pick(pickHandler);
        area = hero->gameObject().findChild("GrabArea");
        areaBox = area->getComponent<engine::BoxCollider>();
        spin = object(buttons).findChild("btnspin")->getComponent<engine::Button>();
    }
    // A stand-in enemy with the given tag, inside the open area or far from it.
    engine::GameObject& enemy(const char* tag) {
        engine::GameObject& e = scene().create(std::string(tag) + "StandIn");
        e.setTag(tag);
        // A trigger overlaps the area without pushing the hero away.
        e.addComponent<engine::BoxCollider>().setTrigger(true);
        e.transform().setPosition(inside());
        return e;
    }
    // The offset runs along world +x from the area's position and does not follow a turn; no test
    // here turns the hero.
    Vec3 inside() const { return area->transform().position() + Vec3{0.55f, 0, 0}; }

    game::SinglePlayer* hero = nullptr;
    engine::GameObject* area = nullptr;
    engine::BoxCollider* areaBox = nullptr;
    engine::Button* spin = nullptr;
};

TEST_F(GrabInLevel, TheAreaStartsClosedAndTellsEverybodyWhenItOpens) {
    start("SelectBrumkel", "brumkelbtns");
    EXPECT_FALSE(areaBox->enabled());
    EXPECT_TRUE(game::grab::Instance()->boxdisabled);
    // Placed where an open area would hold it, so the miss below comes from the closed box and not
    // from distance.
    engine::GameObject& thin = enemy("Thin");
    frames(3);
    EXPECT_FALSE(hero->grabbedsbCol) << "a closed area holds nothing";
    // The enemy is already inside and does not move: opening the box alone must find it.
    areaBox->setEnabled(true);
    frames(2);
    EXPECT_FALSE(game::grab::Instance()->boxdisabled);
    EXPECT_TRUE(hero->grabbedsbCol);
    thin.transform().setPosition({-20, 3, 0});
    frames(3);
    EXPECT_FALSE(hero->grabbedsbCol);
}

TEST_F(GrabInLevel, OnlyTheGrabbableKindsAreHeld) {
    start("SelectPesadaiee", "Pdaieebtns");
    areaBox->setEnabled(true);
    struct Case {
        const char* tag;
        bool held;
    };
    for (Case c : {Case{"Thin", true}, Case{"MuzziGreen", true}, Case{"MuzziHell", true}, Case{"MuzziYellow", true},
                   Case{"Fat", true}, Case{"Dog", false}, Case{"BossA", false}, Case{"BossC", false},
                   Case{"lifebottle", false}}) {
        SCOPED_TRACE(c.tag);
        engine::GameObject& e = enemy(c.tag);
        frames(3);
        EXPECT_EQ(hero->grabbedsbCol, c.held);
        // Removed while still inside, so the flag must clear without the enemy walking out;
        // otherwise one held kind would make the next case look held too.
        e.destroy();
        frames(3);
        EXPECT_FALSE(hero->grabbedsbCol);
    }
}

TEST_F(GrabInLevel, AFatEnemyInTheSecondHerosAreaLocksItsScissorWhileItStays) {
    start("SelectPesadaiee", "Pdaieebtns");
    areaBox->setEnabled(true);
    engine::GameObject& fat = enemy("Fat");
    frames(3);
    EXPECT_TRUE(hero->grabbedsbCol);
    EXPECT_FALSE(spin->interactable());
    // Half a second, or 25 physics steps of 0.02 s: the lock must last as long as the enemy stays,
    // not just when it enters.
    frames(30);
    EXPECT_FALSE(spin->interactable());
    fat.transform().setPosition({-20, 3, 0});
    frames(3);
    EXPECT_TRUE(spin->interactable());
    EXPECT_FALSE(hero->grabbedsbCol);

    enemy("Thin");  // other kinds leave the button alone
    frames(3);
    EXPECT_TRUE(hero->grabbedsbCol);
    EXPECT_TRUE(spin->interactable());
}

TEST_F(GrabInLevel, TheTitleHeroHasNoScissorRule) {
    start("SelectBrumkel", "brumkelbtns");
    // Without a button set here, the last check would pass even if the rule ran for this hero.
    area->getComponent<game::grab>()->pdscissor = spin;  // even with a button to lock
    areaBox->setEnabled(true);
    enemy("Fat");
    frames(3);
    EXPECT_TRUE(hero->grabbedsbCol);
    EXPECT_TRUE(spin->interactable());
}

}  // namespace
