#pragma once
// The game in a window, one frame at a time: the engine with its scenes, the window and the
// renderer, the sound, the player's input, and (for tests and demos) a scenario script and the
// autoplay bot. The desktop front runs it in a loop; the web front lets the browser call it.
//
//   game::GameFront front;
//   game::FrontSettings settings;
//   settings.game.scene = "Sandbox";
//   if (std::string error = front.Start(std::move(settings)); !error.empty()) ...
//   while (front.Frame(0.f)) {}                  // real frame times
//   front.Frame(1.f / 30.f, "shot.png");        // a fixed frame, saved as a PNG

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessOptions.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/DesktopWindow.h"

namespace engine {
class Engine;
class PrefsStorage;
}  // namespace engine
namespace engine::audio {
class AudioDevice;
class SceneAudio;
}  // namespace engine::audio

namespace game {

class ScriptDriver;

/// Everything a front decides before the game starts.
struct FrontSettings {
    /// Scene, prefs seeds, offline, script, autoplay and assets, as the headless runner takes
    /// them; the size is the window's.
    HeadlessOptions game;
    /// Where the prefs live; in memory only when empty.
    std::unique_ptr<engine::PrefsStorage> prefsStorage;
    /// The window; msaaSamples -1 asks for 4 samples on a graphics card and none on a software
    /// rasteriser (where they cost a third of the frame).
    engine::window::WindowSettings window;
    bool audio = true;    ///< false: silent (the play state is still kept)
    bool shadows = true;  ///< off is cheaper on software rasterisers
    /// "full", "simple" (light per vertex, no shadows) or "auto": simple on software rasterisers.
    std::string shading = "auto";
    int shadowMapSize = 1024;
};

class GameFront {
public:
    GameFront();
    ~GameFront();
    GameFront(const GameFront&) = delete;
    GameFront& operator=(const GameFront&) = delete;

    /// Opens the window, starts the engine and loads the first scene. Returns "" or the error;
    /// ExitStatus() then says 1 (no window or GL) or 2 (bad arguments, script or scene data).
    std::string Start(FrontSettings settings);
    int ExitStatus() const { return exitStatus_; }

    /// Runs one frame of `seconds` (0: the real time since the last frame) and presents it,
    /// first saving it to `screenshotPath` if one is given. False when the game should stop:
    /// the window was closed or an error ended it (see Error()).
    bool Frame(float seconds, const std::string& screenshotPath = {});
    const std::string& Error() const { return error_; }

    /// Applies one scenario line (the script format of docs/headless.md) now.
    std::string ApplyScriptLine(const std::string& jsonLine);
    /// The state as the headless trace's final "state" line shows it.
    nlohmann::ordered_json State();

    engine::Engine& Engine();
    engine::window::DesktopWindow& Window() { return window_; }
    const engine::render::RenderStats& RenderStats() const { return renderer_.Stats(); }
    long FrameCount() const { return frames_; }
    /// Draw items of the last frame over all passes.
    int SceneItems() const { return sceneItems_; }
    /// Times the GL context came back after the browser took it.
    int ContextRestores() const { return contextRestores_; }
    /// The sound device (opened after the first frame) and the bridge that plays the scenes'
    /// sources on it (null until then).
    engine::audio::AudioDevice& Sound();
    const engine::audio::SceneAudio* SceneSound() const;
    /// True while a source of the scenes plays the clip `name` audibly or silently.
    bool IsClipPlaying(const std::string& name);

    struct Parts;

private:
    void RenderPhase();
    void StartAudio();
    void ApplyDueSteps(double now);

    engine::window::DesktopWindow window_;
    engine::render::GlRenderer renderer_;
    std::unique_ptr<Parts> parts_;
    FrontSettings settings_;
    std::string error_;
    int exitStatus_ = 0;
    long frames_ = 0;
    double scriptClock_ = 0.0;
    std::size_t nextStep_ = 0;
    int sceneItems_ = 0;
    int contextRestores_ = 0;
};

}  // namespace game
