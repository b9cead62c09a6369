// Where things are in the level as a player sees them: the mission notice under the hero choice
// and the level's panels, the box's bar clear of the choice's title, and enemies that appear on
// the ground at the directors' spawn points.
#include "tests/scenes/gameplay_hero_level.h"

#include "actors/level/object_pooler.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/ui_system.h"
#include "scenes/gameplay/gameplay_builder.h"

#include <optional>

using namespace herotest;

namespace {

class GameplayLayout : public HeroLevel {
protected:
    engine::UiSystem& ui() { return *scene().findSystem<engine::UiSystem>(); }
    // The drawing place of a shown element, by its object's name.
    std::optional<size_t> drawnAt(const std::string& name) {
        const auto placed = ui().placedElements();
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i].element->gameObject().name() == name) return i;
        return std::nullopt;
    }
    engine::Rect rectOf(const std::string& name) {
        for (const auto& placed : ui().placedElements())
            if (placed.element->gameObject().name() == name) return placed.rect;
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }
    // The element a tap in the middle of the named one reaches.
    std::string tappedAt(const std::string& name) {
        engine::UiElement* hit = ui().handlerAt(rectOf(name).center());
        return hit ? hit->gameObject().name() : "";
    }
};

TEST_F(GameplayLayout, TheMissionNoticeStaysUnderTheHeroChoiceAndTheLevelsPanels) {
    frames(2);
    ASSERT_TRUE(object("missionPanel").activeInHierarchy());
    ASSERT_TRUE(drawnAt("missionPanel") && drawnAt("selectcharPanel"));
    EXPECT_LT(*drawnAt("missionPanel"), *drawnAt("selectcharPanel"));
    for (const char* pick : {"SelectBrumkel", "SelectPesadaiee"}) EXPECT_EQ(tappedAt(pick), pick);

    // Left open, it stays under each panel that ends or pauses the level, and their buttons work.
    next("press SelectBrumkel");
    frames(2);
    const struct {
        const char* panel;
        const char* button;
    } panels[] = {{"YouWin", "Nextlevelbtn"}, {"GameoverPanel", "GameoverRestart"}, {"boxAlert", "tryagain"},
                  {"pausepanel", "Continue"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        object(p.panel).setActive(true);
        ASSERT_TRUE(drawnAt(p.panel));
        EXPECT_LT(*drawnAt("missionPanel"), *drawnAt(p.panel));
        EXPECT_EQ(tappedAt(p.button), p.button);
        object(p.panel).setActive(false);
    }
}

TEST_F(GameplayLayout, TheBoxBarLiesClearOfTheHeroChoicesTitleInEveryLanguage) {
    for (const char* lang : {"eng", "fa", "turkish"}) {
        SCOPED_TRACE(lang);
        run->finish();
        support::resetEngine();
        engine::RunConfig config;
        config.settingStrings = {{"lang", lang}};
        run = support::startHeadless("GamePlay", {}, config);
        frames(2);
        ASSERT_TRUE(object("boxhealthbar").activeInHierarchy());
        EXPECT_FALSE(engine::intersect(rectOf("boxhealthbar"), rectOf("choosecharTxt")));
    }
}

TEST_F(GameplayLayout, AnEnemyAtASpawnPointAppearsStandingOnTheGround) {
    frames(2);
    for (const char* point : {"spawnPosRightOne", "SpawnPosRightTwo", "spawnPosLeftOne", "SpawnPosLeftTwo"}) {
        SCOPED_TRACE(point);
        const engine::Vec3 at = object(point).transform().position();
        engine::GameObject* thin = game::ObjectPooler::SharedInstance()->GetPooledObject("Thin");
        ASSERT_NE(thin, nullptr);
        thin->transform().setPosition(at);
        thin->setActive(true);
        const auto* hitBox = thin->getComponent<engine::BoxCollider>();
        // Its feet on the ground from the first frame, and it does not rise out of it.
        EXPECT_NEAR(at.y + hitBox->offset().y - hitBox->size().y / 2, scenes::gameplay::kGroundTop, 0.01f);
        frames(5);
        EXPECT_NEAR(thin->transform().position().y, at.y, 0.02f);
        thin->setActive(false);
    }
}

}  // namespace
