#pragma once
// The steps of buildOnlineServices, each filling one of the online panels' shells.

#include "scenes/menu/menu_builder.h"

namespace scenes::menu {

void buildAccountForms(MenuParts& parts);  // MyRegister in the account panel and its forms
void buildBoard(MenuParts& parts);         // Leaderboard in the leaderboard panel
void buildNotices(MenuParts& parts);       // GetData: the notice and update panels, the blocked cover

}  // namespace scenes::menu
