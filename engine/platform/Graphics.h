#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the running engine's scenes with OpenGL ES 3.0, into a picture the size of the Screen.
/// It lives inside a Window's context.
class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    DrawStats Draw();
    /// Waits until the device has drawn everything.
    void Finish() const;
    /// The last picture.
    Bitmap Read() const;
    /// Copies the last picture into the window, between bars.
    void CopyToWindow(Int2 corner) const;

private:
    class Device;
    std::unique_ptr<Device> _device;
};

}  // namespace engine
