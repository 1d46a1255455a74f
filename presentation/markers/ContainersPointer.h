#pragma once

#include "engine/ui/Text.h"
#include "presentation/markers/WorldUIPointer.h"

namespace game {

class ContainerPointerTarget;
class PortZone;
class PushScaleTween;
class TimerUI;

/// The marker of a trade zone: its cargo's icon, its stock over its capacity, and the time to the next container.
class ContainersPointer : public WorldUIPointer {
public:
    // Designer data
    engine::Ref<PushScaleTween> _bouncer;
    engine::Ref<engine::ui::Image> _containerIcon;
    engine::Ref<engine::ui::Image> _containerIconBack;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<TimerUI> _timerUI;

    void SetupPointer(engine::Component& target, engine::Rect screenRect, engine::Camera& mainCamera,
                      engine::SceneObject& playerTransform, float drawDistance, float disableOffset) override;
    void AfterFrame() override;

private:
    engine::Routine ShowCargo();
    void UpdateCount();

    engine::Ref<PortZone> _portZone;
    engine::Ref<ContainerPointerTarget> _curTarget;
    bool _isSettingUp = false;
};

}  // namespace game
