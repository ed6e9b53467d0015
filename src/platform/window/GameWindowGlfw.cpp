// Desktop backend of GameWindow: GLFW, OpenGL ES 3.0 over EGL.
#ifndef __EMSCRIPTEN__

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/log/Log.h"
#include "platform/render/GlApi.h"
#include "platform/window/GameWindow.h"
#include "platform/window/TouchTracker.h"
#include "platform/window/WindowScreenshot.h"

namespace engine::window {
namespace {

using Clock = std::chrono::steady_clock;

// Gives the index of a key in the keysDown and keysWentDown arrays, or -1 for a key the game does
// not use.
int MapKey(int glfwKey) {
    switch (glfwKey) {
        case GLFW_KEY_W:
            return static_cast<int>(Key::W);
        case GLFW_KEY_A:
            return static_cast<int>(Key::A);
        case GLFW_KEY_S:
            return static_cast<int>(Key::S);
        case GLFW_KEY_D:
            return static_cast<int>(Key::D);
        case GLFW_KEY_UP:
            return static_cast<int>(Key::Up);
        case GLFW_KEY_DOWN:
            return static_cast<int>(Key::Down);
        case GLFW_KEY_LEFT:
            return static_cast<int>(Key::Left);
        case GLFW_KEY_RIGHT:
            return static_cast<int>(Key::Right);
        case GLFW_KEY_E:
            return static_cast<int>(Key::E);
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return static_cast<int>(Key::Enter);
        case GLFW_KEY_SPACE:
            return static_cast<int>(Key::Space);
        case GLFW_KEY_ESCAPE:
            return static_cast<int>(Key::Escape);
        default:
            return -1;
    }
}

// Goes up before a window is created and down when one is destroyed or its creation fails; Close
// and a failed Open shut GLFW down when it reaches 0.
int glfwUsers = 0;  // glfwInit/glfwTerminate pairs across windows

}  // namespace

// The window's state. GLFW's callbacks write the live fields (keys, cursor, buttons, touches)
// during glfwPollEvents, and PollEvents then copies them into `input`, so what the game reads
// stays the same for the whole frame.
struct GameWindow::Impl {
    WindowSettings settings{};
    GLFWwindow* window = nullptr;
    WindowInput input;
    TouchTracker touches;
    std::array<bool, kKeyCount> keysDown{};
    // Set by a press and not cleared by the release, so a tap that starts and ends between two
    // polls is still seen.
    std::array<bool, kKeyCount> keysWentDown{};
    glm::vec2 cursor{0.f};  // framebuffer pixels
    glm::vec2 cursorAtLastPoll{0.f};
    bool leftDown = false;
    bool rightDown = false;
    bool closeRequested = false;
    int targetFrameRate = 0;
    Clock::time_point lastSwap{};
    // When the next frame may start; used only with a target frame rate.
    Clock::time_point nextDeadline{};
    float lastFrameSeconds = 0.f;

    // GLFW reports the cursor in window units, which differ from pixels on high-density displays.
    // With a 1280-wide window and a 2560-wide framebuffer, x = 100 becomes 200. The y axis is
    // scaled but not flipped. The lower bound of 1 avoids dividing by zero when the window has no
    // size.
    glm::vec2 ToFramebuffer(double x, double y) const {
        int ww = 1, wh = 1, fw = 1, fh = 1;
        glfwGetWindowSize(window, &ww, &wh);
        glfwGetFramebufferSize(window, &fw, &fh);
        return {static_cast<float>(x) * fw / std::max(ww, 1),
                static_cast<float>(y) * fh / std::max(wh, 1)};
    }

    // Valid because Open stores the pointer before it installs the callbacks, and the Impl stays
    // at one heap address for the life of the GameWindow.
    static Impl& From(GLFWwindow* w) { return *static_cast<Impl*>(glfwGetWindowUserPointer(w)); }

