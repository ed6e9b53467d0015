#pragma once
// The game in a window, one display frame at a time: the game session (engine, script, bot),
// the window and the renderer, the sound and the player's input. The game itself always runs
// in fixed frames of 1/30 s, as in the headless runner, so a recording made here replays
// there; the window draws the latest of them as often as the display allows. The desktop
// front runs it in a loop; the web front lets the browser call it.
//
//   game::GameFront front;
//   game::FrontSettings settings;
//   settings.game.scene = "Sandbox";
//   if (std::string error = front.Start(std::move(settings)); !error.empty()) ...
//   while (front.Frame(0.f)) {}                  // game frames as real time passes
//   front.Frame(1.f / 30.f, "shot.png");        // one game frame, saved as a PNG

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/run/HeadlessOptions.h"
#include "platform/net/NetworkRoute.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"

namespace engine {
class Engine;
class PrefsStorage;
}  // namespace engine
namespace game {
class GameSession;
class InputRecorder;
}  // namespace game
namespace engine::audio {
class AudioDevice;
class SceneAudio;
}  // namespace engine::audio

namespace game {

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
    /// Records what the player does as a headless script: into this file when given, else in
    /// memory when `record` is set (the page offers it for download).
    std::string recordPath;
    bool record = false;
    bool greybox = false;  ///< plain colours, no material textures or baked light
    /// The desktop: reachability follows the system's routing tables (read once a second), as
    /// a phone's follows its radios; --offline still wins. Unset: the front says (the page
    /// follows navigator.onLine).
    std::optional<engine::RouteTables> followRoutes;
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

    /// `seconds` > 0: runs one game frame of that length and presents it, first saving it to
    /// `screenshotPath` if one is given. 0: runs as many 1/30 s game frames as real time has
    /// brought (at most a few: a slow machine plays slower rather than jumps) and presents the
    /// last; none may be due yet. False when the game should stop: the window was closed or an
    /// error ended it (see Error()).
    bool Frame(float seconds, const std::string& screenshotPath = {});
    const std::string& Error() const { return error_; }

    /// Applies one scenario line (the script format of docs/headless.md) now.
    std::string ApplyScriptLine(const std::string& jsonLine);
    /// The state as the headless trace's final "state" line shows it.
    nlohmann::ordered_json State();

    engine::Engine& Engine();
    GameSession& Session() { return *session_; }
    /// The recording so far, ending with how long it ran and the state now ("" when not
    /// recording).
    std::string Recording() const;
    /// Ends the recording with how long it ran and the state it reached (see InputRecorder).
    void EndRecording();
    engine::window::GameWindow& Window() { return window_; }
    const engine::render::RenderStats& RenderStats() const { return renderer_.Stats(); }
    /// Game frames run so far.
    long FrameCount() const;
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
    void HearSounds();
    bool GameFrame(float seconds, const engine::window::WindowInput& input, bool draw);
    bool Present(const std::string& screenshotPath);
    std::string Fail(int status, std::string why);

    engine::window::GameWindow window_;
    engine::render::GlRenderer renderer_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<Parts> parts_;
    FrontSettings settings_;
    std::string error_;
    int exitStatus_ = 0;
    long frames_ = 0;    // frames presented
    bool draw_ = false;  // the coming game frame is the one to draw
    double owed_ = 0.0;  // real seconds not yet played
    double lastTick_ = -1.0;
    int sceneItems_ = 0;
    int contextRestores_ = 0;
};

}  // namespace game
