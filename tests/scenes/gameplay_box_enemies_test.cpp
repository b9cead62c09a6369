// The treasure box among the enemies of the real level: a Fat or a Dog from the right runs past
// it to the hero while a Thin stops there and strikes it, and each enemy weapon that reaches
// the box hurts it once.
#include "actors/enemies/enemy_model.h"
#include "actors/enemies/thin_enemy.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "engine/physics/box_collider.h"
#include "services/physics_layers.h"
#include "tests/scenes/gameplay_hero_level.h"

#include <algorithm>

using namespace herotest;

namespace {

class BoxAmongEnemies : public HeroLevel {
protected:
    engine::GameObject& box() { return object("box"); }
    float health() { return box().getComponent<game::box>()->boxstat.BoxCurrentVal(); }
    game::EnemyModel& loose(const std::string& tag, float x) {
        engine::GameObject* enemy = game::ObjectPooler::SharedInstance()->GetPooledObject(tag);
        EXPECT_NE(enemy, nullptr);
        enemy->transform().setPosition({x, -3.0f + 1.378f, 0});  // on the ground, or dropping onto it
        enemy->setActive(true);
        return *enemy->getComponent<game::EnemyModel>();
    }
};

struct PassCase {
    const char* tag;
    bool passes;
};

TEST_F(BoxAmongEnemies, AFatOrDogFromTheRightRunsPastTheBoxWhileAThinStopsAtIt) {
    const PassCase cases[] = {{"Fat", true}, {"Dog", true}, {"Thin", false}};
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.tag);
        TearDown();
        SetUp();
        game::SinglePlayer& hero = pick("SelectBrumkel");
        hero.transform().setPosition({-12, hero.transform().position().y, 0});  // far beyond the box
        frames(2);
        const float boxX = box().transform().position().x;
        game::EnemyModel& enemy = loose(c.tag, boxX + 4);
        float leftmost = enemy.transform().position().x;
        for (int i = 0; i < 60 * 4; ++i) {
            frames(1);
            leftmost = std::min(leftmost, enemy.transform().position().x);
        }
        if (c.passes) {
            EXPECT_LT(leftmost, boxX - 2) << "past the box";
        } else {
            EXPECT_GT(leftmost, boxX) << "held at the box";
            EXPECT_TRUE(dynamic_cast<game::ThinEnemy&>(enemy).touchingBox);
            EXPECT_LT(health(), 30) << "and striking it";
        }
    }
}

struct BlowCase {
    const char* tag;
    int layer;
    float damage;
};

TEST_F(BoxAmongEnemies, EachEnemyWeaponThatReachesTheBoxHurtsItOnce) {
    const BlowCase cases[] = {
        {"thinhits", game::layers::kEnemy, 1},
        {"fathits", game::layers::kEnemy, 2},
        {"MHbullet", 0, 1},
    };
    frames(2);
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.tag);
        const float before = health();
        // Over the whole box: its solid body and the area its blows land on.
        engine::GameObject& weapon = scene().create(std::string(c.tag) + "StandIn");
        weapon.setTag(c.tag);
        weapon.setLayer(c.layer);
        auto& shape = weapon.addComponent<engine::BoxCollider>();
        shape.setTrigger(true);
        shape.setSize({3, 3});
        weapon.transform().setPosition(box().transform().position());
        frames(5);
        EXPECT_FLOAT_EQ(health(), before - c.damage);
        weapon.destroy();
        frames(1);
    }
}

}  // namespace
