#pragma once
// --realtime: headless frames keep pace with the clock (frame N ends no earlier than N frame
// times after the start), so two headless copies of the game can talk over the network.

namespace engine {

void installRealtimePacing();

}  // namespace engine
