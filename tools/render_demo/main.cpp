// Render demo: opens the game window and draws a furnished test room with a mirrored minimap,
// the hint line, a score badge, the movement stick and the action button; plays the music loop
// and a click on taps. Doubles as the smoke test of the presentation backends.
//
//   hl_render_demo                          walk around (WASD/arrows, right mouse to look)
//   hl_render_demo --screenshot out.png --frames 5
//   hl_render_demo --measure 300            prints median frame time and draw calls
//   options: --size 1280x720  --no-audio  --fps 30

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "DemoRoom.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SynthClips.h"
#include "platform/log/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace {

namespace render = engine::render;
namespace window = engine::window;
namespace audio = engine::audio;
using window::Key;

// ParseOptions fills this in before DemoApp::Start reads it. Zero in frames or measure means that
// this limit is off.
struct Options {
    std::string screenshot;
    int frames = 0;   // 0 = run until closed
    int measure = 0;  // frames to time
    int width = 1280, height = 720;
    bool audio = true;
    int fps = 0;
    int msaa = 4;
    int shadowMapSize = 1024;
};

// False for an unknown flag, a missing value or one out of range. Options read before the bad one
// keep their new values, which does no harm as main then stops with the usage text.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index on, so a value is not read again as a flag. Null when the
        // arguments have run out.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--screenshot") {
            const char* v = next();
            if (!v) return false;
            o.screenshot = v;
            // A screenshot needs a last frame. The default applies only when no count was given
            // yet, and a later --frames replaces it, so the two flags work in either order.
            if (o.frames == 0) o.frames = 3;
        } else if (a == "--frames") {
            const char* v = next();
            // atoi gives 0 for text that is not a number, so the range test turns that away too.
            if (!v || (o.frames = std::atoi(v)) <= 0) return false;
        } else if (a == "--measure") {
            const char* v = next();
            if (!v || (o.measure = std::atoi(v)) <= 0) return false;
        } else if (a == "--size") {
            const char* v = next();
            if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 64 ||
                o.height < 64)
                return false;
        } else if (a == "--fps") {
            const char* v = next();
            if (!v || (o.fps = std::atoi(v)) < 0) return false;
        } else if (a == "--msaa") {
            const char* v = next();
            if (!v || (o.msaa = std::atoi(v)) < 0) return false;
        } else if (a == "--shadow-map") {
            const char* v = next();
            if (!v || (o.shadowMapSize = std::atoi(v)) < 0) return false;
        } else if (a == "--no-audio") {
            o.audio = false;
        } else {
            return false;
        }
    }
    return true;
}

// Fonts live in assets/ next to the working directory, or in the source tree.
std::string AssetPath(const std::string& relative) {
    // Tries the working directory first. If no candidate opens, the caller gets back the path it
    // asked for.
    if (std::ifstream(relative).good()) return relative;
#ifdef HL_SOURCE_DIR
    std::string source = std::string(HL_SOURCE_DIR) + "/" + relative;
    if (std::ifstream(source).good()) return source;
#endif
    return relative;
}

// Start runs once, then Frame repeatedly. HandleInput changes the camera, stick and score, and
// BuildFrame turns them into the draw lists of the same frame. Members are destroyed in reverse
// order, so the renderer goes before the window it draws in; keep window declared first.
struct DemoApp {
    Options options;
    window::GameWindow window;
    render::GlRenderer renderer;
    audio::AudioDevice sound;
    audio::ClipId clickClip{};
    audio::SourceId music{};
    // Until StartAudio sets this, clickClip and music hold no created clip or source, so uses of
    // them test it first.
    bool audioReady = false;

    demo::RoomTextures textures;
    demo::RoomItems room;
    // The copy in main memory that RubDirt edits; the texture is then updated from it as a whole.
    std::vector<unsigned char> dirtPixels;
    static constexpr int kDirtSize = 128;
    render::RenderFrame frame;

