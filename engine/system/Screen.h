#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/RunLocal.h"

namespace engine {

/// The picture the game draws, in pixels from its lower left corner.
class Screen {
public:
    static Vec2 Size() { return *_size; }
    static float Width() { return _size->x; }
    static float Height() { return _size->y; }
    /// What no notch or rounded corner hides; on a desktop, all of it.
    static Rect SafeArea() { return {0, 0, Width(), Height()}; }

    static void Resize(Int2 pixels) {
        if (Vec2(pixels) == *_size) return;
        *_size = pixels;
        OnResized->Raise();
    }

    static inline RunLocal<Event<>> OnResized;

private:
    static inline RunLocal<Vec2> _size;
};

}  // namespace engine
