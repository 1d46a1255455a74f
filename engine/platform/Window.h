#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Graphics.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    /// Without one, the window is as tall as fits the display.
    std::optional<Int2> size;
    /// Draws without a display, for pictures.
    bool isOffscreen = false;
};

/// A window with an OpenGL ES 3.0 context. Throws, with a one-line reason, when there can be none.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Graphics& Graphics() { return *_graphics; }
    /// The picture's place in the window, in pixels. It is portrait, between bars if need be.
    Rect Picture() const;
    /// From a place in the window, as shares of its size from the top left, to a pixel of the picture.
    Vec2 ToPicture(Vec2 share) const;
    /// The window's size in the units that the mouse moves in.
    Vec2 PointSize() const;
    void Present();
    void SetIcon(Bitmap icon);

private:
    struct Video;

    Int2 PixelSize() const;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<engine::Graphics> _graphics;
};

}  // namespace engine
