#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Spins its object clockwise about Z.
class Rotator : public engine::Component {
public:
    // Designer data
    /// Degrees a second.
    float speed = 100;
    engine::Vec3 rotation{0};

private:
    void Frame() override {
        const float step = speed * engine::Time::Delta();
        rotation.z -= step;
        Object().SetLocalRotation(engine::Slerp(Object().LocalRotation(), engine::Euler(rotation), step));
    }
};

}  // namespace game
