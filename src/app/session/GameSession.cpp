/*
 * Runs one game from its options to an exit status. Start loads the script, builds the engine with
 * its services, applies what must hold before the first scene and loads that scene. Each Frame
 * then gathers input in a fixed order (due script steps, the caller's input, the chaos player, the
 * bot, gestures in progress) and runs the engine once. The chaos player and the bot are both given
 * the session's ScriptDriver. Failures of Start and Frame go through Fail, after which Frame
 * returns false.
 */
#include "app/session/GameSession.h"

#include <cmath>
#include <filesystem>

#include "app/bot/AutoplayBot.h"
#include "app/bot/ChaosPlayer.h"
#include "app/registry/GameTypes.h"
#include "app/run/ScriptDriver.h"
#include "platform/file/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/log/StartupMarks.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/prefs/WebPrefsStorage.h"
#include "platform/runtime/Engine.h"

#ifndef HL_DEFAULT_ASSETS
#define HL_DEFAULT_ASSETS "assets"
#endif

namespace game {

// A given folder is taken as it is, without a look at the disk. Next comes "assets" under the
// working directory if it holds the build list, and last the default set at compile time.
std::string ResolveAssetsDir(const std::string& given) {
    if (!given.empty()) return given;
    if (std::filesystem::exists("assets/scenes/build.json")) return "assets";
    return HL_DEFAULT_ASSETS;
}

GameSession::GameSession() = default;

GameSession::~GameSession() {
    // The chaos player and the bot were also given the driver, so they go before it.
    chaos_.reset();
    bot_.reset();  // all hold the engine; it goes last
    driver_.reset();
    // Null when Start was not called or failed before it built the engine.
    if (engine_) engine_->Shutdown();
}

// `why` must not be empty: an empty error_ means that the session is still running.
void GameSession::Fail(int status, std::string why) {
    if (!error_.empty()) return;  // the first reason is the one to report
    exitStatus_ = status;
    error_ = std::move(why);
}

double GameSession::Clock() const {
    // Frames of the fixed length are counted and multiplied, not summed, so rounding errors do not
    // pile up over a long run and shift the script's times. Only frames of another length are
    // added up.
    return static_cast<double>(fixedFrames_) * kFrameSeconds + otherSeconds_;
}

namespace {

/// The device and SDK services of the engine, from the options and the data folder.
std::string ConfigureServices(const HeadlessOptions& options, engine::EngineConfig& config) {
    using engine::AdEventQueue;
    // Beside the prefs: the ad service's settings (optional) and the reminder schedule.
    if (!options.dataDir.empty()) {
        const std::filesystem::path adsFile = std::filesystem::path(options.dataDir) / "ads.json";
        // Read as the prefs beside it are: a regular file, not through a link, capped.
        const engine::FileText text =
            engine::ReadRegularFile(adsFile, engine::kMaxAdSettingsBytes, engine::Links::Refuse);
        // A missing file leaves the settings as they are; any other failure to read it stops the
        // start.
        if (!text.ok && !text.missing)
            return adsFile.string() + ": the ad settings file " + text.error;
        if (text.ok) {
            if (std::string why = engine::ApplyAdSettingsJson(config.adSettings, text.text);
                !why.empty())
                return adsFile.string() + ": " + why;
        }
        // A folder of its own: a storage locks its folder, and the prefs hold theirs.
        config.notificationStorage = std::make_unique<engine::FilePrefsStorage>(
            std::filesystem::path(options.dataDir) / "notifications", "schedule.json");
    }
#ifdef __EMSCRIPTEN__
    // In the browser, live services replace the file storage that may have been set above.
    if (options.liveServices)
        config.notificationStorage =
            std::make_unique<engine::WebPrefsStorage>("homelife-notifications");
#endif
    // Applied to the same settings after ads.json, so the option has the last word.
    if (std::string why = engine::ApplyAdSettingsText(config.adSettings, options.adSettings);
        !why.empty())
        return "--ads: " + why;
#ifdef __EMSCRIPTEN__
    constexpr bool kThreads = false;  // the page has no worker threads: events come by frames
#else
    constexpr bool kThreads = true;
#endif
    config.adDelivery =
        options.liveServices && kThreads ? AdEventQueue::Mode::Worker : AdEventQueue::Mode::Frames;
    // A probe URL alone is enough for real HTTP, while shown notifications and the ad worker still
    // need liveServices.
    config.httpMode = options.liveServices || !options.probeUrl.empty()
                          ? engine::HttpClient::Mode::Real
                          : engine::HttpClient::Mode::Simulated;
    config.probeUrl = options.probeUrl;
    config.osDescription = options.osDescription;
    config.showNotifications = options.liveServices;
    return {};
}

}  // namespace

bool GameSession::Start(const HeadlessOptions& options,
                        std::unique_ptr<engine::PrefsStorage> storage, engine::Vec2 screenSize,
                        const std::function<void(engine::Engine&)>& beforeInit) {
    // Matches the label LoadScript puts in its errors, so a failure while parsing and one while
    // running name the script alike.
    scriptLabel_ = options.script.empty() ? "script" : options.script;
    std::string error;
    // With a chaos player the bot's start waits until the chaos is over.
    const bool chaos = options.chaosSeed.has_value();
    // The script is then loaded without the bot's start, and Frame makes up for it when the chaos
    // player has finished.
    autoplayAfterChaos_ = chaos && options.autoplay;
    auto steps = LoadScript(options.script, options.autoplay && !chaos, error);
    // Fail returns nothing; the comma supplies the false that Start returns.
    if (!steps) return Fail(2, error), false;
    steps_ = std::move(*steps);

    engine::EngineConfig config;
    config.assetsDir = ResolveAssetsDir(options.assetsDir);
    config.screenSize = screenSize;
    // What a script sets at once (a recording does) holds from the start: the first scene
    // loads with that screen size, those prefs, or is that scene.
    std::string start = options.scene;
    std::vector<ScriptPref> startPrefs;
    // Steps taken here leave the list, or ApplyDueSteps would apply them again in the first frame.
    // The list is in file order at equal times, so of several sizes or scenes at 0 the last one
    // holds, while prefs are all kept. Other actions at 0, such as a tap, stay and wait for that
    // frame.
    std::erase_if(steps_, [&](const ScriptStep& step) {
        if (step.t > 0.0) return false;
        if (const auto* size = std::get_if<ScriptSize>(&step.action)) {
            config.screenSize = {static_cast<float>(size->width), static_cast<float>(size->height)};
            return true;
        }
        if (const auto* scene = std::get_if<ScriptScene>(&step.action)) {
            // Overrides the scene given in the options.
            start = scene->name;
            return true;
        }
        if (const auto* pref = std::get_if<ScriptPref>(&step.action)) {
            startPrefs.push_back(*pref);
            return true;
        }
        return false;
    });
    if (error = ConfigureServices(options, config); !error.empty()) return Fail(2, error), false;
    config.prefsStorage = std::move(storage);
    // Without a storage from the caller, prefs last only as long as the session.
    if (!config.prefsStorage) config.prefsStorage = std::make_unique<engine::MemoryPrefsStorage>();
#ifndef __EMSCRIPTEN__
    // The once-a-second save is written by a thread of its own: a frame never waits for a disk.
    config.prefsSettings.saveBehindOnAThread = true;
#endif
    engine_ = std::make_unique<engine::Engine>(std::move(config), RegisterGameTypes);
    engine::Engine& e = *engine_;
    if (beforeInit) beforeInit(e);
    if (error = e.Init(); !error.empty()) return Fail(2, error), false;
    engine::MarkStartup("engine");
    e.Network().SetReachable(!options.offline);
    const auto seed = [&](const std::string& key, const std::variant<int, float>& value) {
        if (const int* i = std::get_if<int>(&value))
            e.Prefs().SetInt(key, *i);
        else
            e.Prefs().SetFloat(key, std::get<float>(value));
    };
    // Options are written first and the script's prefs after them, so the script wins on a shared
    // key. Both come before LoadScene, so the first scene finds them in place.
    for (const PrefSeed& s : options.prefs)
        seed(s.key, s.value);
    for (const ScriptPref& p : startPrefs)
        seed(p.key, p.value);

    driver_ = std::make_unique<ScriptDriver>(e);
    driver_->onNotice = [this](const std::string& text) {
        // insert() reports true only for a text not seen before, so a repeated notice is logged
        // once.
        if (noticed_.insert(text).second) engine::log::Warning(text);
    };
    driver_->onAutoplay = [this](bool on) { SetAutoplay(on); };
    if (chaos) {
        // Seconds become frames at 30 a second: 2.5 gives 75.
        const int frames = static_cast<int>(std::llround(options.chaosSeconds * 30.0));
        chaos_ = std::make_unique<ChaosPlayer>(e, *driver_, *options.chaosSeed, frames);
        // Looks up onChaosDoing at each call instead of copying it now, so a handler set after
        // Start is still reached.
        chaos_->onDoing = [this](const std::string& what) {
            if (onChaosDoing) onChaosDoing(what);
        };
        chaos_->onStepApplied = [this](const ScriptStep& step) {
            if (onStepApplied) onStepApplied(step);
        };
    }

    // A game from the first screen goes on from level to level; one started at a scene stops
    // with that level (the bot's end).
    playOn_ = start.empty();
    // Has to follow the line that sets playOn_, which tells from the empty name that no scene was
    // asked for.
    if (start.empty()) start = e.Build().At(0)->name;
    if (beforeFirstScene) beforeFirstScene(e, start);
    if (error = e.LoadScene(start); !error.empty()) return Fail(2, error), false;
    return true;
}

void GameSession::SetAutoplay(bool on) {
    // Turning it on while a bot exists changes nothing, so the bot keeps its progress. Turning it
    // off destroys the bot, and the next start makes a new one.
    if (on && !bot_) {
        bot_ = std::make_unique<AutoplayBot>(*engine_, *driver_);
        bot_->playOn = playOn_;
        bot_->onDoing = [this](const std::string& what) {
            if (onBotDoing) onBotDoing(what);
        };
    } else if (!on) {
        bot_.reset();
    }
}

void GameSession::ApplyDueSteps() {
    const double now = Clock();
    // The small tolerance lets a step at 0.1 run once three frames have passed, even if rounding
    // leaves the clock a hair below. Several due steps all run in the same frame, up to the first
    // failure.
    while (error_.empty() && nextStep_ < steps_.size() && steps_[nextStep_].t <= now + 1e-9) {
        // Moves on before the step is applied, so a step is tried once, whether it works or not.
        const ScriptStep& step = steps_[nextStep_++];
        if (std::string why = driver_->Apply(step); !why.empty())
            Fail(2, scriptLabel_ + ":" + std::to_string(step.line) + ": " + why);
        else if (onStepApplied)
            onStepApplied(step);
    }
}

bool GameSession::Frame(float seconds, const std::function<void()>& feedInput) {
    if (!engine_ || !error_.empty()) return false;
    ApplyDueSteps();
    if (!error_.empty()) return false;
    if (feedInput) feedInput();
    if (chaos_) {
        chaos_->BeforeFrame();
        if (chaos_->finished()) {
            chaos_.reset();
            if (autoplayAfterChaos_) {
                SetAutoplay(true);
                if (onStepApplied) onStepApplied(ScriptStep{Clock(), ScriptAutoplay{true}, 0});
            }
        }
    }
    if (bot_) bot_->BeforeFrame();
    // Comes after everything that can start a gesture, so a new one gets its first call in the
    // frame it began.
    driver_->BeforeFrame();
    if (beforeEngineFrame) beforeEngineFrame();
    engine_->Frame(seconds);
    ++frames_;
    // An exact comparison: only a caller that passes the constant itself is counted as fixed.
    if (seconds == kFrameSeconds)
        ++fixedFrames_;
    else
        otherSeconds_ += static_cast<double>(seconds);
    // The frame has run and been counted by now, but this call already returns false.
    if (!engine_->fatalError().empty()) Fail(2, engine_->fatalError());
    return error_.empty();
}

// Applies the steps at once, whatever their "t"; that only orders them if the text holds several
// lines. The first error is returned without a call to Fail, so the session can go on, and steps
// applied before it stay applied.
std::string GameSession::ApplyScriptLine(const std::string& jsonLine) {
    if (!driver_) return "the game has not started";
    std::string error;
    auto steps = ParseScript(jsonLine, "script", error);
    if (!steps) return error;
    for (const ScriptStep& step : *steps) {
        if (std::string why = driver_->Apply(step); !why.empty()) return why;
        if (onStepApplied) onStepApplied(step);
    }
    return {};
}

}  // namespace game