    glm::vec3 eye{0.6f, 1.6f, -2.5f};
    float yaw = -8.f;  // degrees, 0 looks along +z
    float pitch = -12.f;
    int score = 120;
    // The touch id that holds each control, or -1 when it is free.
    int stickFinger = -1, lookFinger = -1, actionFinger = -1;
    glm::vec2 stick{0.f};
    long frameCount = 0;
    int restoredCount = 0;
    int fingersDown = 0;  // touches of the last frame that had not ended
    // Milliseconds per timed frame, filled only under --measure.
    std::vector<float> frameMs;
    bool probeRequested = false;
    unsigned char probe[4] = {0, 0, 0, 0};
    // Keeps the text alive whose pointer Status hands out.
    std::string status;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

    static double MillisecondsSince(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t)
            .count();
    }

    bool Start() {
        window::WindowSettings ws;
        ws.width = options.width;
        ws.height = options.height;
        ws.title = "Homelife - render demo";
        ws.targetFrameRate = options.fps;
        // Measuring turns vsync off, otherwise the times would show the display's refresh interval
        // instead of the work done.
        ws.vsync = options.measure == 0;
        ws.msaaSamples = options.msaa;
        // The window comes before the renderer because GL calls need its context.
        if (!window.Open(ws)) return false;
        const auto rendererStart = std::chrono::steady_clock::now();
        render::GlRendererSettings rs;
        rs.regularFontPath = AssetPath("assets/fonts/DejaVuSans.ttf");
        rs.boldFontPath = AssetPath("assets/fonts/DejaVuSans-Bold.ttf");
        rs.shadowMapSize = options.shadowMapSize;
        if (!renderer.Init(rs)) return false;
        // The window's share is the total minus the time since rendererStart: 500 ms in all with
        // 300 ms for the renderer leaves 200 ms.
        engine::log::Info("Render demo: window in " +
                          std::to_string(static_cast<int>(MillisecondsSince(startedAt) -
                                                          MillisecondsSince(rendererStart))) +
                          " ms, renderer in " +
                          std::to_string(static_cast<int>(MillisecondsSince(rendererStart))) +
                          " ms");
        // The callbacks hold this pointer, so the app must stay at one address while the window
        // can call them. Only successful restores are counted.
        window.SetContextCallbacks([this] { renderer.OnContextLost(); },
                                   [this] {
                                       if (renderer.OnContextRestored()) ++restoredCount;
                                   });
        const std::vector<unsigned char> painting = demo::MakePaintingPixels(192, 128);
        textures.painting = renderer.CreateTexture(192, 128, painting);
        dirtPixels = demo::MakeDirtPixels(kDirtSize, kDirtSize);
        textures.dirt = renderer.CreateTexture(kDirtSize, kDirtSize, dirtPixels);
        // Comes after both textures are made, since the room is built with their ids.
        room = demo::BuildRoom(textures);
        return true;
    }

    // Made after the first frame is on screen, so the page shows the room as early as it can.
    void StartAudio() {
        // Set at once, and in silent mode too, so that Frame starts the audio only one time.
        audioReady = true;
        if (!options.audio) {
            // The silent device takes the same calls below, so --no-audio needs no other branches.
            sound.OpenSilent();
        } else {
            sound.Open();
        }
        clickClip = sound.CreateClip(audio::MakeButtonClick());
        music = sound.CreateSource();
        sound.SetClip(music, sound.CreateClip(audio::MakeMusicLoop()));
        sound.SetLoop(music, true);
        sound.SetVolume(music, 0.55f);
        sound.Play(music);
    }

    static bool Inside(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) <= r; }

    // Touch, mouse, keys and gamepad all add to the same yaw, pitch and move values; the limits
    // are applied after the sums. The layout must be the one drawn this frame, or touches would
    // miss the controls on screen.
    void HandleInput(float dt, const demo::ControlsLayout& layout) {
        const window::WindowInput& in = window.Input();
        bool tapped = false;
        fingersDown = static_cast<int>(
            std::count_if(in.touches.begin(), in.touches.end(), [](const window::Touch& t) {
                return t.phase != window::TouchPhase::Ended &&
                       t.phase != window::TouchPhase::Canceled;
            }));
        for (const window::Touch& t : in.touches) {
            if (t.phase == window::TouchPhase::Began) {
                // A new finger takes the first free role in the order stick, action button, look,
                // and keeps it until it ends, even when it slides elsewhere. The stick's catch
                // area is 1.3 times its radius. A second finger there can still become the look
                // finger.
                if (Inside(t.position, layout.stickCenter, layout.stickRadius * 1.3f) &&
                    stickFinger < 0) {
                    stickFinger = t.id;
                } else if (Inside(t.position, layout.actionCenter, layout.actionRadius) &&
                           actionFinger < 0) {
                    actionFinger = t.id;
                    score += 10;
                    tapped = true;
                } else if (lookFinger < 0) {
                    lookFinger = t.id;
                    tapped = true;
                }
            }
            const bool ends =
                t.phase == window::TouchPhase::Ended || t.phase == window::TouchPhase::Canceled;
            if (t.id == stickFinger) {
                // Full deflection is reached at 0.55 of the radius: with a radius of 100 pixels, a
                // finger 27.5 pixels from the centre gives 0.5. A finger that began just above is
                // handled here in the same frame.
                glm::vec2 d = (t.position - layout.stickCenter) / (layout.stickRadius * 0.55f);
                if (glm::length(d) > 1.f) d = glm::normalize(d);
                stick = ends ? glm::vec2(0.f) : d;
                if (ends) stickFinger = -1;
            } else if (t.id == lookFinger) {
                // Turns 0.15 degrees per pixel, so a drag of 100 pixels gives 15 degrees.
                yaw += t.delta.x * 0.15f;
                pitch -= t.delta.y * 0.15f;
                if (ends) lookFinger = -1;
            } else if (t.id == actionFinger && ends) {
                actionFinger = -1;
            }
        }
        // The flag gathers all touches of the frame, so several taps at once play one click.
        if (tapped && audioReady) sound.PlayOneShot(clickClip, 0.8f);
        if (in.rightMouseHeld) {
            yaw += in.mouseDelta.x * 0.2f;
            pitch -= in.mouseDelta.y * 0.2f;
        }
        // Degrees for this frame at 90 per second; multiplying by dt keeps the speed independent
        // of the frame rate.
        const float turn = 90.f * dt;
        if (in.Held(Key::Left)) yaw -= turn;
        if (in.Held(Key::Right)) yaw += turn;
        if (in.gamepad.connected) {
            yaw += in.gamepad.axes[2] * turn * 1.5f;
            pitch -= in.gamepad.axes[3] * turn;
        }
        // Staying off the vertical matters to BuildFrame: its look-at has a fixed up vector and
        // breaks down when the view is parallel to it.
        pitch = std::clamp(pitch, -70.f, 70.f);

        // Screen y grows downwards, so it is flipped to make a push upwards mean forward.
        glm::vec2 move = stick * glm::vec2(1.f, -1.f);
        if (in.Held(Key::W) || in.Held(Key::Up)) move.y += 1.f;
        if (in.Held(Key::S) || in.Held(Key::Down)) move.y -= 1.f;
        if (in.Held(Key::D)) move.x += 1.f;
        if (in.Held(Key::A)) move.x -= 1.f;
        if (in.gamepad.connected) move += glm::vec2(in.gamepad.axes[0], -in.gamepad.axes[1]);
        // Limits the sum of all sources, so W and D together, length 1.41, move no faster than W
        // alone, while a half-pushed stick keeps its half speed. Testing the length also keeps
        // zero out of normalize.
        if (glm::length(move) > 1.f) move = glm::normalize(move);
        const float y = glm::radians(yaw);
        // Built from yaw only, so looking down neither slows the walk nor changes the eye height.
        // Yaw 0 faces +z with +x to the right; yaw 90 faces +x.
        const glm::vec3 forward{std::sin(y), 0.f, std::cos(y)},
            right{std::cos(y), 0.f, -std::sin(y)};
        eye += (forward * move.y + right * move.x) * (2.2f * dt);
        // Keeps the eye 0.3 m off the walls: x within 3.7 and z within 2.7 either way. Furniture
        // does not stop the player.
        eye.x = std::clamp(eye.x, -demo::kRoomHalf.x + 0.3f, demo::kRoomHalf.x - 0.3f);
        eye.z = std::clamp(eye.z, -demo::kRoomHalf.z + 0.3f, demo::kRoomHalf.z - 0.3f);
        if (in.Pressed(Key::Escape)) window.RequestClose();
        if (in.Held(Key::E)) RubMirror();
    }

    void RubMirror() {
        // A little spiral of strokes across the mirror, as a finger would rub it.
        const float t = static_cast<float>(frameCount) * 0.15f;
        // The radius grows with t until t * 0.02 reaches 1, about frame 334 counted from the start
        // of the demo, not from the key press. Both coordinates stay within 0.2 to 0.8.
        glm::vec2 uv{0.5f + 0.3f * std::cos(t) * std::min(1.f, t * 0.02f),
                     0.5f + 0.3f * std::sin(t) * std::min(1.f, t * 0.02f)};
        // Uploads only when some dirt really changed, so rubbing a clean spot costs no texture
        // update.
        if (demo::RubDirt(dirtPixels, kDirtSize, kDirtSize, uv, 0.12f))
            renderer.UpdateTexture(textures.dirt, dirtPixels);
    }

    // Refills the frame member each time. Passes and UI items are appended below, so without
    // clearing them first the old ones would pile up.
    void BuildFrame(glm::ivec2 fb, const demo::ControlsLayout& layout) {
        frame.passes.clear();
        frame.ui.clear();
        frame.light.direction = {0.38f, -0.8f, 0.45f};  // from over the player's left shoulder
        frame.light.color = {1.f, 0.9f, 0.76f};
        frame.light.intensity = 1.25f;
        frame.ambient.sky = {0.68f, 0.65f, 0.62f};
        frame.ambient.ground = {0.58f, 0.46f, 0.36f};
        frame.backgroundColor = {0.1f, 0.08f, 0.07f, 1.f};

        const float y = glm::radians(yaw), p = glm::radians(pitch);
        // A unit vector from yaw and pitch: yaw 0 and pitch -12 give about (0, -0.21, 0.98), ahead
        // and slightly down.
        const glm::vec3 look{std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
        // Finish with this reference before the next emplace_back, since growth of the container
        // may invalidate it.
        render::CameraPass& main = frame.passes.emplace_back();
        main.view = glm::lookAtLH(eye, eye + look, glm::vec3(0, 1, 0));
        main.projection =
            glm::perspectiveLH_NO(glm::radians(62.f), static_cast<float>(fb.x) / fb.y, 0.05f, 40.f);
        main.clearColorValue = {0.85f, 0.8f, 0.72f, 1.f};
        main.items = room.room;
        // Only this pass gets the ceiling; from above it would hide the whole room.
        main.items.insert(main.items.end(), room.ceiling.begin(), room.ceiling.end());

        // Top-down map camera in the corner, mirrored left to right like the game's map.
        render::CameraPass& map = frame.passes.emplace_back();
        map.depth = 1.f;
        map.viewport = layout.mapViewport;
        // The view goes straight down, so +y cannot serve as up; +z is used and points to the top
        // of the map.
        map.view = glm::lookAtLH(glm::vec3(0.f, 12.f, 0.f), glm::vec3(0.f), glm::vec3(0, 0, 1));
        // Half the side of the square map view: 3 m of room depth plus a margin of 0.4, so 3.4.
        const float half = demo::kRoomHalf.z + 0.4f;
        // The flip stands on the right and so acts on view coordinates before the projection.
        // Mirroring also reverses triangle winding, which matters wherever faces are culled.
        map.projection = glm::orthoLH_NO(-half, half, -half, half, 0.1f, 30.f) *
                         glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f));
        map.clearColorValue = {0.2f, 0.17f, 0.15f, 1.f};
        map.receivesShadows = false;
        // The map shows the floor plan and the furniture, not every cup and book.
        map.items.clear();
        for (const render::DrawItem& item : room.room) {
            // Columns 0 and 2 of the matrix carry the x and z scale, so their lengths measure the
            // footprint and ignore height. Scales of 0.3 and 0.3 stay on the map, 0.1 and 0.2 are
            // dropped.
            if (glm::length(glm::vec3(item.world[0])) + glm::length(glm::vec3(item.world[2])) >
                0.5f)
                map.items.push_back(item);
        }
        // Here y is the yaw in radians. The rotation turns local +z into the walking direction,
        // which lets the marker show where the player faces.
        const glm::mat4 marker =
            glm::rotate(glm::translate(glm::mat4(1.f), {eye.x, 2.f, eye.z}), y, glm::vec3(0, 1, 0));
        map.items.push_back({.mesh = render::MeshPrimitive::Sphere,
                             .world = glm::scale(marker, glm::vec3(0.45f, 0.1f, 0.45f)),
                             .color = {0.95f, 0.3f, 0.25f, 1.f},
                             .castsShadow = false});
        // Shifted 0.35 along the marker's local +z, so the bar sticks out of the disc as a
        // pointer.
        map.items.push_back({.mesh = render::MeshPrimitive::Box,
                             .world = glm::scale(glm::translate(marker, {0.f, 0.f, 0.35f}),
                                                 glm::vec3(0.16f, 0.1f, 0.4f)),
                             .color = {0.95f, 0.3f, 0.25f, 1.f},
                             .castsShadow = false});

        demo::ControlsState controls;
        controls.stickOffset = stick;
        controls.actionPressed = actionFinger >= 0;
        controls.score = score;
        controls.hint = "Go to the kitchen and make some toast.";
        demo::AddControlsUi(frame.ui, layout, controls, fb);
    }

    // One frame; false when the demo should stop.
    bool Frame() {
        // Events come first, so that HandleInput sees this frame's input and the drawing already
        // answers to it.
        window.PollEvents();
        const glm::ivec2 fb = window.FramebufferSize();
        // After a long stall a step counts as at most 0.1 s, so the player moves no more than 0.22
        // m at once.
        const float dt = std::clamp(window.LastFrameSeconds(), 0.f, 0.1f);
        const demo::ControlsLayout layout = demo::LayoutControls(fb);
        HandleInput(dt, layout);
        BuildFrame(fb, layout);
        // While the context is lost only the drawing is skipped; input and the frame count go on.
        if (!window.IsContextLost()) renderer.Render(frame, fb);
        ++frameCount;
        // Has to read before SwapBuffers, after which the back buffer's content is undefined. A
        // request made while the context is lost stays pending.
        if (probeRequested && !window.IsContextLost()) {
            glReadPixels(fb.x / 2, fb.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, probe);
            probeRequested = false;
        }
        // The count was raised above, so --frames 5 ends with the fifth frame.
        const bool last = options.frames > 0 && frameCount >= options.frames;
        if (last && !options.screenshot.empty()) {
            // Taken before the swap as well. A failed save ends the process with status 1, so a
            // calling script notices it.
            if (!window.SaveScreenshot(options.screenshot)) std::exit(1);
            std::printf("screenshot %s (%dx%d)\n", options.screenshot.c_str(), fb.x, fb.y);
        }
        window.SwapBuffers();
        if (frameCount == 1) {
            engine::log::Info("Render demo: first frame drawn " +
                              std::to_string(static_cast<int>(MillisecondsSince(startedAt))) +
                              " ms after start");
        }
        // By now the first frame has been swapped to the screen, so the time spent making clips
        // does not delay it.
        if (frameCount == 2 && !audioReady) StartAudio();
        if (options.measure > 0) {
            // The first ten frames are not timed, so --measure 300 ends at frame 310. A smaller
            // --frames stops the run before the report.
            if (frameCount > 10)
                frameMs.push_back(window.LastFrameSeconds() * 1000.f);  // skip warm-up
            if (static_cast<int>(frameMs.size()) >= options.measure) {
                ReportMeasure(fb);
                return false;
            }
        }
        return !last && !window.CloseRequested();
    }

    // Needs at least one timed frame, which Frame ensures by calling it only once the requested
    // number, 1 or more, is there.
    void ReportMeasure(glm::ivec2 fb) {
        std::vector<float> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        // Picks by index without interpolation: of 300 sorted times, entry 150 is the median and
        // entry 270 the p90.
        const float median = sorted[sorted.size() / 2];
        const float p90 = sorted[sorted.size() * 9 / 10];
        const render::RenderStats& s = renderer.Stats();
        int items = 0;
        // Sums the passes of the last built frame, so an item shown in both the room and the map
        // counts twice.
        for (const render::CameraPass& pass : frame.passes)
            items += static_cast<int>(pass.items.size());
        std::printf(
            "frames %zu at %dx%d: median %.2f ms, p90 %.2f ms; draw calls %d; mesh instances %d; "
            "triangles %d; "
            "scene items %d; ui quads %d; render cpu %.2f ms\n",
            frameMs.size(), fb.x, fb.y, median, p90, s.drawCalls, s.instances, s.triangles, items,
            s.uiQuads, s.cpuMilliseconds);
        std::printf("renderer %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }

    // Builds the JSON by hand, which needs no escaping as it holds only numbers and booleans. The
    // pointer is valid until the next call or until the app is destroyed.
    const char* Status() {
        status = "{\"frames\":" + std::to_string(frameCount) +
                 ",\"drawCalls\":" + std::to_string(renderer.Stats().drawCalls) +
                 ",\"contextLost\":" + (window.IsContextLost() ? "true" : "false") +
                 ",\"restored\":" + std::to_string(restoredCount) +
                 ",\"touches\":" + std::to_string(fingersDown) +
                 ",\"width\":" + std::to_string(window.FramebufferSize().x) +
                 ",\"height\":" + std::to_string(window.FramebufferSize().y) +
                 ",\"pixelRatio\":" + std::to_string(window.PixelRatio()) +
                 ",\"audible\":" + (sound.IsAudible() ? "true" : "false") +
                 ",\"musicPlaying\":" + (audioReady && sound.IsPlaying(music) ? "true" : "false") +
                 ",\"probe\":[" + std::to_string(probe[0]) + "," + std::to_string(probe[1]) + "," +
                 std::to_string(probe[2]) + "]}";
        return status.c_str();
    }
};

// The browser calls frames after main returns, so the app lives on the heap.
std::unique_ptr<DemoApp> app;

}  // namespace

