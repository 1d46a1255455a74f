/*
 * Puts the player's ship into the installer's scene by instantiating its template when the
 * bindings are installed.
 */
#pragma once

#include "core/startup/Installers.h"

namespace game {

class PlayerUnit;

class PlayerInstaller : public SceneInstaller {
public:
    // Designer data
    engine::Template<PlayerUnit> _playerUnit;

    void InstallBindings() override { _playerUnit.Instantiate(Object().Scene()); }
};

}  // namespace game
