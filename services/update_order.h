#pragma once
// The frame order of the game's components that must step before others. Components step in
// class order, lowest first, ties in creation order; every class not named here steps at 0.

namespace game::update_order {

// The pool sets up first, so it is filled before anyone fetches from it.
inline constexpr int kObjectPool = -1000;
// The score keeper's guard undoes a tampered total before anyone reads the points.
inline constexpr int kScoreKeeper = -900;
// The hero choice clears the last level's pick before any director sees it.
inline constexpr int kHeroChoice = -900;
// The level manager switches the chosen world's director on before any director starts.
inline constexpr int kLevelManager = -850;
// The pause control writes the time scale before the hero and the directors, so that their
// own writes of 0 (a broken box, a won level) hold for the frame.
inline constexpr int kPause = -500;
// The local play host reports what its thread did, and hands it the session's player id and
// enemies, before the UDP client hands out what arrived: the trace then reads in order.
inline constexpr int kLanHost = -110;
// The UDP client of local play hands out what arrived before the session manager steps.
inline constexpr int kUdpClient = -100;
// The grab area refreshes boxdisabled before the hero and the enemies read it.
inline constexpr int kGrabArea = -1;

}  // namespace game::update_order
