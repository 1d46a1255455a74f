#pragma once

#include "engine/base/RunLocal.h"

namespace game {

enum class GameState { LoadBase, WorldLoading, Playmode, Exiting };

/// How far the start has come. Components poll it: `co_await Until(GameStateController::IsGameLoadCompletedFully)`.
class GameStateController {
public:
    /// Written only by GameLoader.
    static inline engine::RunLocal<GameState> CurrentGameState;

    /// The main, land and screen scenes are there, and the world parts around the ship.
    static bool IsBaseLoaded() { return *CurrentGameState > GameState::LoadBase; }
    static bool IsGameLoadCompletedFully() { return *CurrentGameState > GameState::WorldLoading; }
};

}  // namespace game
