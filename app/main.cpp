#include "app/game_setup.h"

#include "engine/runner/extensions.h"
#include "engine/runner/program.h"

#include <iostream>

int main(int argc, char** argv) {
    engine::installModules();
    app::registerGame();  // before the options: --scene names are checked against the game's scenes
    return engine::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
