#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Something that responds to the map opening and closing.
class GlobalMapReactor : public engine::Component {
private:
    void Created() override;
    virtual void OnMapStateChanged(bool isOpen) = 0;
};

/// Disables the canvas on its object while the map is open.
class GlobalMapActivationCanvasHandler : public GlobalMapReactor {
private:
    void OnMapStateChanged(bool isOpen) override;
};

class GlobalMapListener : public GlobalMapReactor {
public:
    engine::Event<> onEnableMap;
    engine::Event<> onDisableMap;

private:
    void OnMapStateChanged(bool isOpen) override { (isOpen ? onEnableMap : onDisableMap).Raise(); }
};

/// Shows or hides its object while the map is open, and then leaves it as it found it.
class GlobalMapObjectEnabler : public GlobalMapReactor {
public:
    // Designer data
    bool isEnable = true;

private:
    void OnMapStateChanged(bool isOpen) override;

    bool prevState = false;
};

/// Grows its object as the map zooms out, so that it stays readable.
class GlobalMapObjectScaler : public GlobalMapReactor {
public:
    // Designer data
    float minScale = 1;
    float maxScale = 5;

private:
    void Enabled() override;
    void OnMapStateChanged(bool isOpen) override;
    engine::Routine FollowZoom();

    engine::RoutineHandle _scaleRoutine;
};

}  // namespace game
