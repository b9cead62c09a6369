#pragma once
// The plain progress flags of a wave director: the pending spawn, the level length chosen, and
// one step flag per wave, at most one of them set; a step moves on by clearing its own flag and
// setting the next one.

#include "services/level_catalogue.h"

namespace game::waves {

struct WaveFlags {
    static constexpr int kMaxWaves = 50;

    bool spawnPending = false;
    bool fiveWaves = false, tenWaves = false, twentyWaves = false, infinityWaves = false;
    bool waveStep1 = false, waveStep2 = false, waveStep3 = false, waveStep4 = false, waveStep5 = false;
    bool waveStep6 = false, waveStep7 = false, waveStep8 = false, waveStep9 = false, waveStep10 = false;
    bool waveStep11 = false, waveStep12 = false, waveStep13 = false, waveStep14 = false, waveStep15 = false;
    bool waveStep16 = false, waveStep17 = false, waveStep18 = false, waveStep19 = false, waveStep20 = false;
    bool waveStep21 = false, waveStep22 = false, waveStep23 = false, waveStep24 = false, waveStep25 = false;
    bool waveStep26 = false, waveStep27 = false, waveStep28 = false, waveStep29 = false, waveStep30 = false;
    bool waveStep31 = false, waveStep32 = false, waveStep33 = false, waveStep34 = false, waveStep35 = false;
    bool waveStep36 = false, waveStep37 = false, waveStep38 = false, waveStep39 = false, waveStep40 = false;
    bool waveStep41 = false, waveStep42 = false, waveStep43 = false, waveStep44 = false, waveStep45 = false;
    bool waveStep46 = false, waveStep47 = false, waveStep48 = false, waveStep49 = false, waveStep50 = false;

    // The flag of a level length: fiveWaves, tenWaves, twentyWaves or infinityWaves.
    bool& lengthFlag(levels::Length length);
    bool lengthFlag(levels::Length length) const;
    // The flag of wave k, 1 to kMaxWaves.
    bool& waveStep(int k);
    bool waveStep(int k) const;
    // The wave whose flag is set; 0 when none is.
    int activeStep() const;
};

}  // namespace game::waves
