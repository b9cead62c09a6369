#pragma once
// The wave step shared by every program of every director, run once per frame:
// each step counts what holds its wave open, spawns its group once, shows the wave text, and,
// once the wave is cleared, counts down 2 s of game time and hands over to the next wave; the
// last step ends the level.
//
// It reads and writes the director's shared fields only (director_fields.h), copies the
// director's boss template and starts its win routine.

#include "services/level_catalogue.h"
#include "waves/wave_program.h"

#include <string>

namespace game::waves {

class WaveDirector;

// Seconds between a cleared wave and the next one.
inline constexpr float kHandoverSeconds = 2.0f;

// One frame of `program`, the program of `level`; its level end keeps the points under the
// level's points key.
void runWaveProgram(WaveDirector& director, const WaveProgram& program, const levels::Level& level);

// The wave text of a spawn: the Persian form while `ip` is "ir", else "Wave " and the number.
std::string waveText(const Wave& wave, int number, const std::string& ip);

}  // namespace game::waves
