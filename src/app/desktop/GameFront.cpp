/*
 * Joins the window, renderer, engine, script driver, bot and sound into one game that an outer
 * loop steps with Frame. Start builds them in order of need and loads the first scene. Each Frame
 * then applies due script steps, feeds input and the bot, and runs the engine, which calls back
 * into RenderPhase to draw; the picture is shown after that. An error kept in error_ makes later
 * calls to Frame return false, and exitStatus_ holds the status to go with it.
 */
#include "app/desktop/GameFront.h"

#include <algorithm>
#include <set>

#include "app/bot/AutoplayBot.h"
#include "app/desktop/PlayerInput.h"
#include "app/headless/GameState.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/Script.h"
#include "app/headless/ScriptDriver.h"
#include "app/registry/GameTypes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/render/SceneFrame.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/AudioSource.h"

namespace game {

namespace render = engine::render;

namespace {

constexpr double kScriptFrame = 1.0 / 30.0;  // scripts count time in frames of 1/30 s

}  // namespace

/// What lives only once the engine exists (in the order it must be made and ended).
struct GameFront::Parts {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ScriptDriver> driver;
    std::unique_ptr<render::SceneFrameBuilder> builder;
    render::RenderFrame frame;
    PlayerInput input;
    std::vector<ScriptStep> steps;
    std::set<std::string> noticed;
    std::unique_ptr<AutoplayBot> bot;
    bool playOn = false;  // started at the first screen: the bot goes on after a level
    engine::audio::AudioDevice sound;
    std::unique_ptr<engine::audio::SceneAudio> sceneAudio;

