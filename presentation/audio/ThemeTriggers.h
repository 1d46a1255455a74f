#pragma once

#include <vector>

#include "presentation/audio/AmbientSoundManager.h"

namespace game {

class PlayerTrigger;

/// A border between two themes. Whatever crosses the collider on its object picks the theme of the side it makes for.
class AreaThemeTrigger : public engine::Component {
public:
    struct DirectionTypePair {
        /// 1 for a crossing along the object's forward axis, -1 for one against it.
        int Direction = 0;
        AmbientType Type = AmbientType::None;
    };

    // Designer data
    std::vector<DirectionTypePair> directionList{{1}, {-1}};

private:
    void TriggerEntered(engine::Collider& other) override { Cross(-SideOf(other)); }
    void TriggerExited(engine::Collider& other) override { Cross(SideOf(other)); }

    int SideOf(const engine::Collider& other) const;
    void Cross(int direction) const;
};

/// Plays a theme while the ship is in the NearCameraZone on or below its object. Without one it removes itself.
class AudioZoneTrigger : public engine::Component {
public:
    // Designer data
    AmbientType type = AmbientType::None;

private:
    void Started() override;
    void OnEnter();
    void OnExit();

    /// The theme to go back to.
    AmbientType initialType = AmbientType::None;
};

}  // namespace game
