/*
 * Advances a wave level by one frame, driven by constant tables. The step whose flag is set counts
 * its enemies, spawns its group if a spawn is pending and, once nothing is left, runs the
 * countdown that leads to the next step or to the level end. What lasts between frames (step
 * flags, spawnPending, countdown, spawnRepeat, waveCounter) lives in the director, so the
 * functions here keep no state. Within a frame the order count, spawn, cleared check has to stay.
 */
#include "waves/wave_step.h"

#include "actors/level/object_pooler.h"
#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "services/sound_setting.h"
#include "services/text_language.h"
#include "waves/director_calls.h"
#include "waves/wave_director.h"

namespace game::waves {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Settings;
using engine::setText;
using engine::show;
using services::soundOn;

const Handle<GameObject>& spawnPoint(const DirectorFields& d, Spot spot) {
    switch (spot) {
        case Spot::R1: return d.spawnPosRightOne;
        case Spot::R2: return d.SpawnPosRightTwo;
        case Spot::L1: return d.spawnPosLeftOne;
        case Spot::L2: return d.SpawnPosLeftTwo;
        case Spot::B1: return d.bottlespawnPosOne;
        case Spot::B2: return d.bottlespawnPosTwo;
    }
    return d.spawnPosRightOne;
}

int countRemaining(const engine::Scene& scene, const Wave& wave) {
    int remaining = 0;
    // Only listed kinds hold the wave open: a spawned bottle is not waited for, while a listed
    // kind counts even if this wave spawned none of it. A kind listed twice would be counted
    // twice.
    for (Kind kind : wave.counted) remaining += scene.countActiveWithTag(std::string(tagOf(kind)));
    return remaining;
}

void spawnOne(WaveDirector& d, BossSource bosses, Kind kind, Spot spot) {
    const Handle<GameObject>& point = spawnPoint(d, spot);
    if (!point) return;
    const engine::Vec3 at = point->transform().position();
    // With BossSource::Pool a boss goes on to the pool lookup below, under its own tag.
    if (isBoss(kind) && bosses == BossSource::Template) {
        // The template is an active object, so its copy counts for the wave at once.
        if (d.bossPrefab()) d.scene().instantiate(d.bossPrefab().name, at, 0.0f);
        return;
    }
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    GameObject* object = pool ? pool->GetPooledObject(std::string(tagOf(kind))) : nullptr;
    if (!object) return;  // nothing free of that kind: the rest of the group still spawns
    (kind == Kind::Bottle ? d.lastBottle : d.lastEnemy) = object;
    // The position is set before activation, so whatever runs on activation already finds the
    // object at its spawn point.
    object->transform().setPosition(at);
    object->setActive(true);
}

void switchMusic(DirectorFields& d, Music music) {
    // Keep leaves both tracks as an earlier wave set them; the other two values show one track and
    // hide the other.
    if (music == Music::Keep || !soundOn()) return;
    show(d.themeSt, music == Music::Theme);
    show(d.bossSt, music == Music::Boss);
}

void levelEndActions(DirectorFields& d, const LevelEnd& end, const levels::Level& level) {
    // In the EachFrame form this runs in every frame of the countdown, yet the mark moves once:
    // after 3 has become 4, the stored value no longer equals markFrom, so the save and the upload
    // are not repeated either.
    if (end.markFrom >= 0 && Settings::getInt("savegsingle", 0) == end.markFrom) {
        Settings::setInt("savegsingle", end.markTo);
        if (end.afterMark == AfterMark::Flush || end.afterMark == AfterMark::FlushThenUpload) Settings::save();
        if (end.afterMark == AfterMark::Upload || end.afterMark == AfterMark::FlushThenUpload) sendProgress();
    }
    show(d.admobObj, end.offer != Offer::Hidden);
    if (end.offer == Offer::WithVideo) offerRewardedVideo();
    // A level that keeps no points (two players) neither stores them nor asks for the total:
    // the score keeper would take another level's points for it.
    if (level.pointsKey.empty()) return;
    // Without a value from levelPoints the stored points stay as they are; the total is still
    // asked for, after the store.
    if (std::optional<int> points = levelPoints()) Settings::setInt(std::string(level.pointsKey), *points);
    updateTotalScore();
}

void closingActions(WaveDirector& d, const LevelEnd& end, int lastStep) {
    if (end.closing == Closing::StopAndShow) {
        engine::Time::setTimeScale(0.0f);
        show(d.YouWin, true);
    } else {
        d.startRoutine(d.winSequence());
        if (soundOn()) {
            show(d.clapping, true);
            show(d.themeSt, false);
            if (end.bossMusicOff) show(d.bossSt, false);
            if (end.finalMusic) show(d.finalmusic, true);
        }
    }
    // Clearing the last flag leaves no step to run, which is what stops the end actions from
    // repeating in the next frame.
    if (end.form != EndForm::NoCountdown) d.waveStep(lastStep) = false;
}

void levelEnd(WaveDirector& d, const LevelEnd& end, const levels::Level& level, int lastStep) {
    if (end.form == EndForm::Once) {
        if (d.countdown >= 0) return;
        levelEndActions(d, end, level);
        closingActions(d, end, lastStep);
        return;
    }
    if (!end.endText.empty()) setText(d.WaveText, end.endText);
    // Set after endText, so it replaces that text when a program gives both.
    if (!end.persianEndText.empty()) setText(d.WaveText, services::localText({end.persianEndText, ""}));
    levelEndActions(d, end, level);
    if (end.form == EndForm::NoCountdown || d.countdown < 0) closingActions(d, end, lastStep);
}

void runStep(WaveDirector& d, const WaveProgram& program, const levels::Level& level, int k) {
    const Wave& wave = program.waves[k - 1];
    switchMusic(d, wave.music);
    if (!wave.fixedText.empty()) setText(d.WaveText, wave.fixedText);
    // Set after fixedText, so the label wins when a wave has both.
    if (!wave.label.empty()) setText(d.WaveText, wave.label);
    d.remainingCount = countRemaining(d.scene(), wave);

    bool spawnedNow = false;
    if (d.spawnPending) {
        if (wave.setsSpawnRepeat) d.spawnRepeat = 1;
        // A wave that keeps the repeat count uses whatever the wave before left in the field. Each
        // pass spawns the whole group and, without a label, raises the wave number, so a count of
        // 2 moves it on by two. A count of 0 makes no pass: spawnPending stays set and the wave
        // cannot be cleared.
        for (int pass = 0; pass < d.spawnRepeat; ++pass) {
            for (const Spawn& spawn : wave.group)
                for (int i = 0; i < spawn.times; ++i) spawnOne(d, program.bosses, spawn.kind, spawn.at);
            if (wave.label.empty()) {
                ++d.waveCounter;
                setText(d.WaveText, waveText(wave, d.waveCounter, Settings::getString("ip", "")));
            }
            d.spawnPending = false;
            spawnedNow = true;
        }
    }

    // The count above was taken before the spawn: a wave spawned in this frame is not cleared
    // in it, or the level would end before its last wave is fought.
    if (spawnedNow || d.spawnPending || d.remainingCount != 0) return;
    const bool last = k == static_cast<int>(program.waves.size());
    // Time is taken off only in frames where nothing counted is left. If a counted object turns up
    // again, the countdown halts at its value and does not start over.
    if (!last || program.end.form != EndForm::NoCountdown) d.countdown -= engine::Time::deltaTime();
    if (!last) {
        // Strictly below zero: from 2.0 with frames of 0.5 s the fourth frame reaches 0.0 and
        // still waits, and the fifth, at -0.5, hands over.
        if (d.countdown < 0) {
            d.waveStep(k) = false;
            d.waveStep(k + 1) = true;
            d.spawnPending = true;
            d.countdown = kHandoverSeconds;
        }
        return;
    }
    levelEnd(d, program.end, level, k);
}

}  // namespace

std::string waveText(const Wave& wave, int number, const std::string& ip) {
    // Only the exact value "ir" selects Persian. The whole text comes before prefix and number,
    // and an empty prefix leaves the bare number.
    if (ip != "ir") return "Wave " + std::to_string(number);
    if (!wave.persianText.empty()) return std::string(wave.persianText);
    return std::string(wave.persianPrefix) + std::to_string(number);
}

// A step waits while the flag before it is still set. Since runStep clears flag k before setting k
// + 1, the loop reaches the new step with its way free. With no flag set the call does nothing.
void runWaveProgram(WaveDirector& director, const WaveProgram& program, const levels::Level& level) {
    const int waves = static_cast<int>(program.waves.size());
    // In wave order, so the wave after a handover spawns in the same frame.
    for (int k = 1; k <= waves; ++k)
        if (director.waveStep(k) && (k == 1 || !director.waveStep(k - 1))) runStep(director, program, level, k);
}

}  // namespace game::waves
