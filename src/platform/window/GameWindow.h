#pragma once
// The game's window and GL context: GLFW with an OpenGL ES 3.0 context over EGL on the desktop,
// the page's canvas with a WebGL 2 context in the browser. Gives each frame the framebuffer
// size and the player's input, presents the frame and keeps the target frame rate.
//
//   engine::window::GameWindow window;
//   if (!window.Open({.targetFrameRate = 30})) return 1;  // the log says why
//   engine::window::GameWindow::RunLoop([&] {
//       window.PollEvents();
//       if (window.Input().Pressed(engine::window::Key::Escape)) window.RequestClose();
//       renderer.Render(frame, window.FramebufferSize());
//       window.SwapBuffers();
//       return !window.CloseRequested();
//   });
//
// In the browser RunLoop returns at once and the browser calls the frame function; keep what
// it uses alive outside main's stack (statics or the heap).

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/window/WindowInput.h"

namespace engine::window {

/// How the window opens. Zero and empty values keep the defaults.
struct WindowSettings {
    int width = 1280;  ///< screen units (desktop only)
    int height = 720;
    std::string title = "Homelife";
    bool resizable = true;
    bool visible = true;                     ///< false: a hidden window (tests)
    bool vsync = true;                       ///< wait for the display between frames
    int targetFrameRate = 0;                 ///< frames per second; 0 = as fast as vsync allows
    int msaaSamples = 4;                     ///< 0 turns multisampling off
    std::string canvasSelector = "#canvas";  ///< browser only
    float maxPixelRatio = 2.f;               ///< browser only: cap on device pixels per CSS pixel
};

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Opens the window and makes its GL context current.
    [[nodiscard]] bool Open(const WindowSettings& settings = {});
    void Close();  ///< also done by the destructor
    bool IsOpen() const;

    /// Collects the events since the last call into Input(); call once at the top of a frame.
    void PollEvents();
    const WindowInput& Input() const;
    /// Drawable size in pixels (also the UI pixel space).
    glm::ivec2 FramebufferSize() const;
    /// Framebuffer pixels per window unit (the browser's devicePixelRatio, capped).
    float PixelRatio() const;

    /// The player closed the window (or RequestClose was called); never set in the browser.
    bool CloseRequested() const;
    void RequestClose();

    /// Presents the frame, then waits as needed for the target frame rate.
    void SwapBuffers();
    void SetVsync(bool on);  ///< the browser always follows the display
    /// Frames per second to aim for; 0 = no limit beyond vsync.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const;  ///< 0 = no limit
    /// Seconds between the last two SwapBuffers calls.
    float LastFrameSeconds() const;

    /// Writes the current back buffer as a PNG (call after drawing, before SwapBuffers).
    [[nodiscard]] bool SaveScreenshot(const std::string& pngPath) const;

    /// Called when the browser takes the GL context away and when it gives it back (with the
    /// context current again). Never called on the desktop.
    void SetContextCallbacks(std::function<void()> lost, std::function<void()> restored);
    bool IsContextLost() const;  ///< skip drawing while true

    /// Runs `frame` until it returns false: a plain loop on the desktop, the browser's
    /// animation frames on the web (where this returns at once).
    static void RunLoop(std::function<bool()> frame);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::window
