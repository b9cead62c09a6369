// The level's object pool with its items, the score keeper with its points text, and the
// progress upload.
#include "actors/level/object_pooler.h"
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/gameplay/pool_items.h"

namespace scenes::gameplay {

namespace {

void buildPool(engine::Scene& scene, GamePlayParts& parts) {
    engine::GameObject& object = scene.create("ObjectPooler");
    auto& pool = object.addComponent<game::ObjectPooler>();
    pool.itemsToPool = levelPoolItems();
    parts.pool = &object;
}

engine::GameObject& levelCanvas(engine::Scene& scene, GamePlayParts& parts) {
    if (!parts.canvas) {
        parts.canvas = &scene.create("Canvas");
        parts.canvas->addComponent<engine::Canvas>();
    }
    return *parts.canvas;
}

void buildScoreKeeper(engine::Scene& scene, GamePlayParts& parts) {
    engine::GameObject& textObject = scene.create("Scoretxt", &levelCanvas(scene, parts));
    auto& text = textObject.addComponent<engine::Text>();
    text.setAnchor({1.0f, 1.0f});  // top right, beside the points label
    text.setPivot({1.0f, 1.0f});
    text.setAnchoredPosition({-24, -16});
    text.setSize({160, 40});
    text.setFontSize(28);
    text.setAlignment(engine::HAlign::Right);

    engine::GameObject& object = scene.create("ScoreManager");
    auto& keeper = object.addComponent<game::ScoreManager>();
    keeper.Scoretxt = &text;
    parts.scoreManager = &object;
}

}  // namespace

void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts) {
    buildPool(scene, parts);
    buildScoreKeeper(scene, parts);
    scene.create("SaveLoadgame").addComponent<game::SaveLoadgame>();
}

}  // namespace scenes::gameplay
