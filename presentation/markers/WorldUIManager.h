#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "engine/ui/Element.h"

namespace game {

class ContainerPointerTarget;
class ContainersPointer;
class PortNameField;
class PortNameTarget;
class WorldUIPointer;

/// Makes the stock counters and name plates of ports, and says in which part of the screen markers may show.
class WorldUIManager : public engine::Component {
public:
    static inline engine::Singleton<WorldUIManager> Instance;

    // Designer data
    engine::Ref<engine::ui::Element> _screenRectTransform;
    engine::Template<ContainersPointer> _containersPointerTemplate;
    engine::Template<PortNameField> _portNameTemplate;
    float _drawDistance = 0;
    float _screenDisablingOffset = 0;

    static bool IsInitialized() { return *_isInitialized; }
    /// The marker area, in the space of a marker's parent.
    static engine::Rect ScreenRect() { return *_markerArea; }
    /// The marker area, in screen pixels.
    static engine::Rect ScreenRectInPixels() { return *_markerAreaInPixels; }
    /// A rectangle of screen pixels in the space of ScreenRect.
    static engine::Rect FromPixels(const engine::Rect& pixels);

    void InitNewContainerPointer(ContainerPointerTarget& containerTarget);
    void InitNewPortNamePointer(PortNameTarget& portNameTarget);

private:
    void Created() override { Instance.Claim(*this); }
    void Started() override;
    void Frame() override;
    engine::Routine Initialize();
    void Bind(WorldUIPointer& marker, engine::Component& target) const;

    static inline engine::RunLocal<bool> _isInitialized;
    static inline engine::RunLocal<engine::Rect> _markerArea, _markerAreaInPixels;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::SceneObject> _playerTransform;
};

}  // namespace game
