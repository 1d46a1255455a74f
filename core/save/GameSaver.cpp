/*
 * Instantiates the save service's template for the game's save and profile types.
 */
#include "core/save/GameSaver.h"

#include "gamesaver/GameSaverGenericImpl.h"

template class Calvir::GameSaver::GameSaverGeneric<game::SaveGame, game::BaseProfile>;