    // The bot was built on the driver and the engine, and the driver on the engine, so they go in
    // that order, before the engine they refer to is shut down.
    ~Parts() {
        sceneAudio.reset();  // its voices belong to `sound`, which goes after it
        bot.reset();
        driver.reset();
        if (engine) engine->Shutdown();
        engine.reset();
    }
};

GameFront::GameFront() = default;

// The parts go first because the scene builder was made with a reference to renderer_.
GameFront::~GameFront() {
    parts_.reset();
    renderer_.Shutdown();  // the window's context is still current here
}

engine::Engine& GameFront::Engine() {
    return *parts_->engine;
}

// Returns an empty text on success. The parts are collected in a local and become parts_ only near
// the end, so an earlier failure leaves parts_ null, which Frame, State and ApplyScriptLine check
// for.
std::string GameFront::Start(FrontSettings settings) {
    settings_ = std::move(settings);
    auto fail = [&](int status, std::string why) {
        exitStatus_ = status;
        error_ = std::move(why);
        return error_;
    };
    auto parts = std::make_unique<Parts>();
    {
        // The script is read before the window opens, so a bad one fails with status 2 and no
        // window appears.
        std::string error;
        auto steps = LoadScript(settings_.game.script, settings_.game.autoplay, error);
        if (!steps) return fail(2, error);
        parts->steps = std::move(*steps);
    }

    settings_.window.width = settings_.game.width;
    settings_.window.height = settings_.game.height;
    // A negative sample count means automatic: 4 samples are tried first, and a software
    // rasteriser drops to 0 below.
    const bool autoSamples = settings_.window.msaaSamples < 0;
    if (autoSamples) settings_.window.msaaSamples = 4;
    if (!window_.Open(settings_.window)) return fail(1, "cannot open the game window");
#ifndef __EMSCRIPTEN__
    if (autoSamples && render::IsSoftwareRasteriser()) {
        // Only an open context can tell; a new window without multisampling is quick to make.
        window_.Close();
        settings_.window.msaaSamples = 0;
        if (!window_.Open(settings_.window)) return fail(1, "cannot open the game window");
    }
#endif
    const std::string assets = ResolveAssetsDir(settings_.game.assetsDir);
    render::GlRendererSettings rs;
    rs.regularFontPath = assets + "/fonts/DejaVuSans.ttf";
    rs.boldFontPath = assets + "/fonts/DejaVuSans-Bold.ttf";
    rs.simpleShading = settings_.shading == "simple" ||
                       (settings_.shading == "auto" && render::IsSoftwareRasteriser());
    // Simple shading overrides a request for shadows. The renderer then gets a map size of 0 and
    // the scene builder has its shadows turned off further down, so the two agree.
    if (rs.simpleShading) settings_.shadows = false;
    rs.shadowMapSize = settings_.shadows ? settings_.shadowMapSize : 0;
    engine::log::Info(std::string("Renderer: ") + (rs.simpleShading ? "simple" : "full") +
                      " shading, shadows " + (settings_.shadows ? "on" : "off"));
    if (!renderer_.Init(rs)) return fail(1, "the renderer cannot start (see the log)");
    window_.SetContextCallbacks([this] { renderer_.OnContextLost(); },
                                [this] {
                                    if (renderer_.OnContextRestored()) ++contextRestores_;
                                });

    engine::EngineConfig config;
    config.assetsDir = assets;
    config.prefsStorage = std::move(settings_.prefsStorage);
    // With no storage given, preferences live in memory and end with the process.
    if (!config.prefsStorage) config.prefsStorage = std::make_unique<engine::MemoryPrefsStorage>();
    const glm::ivec2 fb = window_.FramebufferSize();
    config.screenSize = {static_cast<float>(fb.x), static_cast<float>(fb.y)};
    parts->engine = std::make_unique<engine::Engine>(std::move(config), RegisterGameTypes);
    engine::Engine& e = *parts->engine;
    if (std::string error = e.Init(); !error.empty()) return fail(2, error);
    e.Network().SetReachable(!settings_.game.offline);
    // Seeds go in before the first scene loads, so its objects can already read them. The value's
    // type picks the call: an int 3 goes to SetInt, a float 3.0 to SetFloat.
    for (const PrefSeed& seed : settings_.game.prefs) {
        if (const int* i = std::get_if<int>(&seed.value))
            e.Prefs().SetInt(seed.key, *i);
        else
            e.Prefs().SetFloat(seed.key, std::get<float>(seed.value));
    }
    parts->builder = std::make_unique<render::SceneFrameBuilder>(renderer_);
    parts->builder->look.shadows.enabled = settings_.shadows;
    e.onRender = [this] { RenderPhase(); };

    parts->driver = std::make_unique<ScriptDriver>(e);
    parts->playOn = settings_.game.scene.empty();
    // The callbacks keep this plain pointer. It stays valid when the unique_ptr moves into parts_,
    // since the object itself does not move, and the driver holding the callbacks belongs to that
    // same object.
    Parts* p = parts.get();
    p->driver->onNotice = [p](const std::string& text) {
        // insert reports whether the text is new, so a notice repeated every frame is logged once.
        if (p->noticed.insert(text).second) engine::log::Warning(text);
    };
    p->driver->onAutoplay = [p](bool on) {
        // Turning autoplay on twice keeps the running bot and whatever it has learnt.
        if (on && !p->bot) {
            p->bot = std::make_unique<AutoplayBot>(*p->engine, *p->driver);
            p->bot->playOn = p->playOn;
        } else if (!on) {
            p->bot.reset();
        }
    };
    // RenderPhase reads parts_, so it is set before the scene loads.
    parts_ = std::move(parts);

    const std::string start =
        settings_.game.scene.empty() ? e.Build().At(0)->name : settings_.game.scene;
    if (std::string error = e.LoadScene(start); !error.empty()) return fail(2, error);
    return {};
}

void GameFront::RenderPhase() {
    Parts& p = *parts_;
    p.builder->Build(*p.engine, p.frame);
    sceneItems_ = 0;
    for (const render::CameraPass& pass : p.frame.passes)
        sceneItems_ += static_cast<int>(pass.items.size());
    // A lost context skips only the drawing; the frame is still built, so the item count stays
    // current.
    if (!window_.IsContextLost()) renderer_.Render(p.frame, window_.FramebufferSize());
}

void GameFront::StartAudio() {
    Parts& p = *parts_;
    // Silent mode still gets a device and a SceneAudio, so later code needs no separate path for
    // it.
    if (settings_.audio)
        p.sound.Open();
    else
        p.sound.OpenSilent();
    p.sceneAudio = std::make_unique<engine::audio::SceneAudio>(p.sound, *p.engine);
}

// Runs the steps whose time has come, in list order, stopping at the first that is not due. The
// 1e-9 allows for rounding in the summed clock. nextStep_ moves on before Apply, so a failed step
// is not tried again.
void GameFront::ApplyDueSteps(double now) {
    Parts& p = *parts_;
    while (nextStep_ < p.steps.size() && p.steps[nextStep_].t <= now + 1e-9) {
        const ScriptStep& step = p.steps[nextStep_++];
        if (std::string error = p.driver->Apply(step); !error.empty()) {
            error_ = (settings_.game.script.empty() ? "script" : settings_.game.script) + ":" +
                     std::to_string(step.line) + ": " + error;
            exitStatus_ = 2;
        }
    }
}

// Applies the steps at once, whatever time they carry. It stops at the first failure with earlier
// steps left in force, and returns the reason without setting error_, so the game goes on.
std::string GameFront::ApplyScriptLine(const std::string& jsonLine) {
    if (!parts_) return "the game has not started";
    std::string error;
    auto steps = ParseScript(jsonLine, "script", error);
    if (!steps) return error;
    for (const ScriptStep& step : *steps) {
        if (std::string why = parts_->driver->Apply(step); !why.empty()) return why;
    }
    return {};
}

engine::audio::AudioDevice& GameFront::Sound() {
    return parts_->sound;
}

const engine::audio::SceneAudio* GameFront::SceneSound() const {
    return parts_ ? parts_->sceneAudio.get() : nullptr;
}

// Several sources may share a clip name, so the search goes on until one of them has a sounding
// voice. Before the first frame has been shown there is no SceneAudio and the answer is false.
bool GameFront::IsClipPlaying(const std::string& name) {
    if (!parts_ || !parts_->sceneAudio) return false;
    for (const engine::Scene* s : parts_->engine->Scenes()) {
        for (const engine::AudioSource* a : s->FindComponents<engine::AudioSource>()) {
            if (a->clip == name && parts_->sound.IsPlaying(parts_->sceneAudio->VoiceOf(*a)))
                return true;
        }
    }
    return false;
}

nlohmann::ordered_json GameFront::State() {
    return parts_ ? GameStateJson(*parts_->engine) : nlohmann::ordered_json::object();
}

bool GameFront::Frame(float seconds, const std::string& screenshotPath) {
    if (!parts_ || !error_.empty()) return false;
    Parts& p = *parts_;
    engine::Engine& e = *p.engine;
    window_.PollEvents();
    if (window_.CloseRequested()) return false;

    const glm::ivec2 fb = window_.FramebufferSize();
    // A framebuffer with no area, as a minimised window may have, keeps the last screen size.
    if (fb.x > 0 && fb.y > 0) e.SetScreenSize({static_cast<float>(fb.x), static_cast<float>(fb.y)});
    // A given step is used as it is. Otherwise the first frame, with none before it to measure,
    // takes 1/30 s, and later ones are held to 0.1 s: a 0.4 s stall advances the game by 0.1 s.
    const float dt = seconds > 0.f  ? seconds
                     : frames_ == 0 ? static_cast<float>(kScriptFrame)
                                    : std::clamp(window_.LastFrameSeconds(), 0.f, 0.1f);

    // The clock is still 0 on the first frame, so steps at time 0 take effect before the engine
    // runs at all.
    ApplyDueSteps(scriptClock_);
    if (!error_.empty()) return false;
    p.input.Feed(window_.Input(), fb, e, *p.driver);
    if (p.bot) p.bot->BeforeFrame();
    // The driver comes after the player's input and the bot, which both work through it, and
    // before the engine frame that is to see the result.
    p.driver->BeforeFrame();
    e.Frame(dt);
    ++frames_;
    scriptClock_ += seconds > 0.f ? static_cast<double>(seconds) : static_cast<double>(dt);
    if (!e.fatalError().empty()) {
        error_ = e.fatalError();
        exitStatus_ = 2;
        return false;
    }

    // The picture is read before the swap, as the back buffer's content is undefined afterwards.
    if (!screenshotPath.empty() && !window_.SaveScreenshot(screenshotPath)) {
        error_ = "cannot write the screenshot \"" + screenshotPath + "\"";
        exitStatus_ = 1;
        return false;
    }
    window_.SwapBuffers();
    // Sound starts once the first frame is on screen: the music is made in code, and the
    // player should see the room first.
    if (frames_ == 1) StartAudio();
    if (p.sceneAudio) p.sceneAudio->Update();
    // Fixed-step runs ignore the game's target rate and go as fast as they can.
    if (e.Time().targetFrameRate() != window_.TargetFrameRate() && seconds <= 0.f)
        window_.SetTargetFrameRate(e.Time().targetFrameRate());
    return true;
}

}  // namespace game
