#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Graphics.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    /// What a window can be.
    static constexpr Int2 SMALLEST{180, 320}, LARGEST{8192, 8192};

    std::string title;
    /// Without one, the window is as tall as fits the display; one larger than that is made smaller, keeping its
    /// shape.
    std::optional<Int2> size;
    /// Draws without a display, for pictures.
    bool isOffscreen = false;
};

/// The size of a window on a display whose usable area is that large: as asked if it fits, leaving room for a title
/// bar, else as large as fits in the same shape, and never smaller than a window can be.
Int2 FitWindow(std::optional<Int2> asked, Int2 usable);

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
    /// When the usable area of its display has changed since it last looked, because the window is on another
    /// display or the display's mode has changed: a window that no longer fits is made smaller, keeping its shape,
    /// and one that is no longer wholly on the display is moved onto it.
    void FitDisplay();

private:
    struct Video;

    Int2 PixelSize() const;

    std::unique_ptr<Video> _video;
    /// Of its display, when it last looked.
    Rect _usable;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<engine::Graphics> _graphics;
};

}  // namespace engine