    static void OnKey(GLFWwindow* w, int key, int, int action, int) {
        Impl& self = From(w);
        int k = MapKey(key);
        // An unmapped key would index the arrays at -1. A repeat is not GLFW_PRESS, so letting it
        // through would mark a held key as released.
        if (k < 0 || action == GLFW_REPEAT) return;
        self.keysDown[k] = action == GLFW_PRESS;
        if (action == GLFW_PRESS) self.keysWentDown[k] = true;
    }
    static void OnCursor(GLFWwindow* w, double x, double y) {
        Impl& self = From(w);
        self.cursor = self.ToFramebuffer(x, y);
        // The left mouse button acts as finger 0, so the cursor moves a touch only while that
        // button is down.
        if (self.leftDown) self.touches.Move(0, self.cursor);
    }
    static void OnButton(GLFWwindow* w, int button, int action, int) {
        Impl& self = From(w);
        if (button == GLFW_MOUSE_BUTTON_LEFT) {
            self.leftDown = action == GLFW_PRESS;
            if (self.leftDown) {
                self.touches.Down(0, self.cursor);
            } else {
                self.touches.Up(0, self.cursor);
            }
        } else if (button == GLFW_MOUSE_BUTTON_RIGHT) {
            self.rightDown = action == GLFW_PRESS;
        }
    }
    // Losing focus lets go of everything, so no key or button stays held while another window has
    // the input. Touches are cancelled rather than lifted, because a lift over a button would
    // click it. keysWentDown is kept, so a press from the same poll still counts.
    static void OnFocus(GLFWwindow* w, int focused) {
        if (focused) return;
        Impl& self = From(w);
        self.touches.CancelAll();
        self.leftDown = self.rightDown = false;
        self.keysDown = {};
    }
    // Only raises the flag; the window stays open until Close, so the frame loop can finish its
    // work first.
    static void OnClose(GLFWwindow* w) { From(w).closeRequested = true; }

