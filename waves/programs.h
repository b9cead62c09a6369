#pragma once
// The wave programs of the one-floor levels of every world.

#include "waves/wave_program.h"

namespace game::waves {

const WaveProgram& graveFiveWaves();
const WaveProgram& graveTenWaves();
const WaveProgram& graveTwentyWaves();
const WaveProgram& graveInfinityWaves();  // fifty waves
const WaveProgram& winterFiveWaves();
const WaveProgram& winterTenWaves();
const WaveProgram& winterTwentyWaves();
const WaveProgram& winterInfinityWaves();  // fifty waves
const WaveProgram& springFiveWaves();
const WaveProgram& springTenWaves();
const WaveProgram& springTwentyWaves();
const WaveProgram& springFiftyWaves();

// The two prefixes of the Persian wave text.
inline constexpr std::string_view kMoujSpaced = " موج ";  // a space before and after
inline constexpr std::string_view kMouj = "موج ";          // a space after only

}  // namespace game::waves
