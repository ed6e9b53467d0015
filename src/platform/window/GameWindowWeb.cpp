// Browser backend of GameWindow: the page's canvas, a WebGL 2 context and html5 events
// (several fingers at once), run by the browser's animation frames.
#ifdef __EMSCRIPTEN__

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/log/Log.h"
#include "platform/render/GlApi.h"
#include "platform/window/GameWindow.h"
#include "platform/window/TouchTracker.h"
#include "platform/window/WindowScreenshot.h"

namespace engine::window {
namespace {

// Browser events arrive between animation frames and only change raw state in Impl; PollEvents
// then turns that state into one WindowInput snapshot. Open creates the context and gives the
// handlers a pointer to Impl, so Close has to unhook them before Impl goes away. RunLoop stores
// the frame function and returns at once; from then on the browser calls it through LoopTrampoline
// until it returns false. PollEvents also resizes the canvas, so it belongs before a frame's
// drawing, with SwapBuffers after it to measure the frame time.
int MapKey(const char* code) {
    struct Entry {
        const char* code;
        Key key;
    };
    // These codes name physical key positions, not letters: "KeyW" is the same key on a French
    // keyboard, where it types Z. Both Enter keys map to one Key.
    static constexpr Entry kKeys[] = {
        {"KeyW", Key::W},
        {"KeyA", Key::A},
        {"KeyS", Key::S},
        {"KeyD", Key::D},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"KeyE", Key::E},
        {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},
        {"Space", Key::Space},
        {"Escape", Key::Escape},
    };
    for (const Entry& e : kKeys) {
        if (std::strcmp(code, e.code) == 0) return static_cast<int>(e.key);
    }
    return -1;
}

// The main loop takes a plain function pointer that cannot carry a capture, so the frame function
// lives in this static, where LoopTrampoline can reach it.
std::function<bool()>& LoopFunction() {
    static std::function<bool()> frame;
    return frame;
}

bool loopRunning = false;
int loopTargetFrameRate = 0;

// Runs one frame. A false result cancels the loop and clears loopRunning, so that later timing
// changes are held back until RunLoop starts it again.
void LoopTrampoline() {
    if (!LoopFunction()()) {
        emscripten_cancel_main_loop();
        loopRunning = false;
    }
}

// Animation frames come at the display rate (usually 60): skip frames to get near the target.
void ApplyLoopTiming() {
    // Timing can only be set on an existing main loop; RunLoop applies the stored rate once there
    // is one.
    if (!loopRunning) return;
    const int fps = loopTargetFrameRate;
    // The interval counts display frames per call: a target of 30 gives 60 / 30 = 2, and 24 gives
    // 2.5, rounded to 3. A target of 144 rounds to 0 and is raised to 1; 0 means no limit and also
    // gives 1.
    const int interval = fps > 0 ? std::max(1, static_cast<int>(std::lround(60.0 / fps))) : 1;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

}  // namespace

// State shared by the event handlers, which write it whenever the browser calls them, and the
// GameWindow methods, which read it during a frame. The handlers keep its address, so it must not
// move while the window is open.
struct GameWindow::Impl {
    WindowSettings settings{};
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    WindowInput input;
    TouchTracker touches;
    std::array<bool, kKeyCount> keysDown{};
    // Collects presses between polls, so a key tapped and released within one frame still reaches
    // the game.
    std::array<bool, kKeyCount> keysWentDown{};
    glm::vec2 cursor{0.f};
    glm::vec2 cursorAtLastPoll{0.f};
    bool leftDown = false, rightDown = false;
    bool closeRequested = false;
    bool contextLost = false;
    std::function<void()> onLost, onRestored;
    glm::ivec2 framebuffer{0, 0};
    glm::vec2 cssSize{1.f, 1.f};
    float pixelRatio = 1.f;
    int targetFrameRate = 0;
    double lastSwapMs = 0.0;
    float lastFrameSeconds = 0.f;
    long frames = 0;
    // Browser touch identifiers can be large; the game sees small finger numbers.
    std::array<long, 10> fingerIds{};
    // A separate flag is needed because 0 is a valid browser identifier and cannot mark a free
    // slot.
    std::array<bool, 10> fingerUsed{};

    const char* Canvas() const { return settings.canvasSelector.c_str(); }

