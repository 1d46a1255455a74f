#pragma once

#include "engine/scene/Component.h"

namespace game {

/// What is seen of an enemy's hits and of its death.
class EnemyDamagedVFXHandler : public engine::Component {
public:
    // Designer data
    /// Where the effects appear.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _modelObject;
    /// What the first hit knocks off the ship.
    engine::Ref<engine::SceneObject> _damagedObjects;

    void PlayDamagedAnimation();
    void PlayDeathAnimation();
    void ResetObject() { _damagedObjects->SetActive(true); }
};

}  // namespace game
