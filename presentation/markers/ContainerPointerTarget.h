/*
 * Holds the designer's choices for a trade zone's marker, and the icon and colour found at run
 * time. A marker reads the choices at once during its set-up, but waits for IsInitialized before
 * it takes the other two.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "presentation/markers/WorldUIPointerTarget.h"

namespace game {

class PortZone;
class SimpleTimer;
struct ContainersDataList;

/// The anchor of a trade zone's stock counter.
class ContainerPointerTarget : public WorldUIPointerTarget {
public:
    // Designer data
    engine::Ref<game::PortZone> _portZone;
    engine::Ref<SimpleTimer> _timer;
    bool _inverseTimerUI = false;
    engine::Asset<ContainersDataList> _containersList;
    // When off, the marker hides its count, and neither sets up its timer view nor follows changes
    // in the storage.
    bool _showContainersCount = false;

    // The method hides the class name inside this class, hence the game:: in the type.
    engine::Ref<game::PortZone> PortZone() const { return _portZone; }
    engine::Ref<SimpleTimer> Timer() const { return _timer; }
    bool IsInversedTimerUI() const { return _inverseTimerUI; }
    bool NeedToShowCount() const { return _showContainersCount; }
    /// Icon and colour are known from then on.
    bool IsInitialized() const { return _isInitialized; }
    const engine::Sprite& ContainerIcon() const { return _containerIcon; }
    engine::Color TextColor() const { return _textColor; }

private:
    void Started() override;
    engine::Routine AskForMarker();
    engine::Routine LearnCargo();

    engine::Sprite _containerIcon;
    // White until LearnCargo has looked up the cargo's colour.
    engine::Color _textColor = engine::WHITE;
    bool _isInitialized = false;
};

}  // namespace game
