#pragma once
// The real "MultiOff" scene run headless: both heroes in play, the pick by its button, keys and
// pad events for each player, and what the trace and the settings store saw.

#include "actors/hero/single_player.h"
#include "engine/platform/settings.h"
#include "tests/support/game_scene_test.h"
#include "tests/support/headless.h"
#include "tests/support/trigger_area.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace multiofftest {

class MultiOffScene : public support::GameSceneTest {
protected:

    // Starts "MultiOff" with `level` stored (none: the key is absent) and the pick made by its
    // button in frame 3 unless `pick` is false.
    void start(std::optional<std::string> level = std::nullopt, std::string script = "", bool pick = true,
               engine::RunConfig config = {}) {
        if (level) config.settingStrings.push_back({"SelectedLevel", *level});
        run = support::startHeadless("MultiOff", (pick ? "3 press SelectBrumkel\n" : "") + script, config);
        ASSERT_TRUE(run->started());
        frames(10);  // picked, landed
    }
    // A script line for the next frame: "key F", "hold Left".
    void next(const std::string& command) {
        ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " " + command)) << run->error();
    }
    engine::GameObject& object(const std::string& name) const { return *scene().findIncludingInactive(name); }
    game::SinglePlayer& heroOne() const { return *object("Brumkel").getComponent<game::SinglePlayer>(); }
    game::SinglePlayer& heroTwo() const { return *object("ZaravUvaze").getComponent<game::SinglePlayer>(); }
    static float x(const game::SinglePlayer& hero) { return hero.transform().position().x; }

    void mark() { mark_ = engine::Trace::collected().size(); }
    int fired(const std::string& hero, const std::string& trigger) const {
        return support::triggersFired(mark_, hero, trigger);
    }
    int activatedSinceMark(const std::string& name) const {
        const auto& events = engine::Trace::collected();
        int count = 0;
        for (size_t i = mark_; i < events.size(); ++i)
            count += events[i].value("ev", "") == "activate" && events[i].value("name", "") == name;
        return count;
    }

private:
    size_t mark_ = 0;
};

}  // namespace multiofftest
