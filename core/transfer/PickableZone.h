#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ContainerPlaceholder;

/// A one-slot spot that hands its container to the ship that touches it.
class PickableZone : public engine::Component {
public:
    // Designer data
    engine::Ref<ContainerPlaceholder> _placeholder;
    /// Optional; on this object.
    engine::Ref<engine::Collider> _playerTrigger;
    bool _isPickable = false;

    engine::Event<> OnPickedUp;

private:
    void Created() override;
    void TriggerEntered(engine::Collider& other) override;

    bool _isPickedUp = false;
};

}  // namespace game
