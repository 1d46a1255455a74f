#include "engine/platform/Window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Width over height.
constexpr float WIDEST = 3.f / 4, NARROWEST = 1.f / 3, PREFERRED = 1.f / 2;
constexpr Int2 SMALLEST = WindowOptions::SMALLEST;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The X screen that the window is on, as large as it is now. SDL reads a display's size when it starts, and only a
/// window manager's work area tells it of a change later, so without one the screen is asked itself.
std::optional<SDL_Rect> ScreenArea(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes, screen;
    if (!XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) ||
        !XGetWindowAttributes(system.info.x11.display, attributes.root, &screen)) {
        return std::nullopt;
    }
    return SDL_Rect{0, 0, screen.width, screen.height};
}

/// The usable area of the display that the window is on, or of the first before there is a window, within the screen
/// that holds it.
SDL_Rect UsableArea(SDL_Window* window) {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &usable);
    const std::optional<SDL_Rect> screen = window ? ScreenArea(window) : std::nullopt;
    // A display that is no longer on the screen at all is one that SDL is yet to hear has gone.
    if (screen && !SDL_IntersectRect(&usable, &*screen, &usable)) usable = *screen;
    return usable;
}

Rect ToRect(const SDL_Rect& area) {
    return {float(area.x), float(area.y), float(area.w), float(area.h)};
}

/// Every shared library loaded so far keeps loaded until the process ends. The GL drivers that a window brings are
/// not unloaded with it, and so are not read from disk again for the next window, and what they allocated stays
/// reachable for a leak checker.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

Int2 FitWindow(std::optional<Int2> asked, Int2 usable) {
    // Leaves room for a title bar.
    const Vec2 room(float(usable.x), float(usable.y) * 0.93f);
    const Vec2 shape = asked ? Vec2(*asked) : Vec2(PREFERRED, 1);
    const float scale = std::min(room.x / shape.x, room.y / shape.y);
    const Vec2 size = asked && scale >= 1 ? shape : glm::floor(shape * scale);
    return glm::max(Int2(size), SMALLEST);
}

struct Window::Video {
    explicit Video(bool isOffscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
        // SDL falls back to a driver that shows nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window::Window(const WindowOptions& options)
    : _video(std::make_unique<Video>(options.isOffscreen)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Int2 size =
        options.isOffscreen ? SMALLEST : FitWindow(options.size, Int2(ToRect(UsableArea(nullptr)).Size()));
    if (options.size && size != *options.size && !options.isOffscreen) {
        Log::Info("A window of {}x{} does not fit the display, and is {}x{}", options.size->x, options.size->y, size.x,
                  size.y);
    }
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST.x, SMALLEST.y);
    _usable = ToRect(UsableArea(_window.get()));
    SDL_GL_SetSwapInterval(1);
    KeepLibrariesLoaded();
    _graphics.emplace();
}

Window::~Window() = default;

Rect Window::Picture() const {
    const Vec2 window(glm::max(PixelSize(), 2));
    const Vec2 size = glm::floor(glm::min(window, Vec2(window.y * WIDEST, window.x / NARROWEST)));
    const Vec2 corner = glm::ceil((window - size) / 2.f);
    return Rect::Between(corner, corner + size);
}

Vec2 Window::ToPicture(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * Vec2(PixelSize()) - Picture().Min();
}

Vec2 Window::PointSize() const {
    Int2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() {
    _graphics->CopyToWindow(Picture().Min());
    SDL_GL_SwapWindow(_window.get());
}

void Window::FitDisplay() {
    const Rect usable = ToRect(UsableArea(_window.get()));
    if (usable.Min() == _usable.Min() && usable.Size() == _usable.Size()) return;
    _usable = usable;
    const Int2 size(PointSize());
    const Int2 fitted = FitWindow(size, Int2(usable.Size()));
    Int2 corner;
    SDL_GetWindowPosition(_window.get(), &corner.x, &corner.y);
    const bool isOutside = !usable.Holds({float(corner.x), float(corner.y), float(fitted.x), float(fitted.y)});
    if (fitted == size && !isOutside) return;
    if (fitted != size) {
        Log::Info("The window of {}x{} no longer fits its display, and is {}x{}", size.x, size.y, fitted.x, fitted.y);
        SDL_SetWindowSize(_window.get(), fitted.x, fitted.y);
    }
    // In the middle of the usable area, which a display's bounds need not be.
    const Int2 middle = Int2(usable.Center() - Vec2(fitted) / 2.f);
    SDL_SetWindowPosition(_window.get(), std::max(middle.x, int(usable.x)), std::max(middle.y, int(usable.y)));
}

void Window::SetIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace engine
