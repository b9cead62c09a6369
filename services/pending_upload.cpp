/*
 * Stores each marker as a settings string; one that was never set reads as "" and so isn't
 * pending.
 */
#include "services/pending_upload.h"

#include "engine/platform/settings.h"

namespace game::services {

void markPending(const std::string& marker) { engine::Settings::setString(marker, "error"); }
void markDone(const std::string& marker) { engine::Settings::setString(marker, ""); }
bool isPending(const std::string& marker) { return engine::Settings::getString(marker, "") == "error"; }

}  // namespace game::services
