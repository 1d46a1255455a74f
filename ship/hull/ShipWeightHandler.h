#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;

/// Publishes how full the hold is, from 0 to 1.
class ShipWeightHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _unit;

    engine::Event<float> OnWeightChanged;

    float CurrentRelativeWeight() const { return _curWeight; }

private:
    void Created() override;
    void Started() override { Weigh(); }
    void Weigh();

    float _curWeight = 0;
};

}  // namespace game
