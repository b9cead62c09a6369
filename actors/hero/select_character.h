#pragma once
// The level's hero choice: a panel with a pick button per hero. A pick shows the chosen hero's
// object, camera, buttons and icon, hides the other hero's, and lets the waves begin.

#include "engine/core/engine.h"
#include "services/update_order.h"

namespace game {

class selectCharacter : public engine::Component {
public:
    // A hero has been picked in this level; the wave directors wait for it.
    static inline bool PlayerSelected = false;
    // The title hero plays. Kept across levels, and cleared by the second hero's pick, so it
    // always names the latest pick.
    static inline bool brumkelselected = false;

    bool pesadaieeChosen = false;

    engine::Handle<engine::GameObject> brumkelPref;
    engine::Handle<engine::GameObject> PdaieePref;
    engine::Handle<engine::GameObject> brumkelbtns;
    engine::Handle<engine::GameObject> Pdaieebtns;
    engine::Handle<engine::GameObject> brumcamera;
    engine::Handle<engine::GameObject> pdcamera;
    engine::Handle<engine::GameObject> brumkelIcon;
    engine::Handle<engine::GameObject> PdaieeIcon;
    engine::Handle<engine::GameObject> selectcharPanel;
    engine::Handle<engine::GameObject> displayWave;

    selectCharacter();

    void SelectBrumkel();
    void SelectPesadaiee();
    engine::Routine showChosenHero();

    void onCreate() override;
    void onStart() override;
    int defaultUpdateOrder() const override { return update_order::kHeroChoice; }
};

}  // namespace game
