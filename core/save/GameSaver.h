#pragma once

#include "core/save/SaveGame.h"
#include "gamesaver/GameSaverGeneric.h"

namespace game {

/// The game's save service: change `GameSaver::Save()` in place, then call `GameSaver::SaveChanged()`.
class GameSaver : public Calvir::GameSaver::GameSaverGeneric<SaveGame, BaseProfile> {};

}  // namespace game