    // Takes the first joystick that GLFW has a gamepad mapping for and ignores the others.
    // Clearing the state first makes an unplugged pad read as disconnected.
    void ReadGamepad() {
        input.gamepad = {};
        for (int j = GLFW_JOYSTICK_1; j <= GLFW_JOYSTICK_LAST; ++j) {
            GLFWgamepadstate state;
            if (glfwJoystickIsGamepad(j) && glfwGetGamepadState(j, &state)) {
                input.gamepad.connected = true;
                for (int a = 0; a < 6; ++a)
                    input.gamepad.axes[a] = state.axes[a];
                for (int b = 0; b < 15; ++b)
                    input.gamepad.buttons[b] = state.buttons[b] == GLFW_PRESS;
                return;
            }
        }
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() {
    Close();
}

// Starts GLFW if needed, creates the window, makes its context current and only then installs
// callbacks and reads GL strings. On failure no window is left and the user count is back in
// balance.
bool GameWindow::Open(const WindowSettings& settings) {
    Impl& m = *impl_;
    if (m.window) {
        // Opened again (other settings): GLFW stays up, since starting it and its display
        // connection afresh costs more than the window itself.
        glfwDestroyWindow(m.window);
        m.window = nullptr;
        --glfwUsers;
    }
    m.settings = settings;
    // After a reopen the count can be 0 with GLFW still running; glfwInit then returns true at
    // once. The error callback may be set before glfwInit, so a failed start is logged too.
    if (glfwUsers == 0) {
        glfwSetErrorCallback([](int code, const char* text) {
            log::Warning("GLFW error " + std::to_string(code) + ": " + text);
        });
        if (!glfwInit()) {
            log::Error("Window: GLFW cannot start (no display?)");
            return false;
        }
    }
    ++glfwUsers;
    // Hints persist between window creations, so those of an earlier window are cleared first.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_RESIZABLE, settings.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, std::max(settings.msaaSamples, 0));
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    const int width = settings.width > 0 ? settings.width : 1280;
    const int height = settings.height > 0 ? settings.height : 720;
    m.window = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
    if (!m.window && settings.msaaSamples > 0) {
        glfwWindowHint(GLFW_SAMPLES, 0);  // some drivers refuse multisampling: try without
        m.window = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
    }
    if (!m.window) {
        log::Error("Window: cannot create an OpenGL ES 3.0 window");
        // Undoes the increment made above for the window that was not created.
        if (--glfwUsers == 0) glfwTerminate();
        return false;
    }
    glfwSetWindowUserPointer(m.window, &m);
    // glfwSwapInterval and glGetString below both need a current context.
    glfwMakeContextCurrent(m.window);
    glfwSetKeyCallback(m.window, &Impl::OnKey);
    glfwSetCursorPosCallback(m.window, &Impl::OnCursor);
    glfwSetMouseButtonCallback(m.window, &Impl::OnButton);
    glfwSetWindowFocusCallback(m.window, &Impl::OnFocus);
    glfwSetWindowCloseCallback(m.window, &Impl::OnClose);
    glfwSwapInterval(settings.vsync ? 1 : 0);
    m.targetFrameRate = std::max(settings.targetFrameRate, 0);
    m.closeRequested = false;
    double cx = 0, cy = 0;
    glfwGetCursorPos(m.window, &cx, &cy);
    // Both positions start at the real cursor, so the first mouseDelta is not a jump from the
    // corner.
    m.cursor = m.cursorAtLastPoll = m.ToFramebuffer(cx, cy);
    m.lastSwap = m.nextDeadline = Clock::now();
    log::Info(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Does nothing when no window is open, so the destructor can follow an explicit Close.
void GameWindow::Close() {
    Impl& m = *impl_;
    if (!m.window) return;
    glfwDestroyWindow(m.window);
    m.window = nullptr;
    if (--glfwUsers == 0) glfwTerminate();
}

bool GameWindow::IsOpen() const {
    return impl_->window != nullptr;
}

// The order matters: the presses of the last frame are cleared, glfwPollEvents runs the callbacks
// that fill the live fields, and then the snapshot is taken. Clearing after polling would lose
// every new press.
void GameWindow::PollEvents() {
    Impl& m = *impl_;
    if (!m.window) return;
    m.keysWentDown = {};
    glfwPollEvents();
    m.input.keysHeld = m.keysDown;
    m.input.keysPressed = m.keysWentDown;
    // A key pressed and released within one frame still counts as held for that frame.
    for (int k = 0; k < kKeyCount; ++k)
        m.input.keysHeld[k] = m.input.keysHeld[k] || m.keysWentDown[k];
    m.touches.Collect(m.input.touches);
    m.input.rightMouseHeld = m.rightDown;
    m.input.mousePosition = m.cursor;
    // Movement over the whole frame, however many cursor events arrived: from (100, 50) to (130,
    // 45) gives (30, -5).
    m.input.mouseDelta = m.cursor - m.cursorAtLastPoll;
    m.cursorAtLastPoll = m.cursor;
    m.ReadGamepad();
}

const WindowInput& GameWindow::Input() const {
    return impl_->input;
}

glm::ivec2 GameWindow::FramebufferSize() const {
    glm::ivec2 size{0, 0};
    // Without a window the size stays 0 by 0.
    if (impl_->window) glfwGetFramebufferSize(impl_->window, &size.x, &size.y);
    return size;
}

float GameWindow::PixelRatio() const {
    if (!impl_->window) return 1.f;
    int ww = 1, wh = 1, fw = 1, fh = 1;
    glfwGetWindowSize(impl_->window, &ww, &wh);
    glfwGetFramebufferSize(impl_->window, &fw, &fh);
    return ww > 0 ? static_cast<float>(fw) / static_cast<float>(ww) : 1.f;
}

bool GameWindow::CloseRequested() const {
    return impl_->closeRequested;
}
void GameWindow::RequestClose() {
    impl_->closeRequested = true;
}

// Presents the frame, then sleeps until its deadline. Deadlines advance by a fixed period from the
// previous one, not from the time of waking, so small oversleeps do not add up.
void GameWindow::SwapBuffers() {
    Impl& m = *impl_;
    if (!m.window) return;
    glfwSwapBuffers(m.window);
    if (m.targetFrameRate > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / m.targetFrameRate));
        m.nextDeadline += period;
        const auto now = Clock::now();
        // At 30 frames per second the period is about 33 ms. A frame 20 ms late keeps its
        // deadline, and the next one may catch up; a frame 40 ms late restarts the schedule from
        // now.
        if (m.nextDeadline < now - period) m.nextDeadline = now;  // fell behind: do not race
        std::this_thread::sleep_until(m.nextDeadline);
    }
    // Read again after the sleep, so the measured frame time includes the wait.
    const auto now = Clock::now();
    m.lastFrameSeconds = std::chrono::duration<float>(now - m.lastSwap).count();
    m.lastSwap = now;
}

// Acts on the context that is current on the calling thread. A later Open replaces this choice
// with the one in its settings.
void GameWindow::SetVsync(bool on) {
    impl_->settings.vsync = on;
    if (impl_->window) glfwSwapInterval(on ? 1 : 0);
}

void GameWindow::SetTargetFrameRate(int framesPerSecond) {
    impl_->targetFrameRate = std::max(framesPerSecond, 0);
    // Restarts the schedule, so a deadline from the old rate does not delay or hurry the next
    // frame.
    impl_->nextDeadline = Clock::now();
}

int GameWindow::TargetFrameRate() const {
    return impl_->targetFrameRate;
}
float GameWindow::LastFrameSeconds() const {
    return impl_->lastFrameSeconds;
}

bool GameWindow::SaveScreenshot(const std::string& pngPath) const {
    if (!impl_->window) return false;
    return WriteFramebufferPng(pngPath, FramebufferSize());
}

void GameWindow::SetContextCallbacks(std::function<void()>, std::function<void()>) {}
bool GameWindow::IsContextLost() const {
    return false;
}

// Blocks until `frame` returns false. It does not look at CloseRequested itself, so the frame
// function has to.
void GameWindow::RunLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

}  // namespace engine::window

#endif  // !__EMSCRIPTEN__
