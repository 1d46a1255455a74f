#pragma once

#include "engine/scene/Template.h"
#include "presentation/markers/WorldUIPointer.h"

namespace game {

/// Base of the components that make one kind of marker, as their children, once the whole game has loaded.
class MarkerSpawner : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Element> _screenRect;
    float _drawDistance = 0;

    bool IsInited() const { return _isInited; }

protected:
    void Started() override;
    /// Makes a marker follow its target.
    void Bind(WorldUIPointer& marker, engine::Component& target) const;

private:
    engine::Routine AwaitShip();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::SceneObject> _playerTransform;
    bool _isInited = false;
};

}  // namespace game
