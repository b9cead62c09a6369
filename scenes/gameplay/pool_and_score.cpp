// The level's object pool with its items, the score keeper with its points text, and the
// progress upload.
#include "actors/level/object_pooler.h"
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "engine/ui/text.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/gameplay/pool_items.h"
#include "scenes/kit/scene_kit.h"

#include <utility>
#include <vector>

namespace scenes::gameplay {

namespace {

// Takes the list by value so that it can be moved on into the pool. The pool object belongs to the
// scene; parts.pool only points at it.
void buildPool(engine::Scene& scene, GamePlayParts& parts, std::vector<game::ObjectPoolItem> items) {
    engine::GameObject& object = scene.create("ObjectPooler");
    auto& pool = object.addComponent<game::ObjectPooler>();
    pool.itemsToPool = std::move(items);
    parts.pool = &object;
}

// Needs parts.hud to be set already, since both texts are built as its children.
void buildScoreKeeper(engine::Scene& scene, GamePlayParts& parts) {
    // The points at the top right, their label left of them.
    auto& text = kit::pinned<engine::Text>(*parts.hud, "Scoretxt", {1, 1}, {-24, -16}, {160, 40});
    text.setFontSize(28);
    text.setAlignment(engine::HAlign::Right);
    // Both boxes hang by their top right corner. The points take 24 to 184 units in from the right
    // edge and the label takes 140 to 290, so the boxes overlap by 44. Right-aligned points stay
    // clear of the label while they are no wider than 140 - 24 = 116 units.
    auto& label = kit::pinned<engine::Text>(*parts.hud, "emtiaztxt", {1, 1}, {-140, -16}, {150, 40});
    label.setText("Score");
    label.setFontSize(28);
    label.setAlignment(engine::HAlign::Right, engine::VAlign::Top);
    parts.pointsLabel = &label;

    engine::GameObject& object = scene.create("ScoreManager");
    auto& keeper = object.addComponent<game::ScoreManager>();
    keeper.Scoretxt = &text;
    parts.scoreManager = &object;
}

}  // namespace

void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts) {
    buildPoolAndScore(scene, parts, levelPoolItems());
}

// Fills parts.pool, parts.pointsLabel and parts.scoreManager; the SaveLoadgame object is not
// recorded in parts.
void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts, std::vector<game::ObjectPoolItem> poolItems) {
    buildPool(scene, parts, std::move(poolItems));
    buildScoreKeeper(scene, parts);
    scene.create("SaveLoadgame").addComponent<game::SaveLoadgame>();
}

}  // namespace scenes::gameplay
