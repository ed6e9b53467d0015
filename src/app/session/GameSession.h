#pragma once
// One game being played, whatever shows it: the engine with its prefs and network, the first
// scene, the scenario script and its driver, the autoplay bot, the notices and the exit status.
// The headless runner, the desktop window and the browser page each own one and differ only in
// how they feed the player's input and present the frames. Services every front shares (ads,
// notifications, the store) belong here, wired once.
//
//   GameSession session;
//   if (!session.Start(options, std::move(storage), {1280.f, 720.f})) ... session.Error()
//   while (session.Frame(GameSession::kFrameSeconds)) {}

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/run/HeadlessOptions.h"
#include "app/run/Script.h"
#include "platform/math/Math.h"

namespace engine {
class Engine;
class PrefsStorage;
}  // namespace engine

namespace game {

class AutoplayBot;
class ChaosPlayer;
class ScriptDriver;

/// The assets folder: the given one, else ./assets, else the one in the source tree.
std::string ResolveAssetsDir(const std::string& given);

class GameSession {
public:
    /// The simulation frame of every front: scripts, the bot and recordings count in these.
    static constexpr float kFrameSeconds = 1.f / 30.f;

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Reads the script, makes the engine (prefs in `storage`, in memory when null), seeds the
    /// prefs (the options', then the script's at t 0) and the network and loads the first scene
    /// (the script's at t 0, else the options', else build position 0). `beforeInit` sees the
    /// engine before it reads the build list (the trace hooks in there). False on failure: see
    /// Error().
    bool Start(const HeadlessOptions& options, std::unique_ptr<engine::PrefsStorage> storage,
               engine::Vec2 screenSize,
               const std::function<void(engine::Engine&)>& beforeInit = {});

    /// One frame of `seconds`: the script lines now due, then `feedInput` (the player's window),
    /// the bot, the driver's gestures and the engine. False once an error ended the game.
    bool Frame(float seconds, const std::function<void()>& feedInput = {});

    /// Applies one scenario line (the script format of docs/headless.md) now.
    std::string ApplyScriptLine(const std::string& jsonLine);

    engine::Engine& Engine() { return *engine_; }
    bool started() const { return engine_ != nullptr; }
    ScriptDriver& Driver() { return *driver_; }
    /// The bot while autoplay is on, else null.
    AutoplayBot* Bot() { return bot_.get(); }
    /// Frames run so far, and the script clock: seconds of frames since the start.
    std::int64_t FrameCount() const { return frames_; }
    double Clock() const;

    /// "" while all is well; else why the game stopped, and the process exit status for it
    /// (2: bad arguments, script or scene data; a front may set others).
    const std::string& Error() const { return error_; }
    int ExitStatus() const { return exitStatus_; }
    void Fail(int status, std::string why);

    /// Hears each change of what the bot is doing.
    std::function<void(const std::string&)> onBotDoing;
    /// Hears each action of the chaos player as it starts.
    std::function<void(const std::string&)> onChaosDoing;
    /// Called once the prefs are seeded, just before the first scene (named) loads.
    std::function<void(engine::Engine&, const std::string&)> beforeFirstScene;
    /// Hears each script step as it is applied (a recording writes them down).
    std::function<void(const ScriptStep&)> onStepApplied;
    /// Called just before the engine runs each frame (the trace moves its clock here).
    std::function<void()> beforeEngineFrame;

private:
    void SetAutoplay(bool on);
    void ApplyDueSteps();

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScriptDriver> driver_;
    std::unique_ptr<AutoplayBot> bot_;
    std::unique_ptr<ChaosPlayer> chaos_;
    bool autoplayAfterChaos_ = false;  // --autoplay with --chaos: the bot takes over after it
    std::vector<ScriptStep> steps_;
    std::size_t nextStep_ = 0;
    std::string scriptLabel_;
    std::set<std::string> noticed_;
    std::int64_t frames_ = 0;
    std::int64_t fixedFrames_ = 0;  // frames of exactly kFrameSeconds
    double otherSeconds_ = 0.0;     // the time of all other frames
    std::string error_;
    int exitStatus_ = 0;
    bool playOn_ = false;  // started at build position 0: the bot plays on past a level's end
};

}  // namespace game