    // Scales CSS pixels to framebuffer pixels: on a canvas 400 CSS pixels wide with a framebuffer
    // of 800, x = 100 becomes 200. The lower bound of 1 prevents a division by zero.
    glm::vec2 ToFramebuffer(long cssX, long cssY) const {
        return {static_cast<float>(cssX) * framebuffer.x / std::max(cssSize.x, 1.f),
                static_cast<float>(cssY) * framebuffer.y / std::max(cssSize.y, 1.f)};
    }

    // Finds the slot of a browser touch, or takes the lowest free one when `create` is set.
    // Returns -1 for an unknown touch, or for a new one when all ten slots are in use.
    int Finger(long identifier, bool create) {
        for (int i = 0; i < 10; ++i) {
            if (fingerUsed[i] && fingerIds[i] == identifier) return i;
        }
        if (!create) return -1;
        for (int i = 0; i < 10; ++i) {
            if (!fingerUsed[i]) {
                fingerUsed[i] = true;
                fingerIds[i] = identifier;
                return i;
            }
        }
        return -1;
    }

    // Matches the canvas's drawing size to its size on the page. At 390 x 844 CSS pixels, a device
    // ratio of 3 capped to 2 gives 780 x 1688. A hidden canvas of size 0 still gets at least one
    // pixel each way.
    void UpdateCanvasSize() {
        double w = 0, h = 0;
        emscripten_get_element_css_size(Canvas(), &w, &h);
        cssSize = {static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0))};
        pixelRatio = static_cast<float>(emscripten_get_device_pixel_ratio());
        if (settings.maxPixelRatio > 0.f) pixelRatio = std::min(pixelRatio, settings.maxPixelRatio);
        const int fw = std::max(1, static_cast<int>(std::lround(cssSize.x * pixelRatio)));
        const int fh = std::max(1, static_cast<int>(std::lround(cssSize.y * pixelRatio)));
        int cw = 0, ch = 0;
        emscripten_get_canvas_element_size(Canvas(), &cw, &ch);
        // Setting a canvas size clears its contents even when the size is the same, so this is
        // done only on a real change.
        if (cw != fw || ch != fh) emscripten_set_canvas_element_size(Canvas(), fw, fh);
        framebuffer = {fw, fh};
    }

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        int k = MapKey(e->code);
        if (k < 0) return EM_FALSE;  // leave other keys to the browser
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
            // Auto-repeat keeps the key held but must not count as a new press.
            if (!e->repeat) self.keysWentDown[k] = true;
            self.keysDown[k] = true;
        } else {
            self.keysDown[k] = false;
        }
        return EM_TRUE;
    }
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        self.cursor = self.ToFramebuffer(e->targetX, e->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
            const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
            if (e->button == 0) {
                self.leftDown = down;
                if (down) {
                    self.touches.Down(0, self.cursor);
                } else {
                    self.touches.Up(0, self.cursor);
                }
            } else if (e->button == 2) {
                self.rightDown = down;
            }
        } else if (self.leftDown) {
            self.touches.Move(0, self.cursor);
        }
        return EM_TRUE;
    }
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that did not cause this event; handling those would, for
            // example, end every touch when one finger lifts.
            if (!t.isChanged) continue;
            const glm::vec2 p = self.ToFramebuffer(t.targetX, t.targetY);
            const bool starts = type == EMSCRIPTEN_EVENT_TOUCHSTART;
            // Only a start may claim a slot, so moves and ends of a finger that was never accepted
            // are dropped below.
            const int finger = self.Finger(t.identifier, starts);
            if (finger < 0) continue;
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART:
                    self.touches.Down(finger, p);
                    break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE:
                    self.touches.Move(finger, p);
                    break;
                case EMSCRIPTEN_EVENT_TOUCHEND:
                    self.touches.Up(finger, p);
                    // The slot is freed after Up has used its number. A new touch may take it in
                    // the same frame, because the tracker keeps the ended record apart until it is
                    // reported.
                    self.fingerUsed[finger] = false;
                    break;
                default:
                    self.touches.Cancel(finger);
                    self.fingerUsed[finger] = false;
                    break;
            }
        }
        return EM_TRUE;  // no scrolling, zooming or emulated mouse events
    }
    // Key and button releases may go to another window once focus is lost, so everything held is
    // let go here to keep it from sticking. Presses already in keysWentDown stay and are reported
    // by the next poll.
    static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        self.touches.CancelAll();
        self.fingerUsed = {};
        self.keysDown = {};
        self.leftDown = self.rightDown = false;
        return EM_FALSE;
    }
    static EM_BOOL OnContextLost(int, const void*, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        self.contextLost = true;
        log::Warning("Window: the WebGL context was lost; waiting for it to come back");
        if (self.onLost) self.onLost();
        return EM_TRUE;  // preventDefault: ask the browser to restore it
    }
    static EM_BOOL OnContextRestored(int, const void*, void* user) {
        Impl& self = *static_cast<Impl*>(user);
        // The context is made current and the flag cleared before the callback, so that onRestored
        // can create its GL objects again and sees IsContextLost as false.
        emscripten_webgl_make_context_current(self.context);
        self.contextLost = false;
        if (self.onRestored) self.onRestored();
        return EM_TRUE;
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() {
    Close();
}

// Returns false when no context can be created, leaving the window closed with no handlers
// registered. On success the context is current and the framebuffer size is known before the first
// poll.
bool GameWindow::Open(const WindowSettings& settings) {
    Impl& m = *impl_;
    m.settings = settings;
    if (m.settings.canvasSelector.empty()) m.settings.canvasSelector = "#canvas";
    EmscriptenWebGLContextAttributes attrs;
    // Fills in every default, so it has to come before the fields set below.
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    // WebGL takes only on or off here: any positive sample count asks for antialiasing, and the
    // browser picks the number of samples.
    attrs.antialias = settings.msaaSamples > 0 ? EM_TRUE : EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    attrs.preserveDrawingBuffer = EM_FALSE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // The renderer needs no extension; turning each one on costs a round trip to the GPU side.
    attrs.enableExtensionsByDefault = EM_FALSE;
    m.context = emscripten_webgl_create_context(m.Canvas(), &attrs);
    if (m.context <= 0) {
        log::Error("Window: this browser gives no WebGL 2 context");
        // Failure may be a negative code, while IsOpen and Close take anything other than 0 for a
        // live context.
        m.context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(m.context);
    const char* canvas = m.Canvas();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, EM_TRUE, &Impl::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, EM_TRUE, &Impl::OnKey);
    emscripten_set_mousedown_callback(canvas, &m, EM_TRUE, &Impl::OnMouse);
    // Listens on the whole page, so a button released outside the canvas still ends the drag.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, EM_TRUE, &Impl::OnMouse);
    emscripten_set_mousemove_callback(canvas, &m, EM_TRUE, &Impl::OnMouse);
    emscripten_set_touchstart_callback(canvas, &m, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchmove_callback(canvas, &m, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchend_callback(canvas, &m, EM_TRUE, &Impl::OnTouch);
    emscripten_set_touchcancel_callback(canvas, &m, EM_TRUE, &Impl::OnTouch);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &m, EM_TRUE, &Impl::OnBlur);
    emscripten_set_webglcontextlost_callback(canvas, &m, EM_TRUE, &Impl::OnContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, &m, EM_TRUE, &Impl::OnContextRestored);
    m.targetFrameRate = std::max(settings.targetFrameRate, 0);
    loopTargetFrameRate = m.targetFrameRate;
    m.UpdateCanvasSize();
    // The first LastFrameSeconds is measured from here, as there is no earlier swap.
    m.lastSwapMs = emscripten_get_now();
    log::Info(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// Can be called repeatedly, and the destructor does so too: without a context it does nothing. The
// listeners go first, so none can run on a destroyed context.
void GameWindow::Close() {
    Impl& m = *impl_;
    if (!m.context) return;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(m.context);
    m.context = 0;
}

bool GameWindow::IsOpen() const {
    return impl_->context != 0;
}

// Publishes what the handlers gathered and starts a new collection. Each call consumes the presses
// and touch phases, so a second call in the same frame would lose them for later readers.
void GameWindow::PollEvents() {
    Impl& m = *impl_;
    m.UpdateCanvasSize();
    // A key counts as held if it is down now or went down since the last poll, so a press is never
    // reported without being held in that frame.
    m.input.keysHeld = m.keysDown;
    for (int k = 0; k < kKeyCount; ++k)
        m.input.keysHeld[k] = m.input.keysHeld[k] || m.keysWentDown[k];
    m.input.keysPressed = m.keysWentDown;
    m.keysWentDown = {};
    m.touches.Collect(m.input.touches);
    m.input.rightMouseHeld = m.rightDown;
    m.input.mousePosition = m.cursor;
    m.input.mouseDelta = m.cursor - m.cursorAtLastPoll;
    m.cursorAtLastPoll = m.cursor;

    // Starting from an empty state makes an unplugged gamepad read as disconnected with nothing
    // pressed.
    m.input.gamepad = {};
    // The browser's gamepad state is a snapshot; it must be sampled before the status calls below
    // can read current values.
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int i = 0; i < count; ++i) {
            EmscriptenGamepadEvent g;
            if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected)
                continue;
            // Other mappings have no fixed button order, so the table below would not fit them.
            // The first standard gamepad is used and the search stops there.
            if (std::strcmp(g.mapping, "standard") != 0) continue;
            GamepadState& s = m.input.gamepad;
            s.connected = true;
            for (int a = 0; a < 4 && a < g.numAxes; ++a)
                s.axes[a] = static_cast<float>(g.axis[a]);
            // Triggers arrive as buttons 6 and 7 with values from 0 to 1 and are stretched to the
            // axis range: 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
            if (g.numButtons > 7) {
                s.axes[4] = static_cast<float>(g.analogButton[6] * 2.0 - 1.0);
                s.axes[5] = static_cast<float>(g.analogButton[7] * 2.0 - 1.0);
            }
            // The browser's standard layout, reordered to ours.
            static constexpr int kOrder[15] = {0, 1, 2, 3, 4, 5, 8, 9, 16, 10, 11, 12, 15, 13, 14};
            // For example, our button 8 (Guide) reads browser button 16. A gamepad reporting only
            // 16 buttons has no index 16, so Guide stays false.
            for (int b = 0; b < 15; ++b)
                s.buttons[b] = kOrder[b] < g.numButtons && g.digitalButton[kOrder[b]];
            break;
        }
    }
}

const WindowInput& GameWindow::Input() const {
    return impl_->input;
}
glm::ivec2 GameWindow::FramebufferSize() const {
    return impl_->framebuffer;
}
float GameWindow::PixelRatio() const {
    return impl_->pixelRatio;
}
bool GameWindow::CloseRequested() const {
    return impl_->closeRequested;
}
// Only raises a flag; the loop runs on until the frame function returns false.
void GameWindow::RequestClose() {
    impl_->closeRequested = true;
}

void GameWindow::SwapBuffers() {
    Impl& m = *impl_;
    // The browser shows the canvas when the frame callback returns; tell the page about the
    // first frame so it can take the loading screen away.
    if (m.frames++ == 0) {
        // JavaScript inside: clang-format would split operators such as !==.
        // clang-format off
        EM_ASM({ if (Module['onFirstFrame']) Module['onFirstFrame'](); });
        // clang-format on
    }
    const double now = emscripten_get_now();
    m.lastFrameSeconds = static_cast<float>((now - m.lastSwapMs) / 1000.0);
    m.lastSwapMs = now;
}

void GameWindow::SetVsync(bool on) {
    impl_->settings.vsync = on;
}

// Works before or during the loop. Negative rates become 0, which means every animation frame.
void GameWindow::SetTargetFrameRate(int framesPerSecond) {
    impl_->targetFrameRate = std::max(framesPerSecond, 0);
    loopTargetFrameRate = impl_->targetFrameRate;
    ApplyLoopTiming();
}

int GameWindow::TargetFrameRate() const {
    return impl_->targetFrameRate;
}
float GameWindow::LastFrameSeconds() const {
    return impl_->lastFrameSeconds;
}

// Call it after drawing and before the frame function returns: the context does not preserve its
// drawing buffer, so the pixels may be gone once the browser has shown them.
bool GameWindow::SaveScreenshot(const std::string& pngPath) const {
    return WriteFramebufferPng(pngPath, impl_->framebuffer);
}

// Either function may be empty, since the handlers test before calling.
void GameWindow::SetContextCallbacks(std::function<void()> lost, std::function<void()> restored) {
    impl_->onLost = std::move(lost);
    impl_->onRestored = std::move(restored);
}

bool GameWindow::IsContextLost() const {
    return impl_->contextLost;
}

// Returns immediately instead of blocking, so whatever `frame` refers to must outlive the caller's
// scope. `frame` must not be empty, as it is called without a check.
void GameWindow::RunLoop(std::function<bool()> frame) {
    LoopFunction() = std::move(frame);
    emscripten_set_main_loop(&LoopTrampoline, 0, 0);
    // Has to be set before ApplyLoopTiming, which does nothing otherwise.
    loopRunning = true;
    ApplyLoopTiming();
}

}  // namespace engine::window

#endif  // __EMSCRIPTEN__