extern "C" {
/// For the page and the browser test: a JSON line with frame count, draw calls, context state.
const char* hl_demo_status() {
    // Answers with an empty object when there is no app, so the page may ask at any time.
    return app ? app->Status() : "{}";
}
/// Reads the centre pixel at the end of the next frame (shown in the status as "probe").
void hl_demo_request_probe() {
    if (app) app->probeRequested = true;
}
}

int main(int argc, char** argv) {
    // Created before the options are read, because they are stored inside it.
    app = std::make_unique<DemoApp>();
    if (!ParseOptions(argc, argv, app->options)) {
        std::fprintf(
            stderr,
            "usage: hl_render_demo [--screenshot FILE] [--frames N] [--measure N] [--size WxH] "
            "[--fps N] [--no-audio]\n");
        return 2;
    }
    if (!app->Start()) {
        engine::log::Error("Render demo: cannot start (see above)");
        return 1;
    }
    // The lambda captures nothing and reaches the app through the global pointer, which must stay
    // set for as long as frames are called.
    window::GameWindow::RunLoop([] { return app->Frame(); });
#ifndef __EMSCRIPTEN__
    // On the desktop the loop is over here, so the window, renderer and sound close before main
    // returns. In the browser the frames still to come need the app, so it is kept.
    app.reset();
#endif
    return 0;
}
