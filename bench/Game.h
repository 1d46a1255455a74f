#pragma once

#include <optional>

#include "engine/Engine.h"
#include "tests/pilot/driver/Driver.h"
#include "tests/pilot/driver/Saves.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {

/// Of an engine that keeps its data in that folder and logs nothing but errors.
engine::EngineOptions QuietOptions(const test::TemporaryFolder& folder, engine::Int2 screenSize = {540, 1080});

/// The shipped game at its heaviest: every cloud open, everything built and upgraded, the largest ship fully laden.
/// Throws if the game does not come up in that state.
class FinishedGame {
public:
    explicit FinishedGame(engine::Int2 screenSize = {540, 1080});

    /// Starts afresh in that state, with the ship at a point of the sea map.
    void RestartAt(engine::Vec2 place);
    /// In order, leaving the save in the folder.
    void Quit();

    test::TemporaryFolder folder;
    std::optional<engine::Engine> run;
    std::optional<pilot::Driver> player;

private:
    void Start(const pilot::SaveEdit& prepare);

    engine::Int2 _screenSize;
    pilot::SaveEdit _finish;
};

}  // namespace bench
