#pragma once
// Pending-upload markers in the settings store: "error" while an upload must be sent again
// (at the next start of the game), "" once an attempt went through.
//
// A marker is set to "error" as its request goes out and cleared only by a confirming answer,
// so an upload cut off by a scene change or a quit stays pending.

#include <string>

namespace game::services {

inline const std::string kFreeCoinMarker = "freecoinInfo";
inline const std::string kScoreMarker = "emtiazInfo";
inline const std::string kProgressMarker = "lastAllsave";

void markPending(const std::string& marker);
void markDone(const std::string& marker);
bool isPending(const std::string& marker);

}  // namespace game::services
