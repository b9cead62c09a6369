// The wave display at the top of the level's screen: the wave text on the left and the level's
// number of waves on the right. The hero choice shows it, the pause hides it, the directors
// write both texts.
#include "scenes/gameplay/gameplay_builder.h"

#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "scenes/kit/scene_kit.h"

namespace scenes::gameplay {

void buildWaveDisplay(engine::Scene&, GamePlayParts& parts) {
    auto& display = kit::element<engine::Panel>(*parts.hud, "displayWave", {0.5f, 1}, {0, -40}, {300, 56});
    display.setColor({0.08f, 0.1f, 0.14f, 0.7f});
    auto& waveText = kit::pinned<engine::Text>(display.gameObject(), "WaveText", {0, 0.5f}, {12, 0}, {200, 48});
    waveText.setFontSize(28);
    waveText.setAlignment(engine::HAlign::Left);
    waveText.setBestFit(12);  // the long remarks of the fifty-wave levels
    auto& waveCount =
        kit::pinned<engine::Text>(display.gameObject(), "currentlevelwavestxt", {1, 0.5f}, {-12, 0}, {70, 48});
    waveCount.setText("-");
    waveCount.setFontSize(28);
    waveCount.setAlignment(engine::HAlign::Right);
    parts.displayWave = &display.gameObject();
    parts.waveText = &waveText;
    parts.waveCount = &waveCount;
}

}  // namespace scenes::gameplay
