#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace game {

/// A companion of a cloud, opened only through what it is wired to. The cloud itself never reads it.
class CloudLogic : public engine::Component {
public:
    // Designer data
    bool _unlockable = true;
    bool _isUnlocked = false;
    engine::Ref<engine::SpriteRenderer> _renderer;

    engine::Event<> OnUnlocked;

    bool Unlockable() const { return _unlockable; }
    bool IsUnlocked() const { return _isUnlocked; }

    void Unlock();

private:
    engine::ShaderProperties _propertyBlock;
};

}  // namespace game
