#pragma once

#include "engine/base/RunLocal.h"
#include "engine/ui/Pointer.h"

namespace game {

/// The screen, in pixels, that the map's gestures are measured on.
inline constexpr float DEFAULT_WIDTH = 1080;
inline constexpr float DEFAULT_HEIGHT = 2160;

/// Turns the fingers' movement into steps of the map view, which goes against them.
class WorldMapDragHandler : public engine::ui::PointerHandler {
public:
    static inline engine::RunLocal<engine::Event<engine::Vec2>> OnDrag;
    /// Raised in every frame without a touch.
    static inline engine::RunLocal<engine::Event<>> OnEndDrag;

private:
    void Frame() override;

    // In an editor the pointer drags the map as well.
    void DragBegan(const engine::Touch& touch) override { curPosition = touch.position; }
    void Dragged(const engine::Touch& touch) override;
    void DragEnded(const engine::Touch&) override;

    engine::Vec2 curPosition{0};
};

/// Turns two fingers into steps of the map's zoom.
class WorldMapZoomInputHandler : public engine::Component {
public:
    /// Positive when the fingers close.
    static inline engine::RunLocal<engine::Event<float>> OnZoomed;
    /// With the world point between the fingers.
    static inline engine::RunLocal<engine::Event<engine::Vec3>> OnTouched;
    static inline engine::RunLocal<engine::Event<>> OnUntouched;

private:
    void Frame() override;

    bool isTouched = false;
};

}  // namespace game
