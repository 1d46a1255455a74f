/*
 * Starts the engine twice on the same data folder. The first run looks at the built world and
 * yields an edit, and the second applies that edit to the save and writes it. Arguments that do
 * not parse end the program before either run, and an exception ends it with its message and exit
 * code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "core/save/GameSaver.h"
#include "tests/pilot/driver/Driver.h"
#include "tests/pilot/driver/Saves.h"

int main(int argc, char** argv) try {
    std::string dataFolder;
    bool isMidway = false;
    CLI::App commandLine("Writes the save of a finished game, for the pilot or the game to start from", "late_save");
    commandLine.add_option("DIR", dataFolder, "The data folder")->required();
    commandLine.add_flag("--midway", isMidway, "Leave the gate shut, and the ship half-grown");
    CLI11_PARSE(commandLine, argc, argv);

    const engine::EngineOptions options{.application = {.dataFolder = std::filesystem::absolute(dataFolder)}};
    pilot::SaveEdit edit;
    {
        engine::Engine survey(options);
        pilot::Driver driver(survey);
        driver.ClearScreen();
        edit = isMidway ? pilot::WorldBeforeTheGate() : pilot::FinishedWorld();
    }
    // The block above has shut the first engine down before this one starts, and only the edit is
    // carried across.
    const engine::Engine writer(options);
    edit(game::GameSaver::Save());
    game::GameSaver::SaveChanged();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "late_save: " << error.what() << '\n';
    return 1;
}
