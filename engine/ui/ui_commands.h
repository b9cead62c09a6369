#pragma once
// The runner's script commands for the user interface, on the active scene. Each returns ""
// or an error text. While the rewarded video's overlay shows, only its own button answers.
//   click OBJECT-NAME       fires the named button (active and interactable); "click AdClose"
//                           closes the rewarded video early
//   press HANDLER           fires the first active, interactable button bound to that handler
//   type OBJECT-NAME TEXT   types the text into the named input field

#include <string>
#include <vector>

namespace engine {

std::string clickCommand(const std::vector<std::string>& args);
std::string pressCommand(const std::vector<std::string>& args);
std::string typeCommand(const std::vector<std::string>& args);

}  // namespace engine
