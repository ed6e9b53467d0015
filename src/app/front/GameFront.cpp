#include "app/front/GameFront.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "app/front/PlayerInput.h"
#include "app/run/GameState.h"
#include "app/session/GameSession.h"
#include "app/session/InputRecorder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/log/Log.h"
#include "platform/log/StartupMarks.h"
#include "platform/render/AdOverlayFrame.h"
#include "platform/render/SceneFrame.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/AudioSource.h"

#ifdef __EMSCRIPTEN__
// JavaScript inside: clang-format would split its operators.
// clang-format off
EM_JS(void, hl_vibrate, (int milliseconds), {
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(milliseconds);
});
// clang-format on
#endif

namespace game {

namespace render = engine::render;

namespace {

constexpr float kFrame = GameSession::kFrameSeconds;
// Game frames one display frame may run: beyond this a stalled machine plays slower instead
// of racing through seconds of game at once.
constexpr int kMostFramesPerDraw = 4;

// A short buzz of the phone, where the browser offers one (navigator.vibrate).
void Vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    hl_vibrate(milliseconds);
#else
    (void)milliseconds;  // a desktop has nothing to buzz
#endif
}

double Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

/// What lives beside the session (in the order it must be made and ended).
struct GameFront::Parts {
    std::unique_ptr<render::SceneFrameBuilder> builder;
    render::RenderFrame frame;
    PlayerInput input;
    std::unique_ptr<InputRecorder> recorder;
    engine::audio::AudioDevice sound;
    std::unique_ptr<engine::audio::SceneAudio> sceneAudio;

    ~Parts() {
        sceneAudio.reset();  // its voices belong to `sound`, which goes after it
    }
};

GameFront::GameFront() = default;

GameFront::~GameFront() {
    EndRecording();
    parts_.reset();
    session_.reset();
    renderer_.Shutdown();  // the window's context is still current here
}

engine::Engine& GameFront::Engine() {
    return session_->Engine();
}

long GameFront::FrameCount() const {
    return session_ ? static_cast<long>(session_->FrameCount()) : 0;
}

std::string GameFront::Recording() const {
    if (!parts_ || !parts_->recorder || !session_) return {};
    return parts_->recorder->TextEndingNow(
        session_->FrameCount(),
        GameStateJson(session_->Engine())
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GameFront::EndRecording() {
    if (parts_ && parts_->recorder && session_)
        parts_->recorder->End(
            session_->FrameCount(),
            State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string GameFront::Fail(int status, std::string why) {
    exitStatus_ = status;
    error_ = std::move(why);
    return error_;
}

std::string GameFront::Start(FrontSettings settings) {
    settings_ = std::move(settings);
    engine::MarkStartup("main");
    auto parts = std::make_unique<Parts>();
    if (!settings_.recordPath.empty()) {
        parts->recorder = std::make_unique<InputRecorder>();
        if (std::string error = parts->recorder->OpenFile(settings_.recordPath); !error.empty())
            return Fail(2, error);
    } else if (settings_.record) {
        parts->recorder = std::make_unique<InputRecorder>();
    }

    // The work that needs no GPU comes first: in a browser the GL context is ready only once
    // the GPU side has started, which goes on meanwhile. The session starts at the window's
    // size; each frame then takes the framebuffer's.
    session_ = std::make_unique<GameSession>();
    Parts* p = parts.get();
    struct FirstScene {
        std::string name;
        std::vector<engine::PrefEntry> prefs;
    } first;
    if (p->recorder) {
        session_->beforeFirstScene = [&first](engine::Engine& e, const std::string& scene) {
            first = {scene, e.Prefs().Snapshot()};
        };
        session_->onStepApplied = [this, p](const ScriptStep& step) {
            p->recorder->Step(session_->Clock(), step);
        };
    }
    const bool started = session_->Start(
        settings_.game, std::move(settings_.prefsStorage),
        {static_cast<float>(settings_.game.width), static_cast<float>(settings_.game.height)});
    if (!started) return Fail(session_->ExitStatus(), session_->Error());
    session_->beforeFirstScene = nullptr;  // `first` ends with this call
    HearSounds();
    engine::MarkStartup("scene");

    settings_.window.width = settings_.game.width;
    settings_.window.height = settings_.game.height;
    const bool autoSamples = settings_.window.msaaSamples < 0;
#ifdef __EMSCRIPTEN__
    if (autoSamples) settings_.window.msaaSamples = 4;
    if (!window_.Open(settings_.window)) return Fail(1, "cannot open the game window");
#else
    // First without multisampling: only an open context can tell a software rasteriser, which
    // takes a fifth of a second to make a multisampled window and draws it slowly. A GPU then
    // gets its multisampled window (Open replaces the window and keeps GLFW up).
    if (autoSamples) settings_.window.msaaSamples = 0;
    if (!window_.Open(settings_.window)) return Fail(1, "cannot open the game window");
    if (autoSamples && !render::IsSoftwareRasteriser()) {
        settings_.window.msaaSamples = 4;
        if (!window_.Open(settings_.window)) return Fail(1, "cannot open the game window");
    }
#endif
    engine::MarkStartup("window");
    const glm::ivec2 fb = window_.FramebufferSize();
    session_->Engine().SetScreenSize({static_cast<float>(fb.x), static_cast<float>(fb.y)});
    if (p->recorder) p->recorder->Begin(first.name, first.prefs, fb.x, fb.y);

    const std::string assets = ResolveAssetsDir(settings_.game.assetsDir);
    render::GlRendererSettings rs;
    rs.regularFontPath = assets + "/fonts/DejaVuSans.ttf";
    rs.boldFontPath = assets + "/fonts/DejaVuSans-Bold.ttf";
#ifdef HL_GLYPH_ATLAS
    rs.glyphAtlasPath = HL_GLYPH_ATLAS;
#else
    rs.glyphAtlasPath = assets + "/fonts/GlyphAtlas.bin";
#endif
#ifdef HL_TEXTURE_PACK
    rs.texturePackPath = HL_TEXTURE_PACK;
#else
    rs.texturePackPath = assets + "/textures/Textures.bin";
#endif
    rs.simpleShading = settings_.shading == "simple" ||
                       (settings_.shading == "auto" && render::IsSoftwareRasteriser());
    if (rs.simpleShading) settings_.shadows = false;
    rs.shadowMapSize = settings_.shadows ? settings_.shadowMapSize : 0;
    engine::log::Info(std::string("Renderer: ") + (rs.simpleShading ? "simple" : "full") +
                      " shading, shadows " + (settings_.shadows ? "on" : "off"));
    if (!renderer_.Init(rs)) return Fail(1, "the renderer cannot start (see the log)");
    window_.SetContextCallbacks([this] { renderer_.OnContextLost(); },
                                [this] {
                                    if (renderer_.OnContextRestored()) ++contextRestores_;
                                });
    p->builder = std::make_unique<render::SceneFrameBuilder>(renderer_);
    p->builder->look.shadows.enabled = settings_.shadows;
    p->builder->look.greybox = settings_.greybox;
    session_->Engine().onRender = [this] {
        if (draw_) RenderPhase();
    };
    parts_ = std::move(parts);
    return {};
}

void GameFront::RenderPhase() {
    Parts& p = *parts_;
    p.builder->Build(session_->Engine(), p.frame);
    render::AddAdOverlay(session_->Engine().Ads(), session_->Engine().ScreenSize(), p.frame);
    sceneItems_ = 0;
    for (const render::CameraPass& pass : p.frame.passes)
        sceneItems_ += static_cast<int>(pass.items.size());
    if (!window_.IsContextLost()) renderer_.Render(p.frame, window_.FramebufferSize());
}

void GameFront::StartAudio() {
    Parts& p = *parts_;
    if (settings_.audio)
        p.sound.Open();
    else
        p.sound.OpenSilent();
    p.sceneAudio = std::make_unique<engine::audio::SceneAudio>(
        p.sound, session_->Engine(),
        ResolveAssetsDir(settings_.game.assetsDir) + "/music/household.json");
}

void GameFront::HearSounds() {
    // The game's one-shots play here; its sources the scene audio finds by itself. Both lists
    // outlive the parts (the engine goes last), hence the look-up on each call.
    engine::SoundEffects& sounds = session_->Engine().Sounds();
    sounds.onStarted.push_back([this](const engine::SoundStart& s) {
        if (s.source || !parts_ || !parts_->sceneAudio) return;
        parts_->sceneAudio->PlayAt(s.clip, s.position, s.positional, s.volume);
    });
    sounds.onVibrate.push_back([](int milliseconds) { Vibrate(milliseconds); });
}

std::string GameFront::ApplyScriptLine(const std::string& jsonLine) {
    if (!session_ || !session_->started()) return "the game has not started";
    return session_->ApplyScriptLine(jsonLine);
}

engine::audio::AudioDevice& GameFront::Sound() {
    return parts_->sound;
}

const engine::audio::SceneAudio* GameFront::SceneSound() const {
    return parts_ ? parts_->sceneAudio.get() : nullptr;
}

bool GameFront::IsClipPlaying(const std::string& name) {
    if (!parts_ || !parts_->sceneAudio) return false;
    for (const engine::Scene* s : session_->Engine().Scenes()) {
        for (const engine::AudioSource* a : s->ComponentsOf<engine::AudioSource>()) {
            if (a->clip == name && parts_->sound.IsPlaying(parts_->sceneAudio->VoiceOf(*a)))
                return true;
        }
    }
    return false;
}

nlohmann::ordered_json GameFront::State() {
    return parts_ ? GameStateJson(session_->Engine()) : nlohmann::ordered_json::object();
}

bool GameFront::GameFrame(float seconds, const engine::window::WindowInput& input, bool draw) {
    Parts& p = *parts_;
    GameSession& s = *session_;
    const glm::ivec2 fb = window_.FramebufferSize();
    if (fb.x > 0 && fb.y > 0) {
        s.Engine().SetScreenSize({static_cast<float>(fb.x), static_cast<float>(fb.y)});
        if (p.recorder) p.recorder->Size(s.Clock(), fb.x, fb.y);
    }
    // Once a second of game frames (and in the first): is there a network at all?
    if (settings_.followRoutes && s.FrameCount() % 30 == 0) {
        s.Engine().Network().SetReachable(!settings_.game.offline &&
                                          engine::SystemHasNetworkRoute(*settings_.followRoutes));
    }
    draw_ = draw;
    const bool ok = s.Frame(seconds, [&] {
        const PlayerFrame fed = p.input.Feed(input, fb, s.Engine(), s.Driver());
        if (p.recorder) p.recorder->Player(s.Clock(), fed);
    });
    draw_ = false;
    if (!ok) {
        Fail(s.ExitStatus(), s.Error());
        return false;
    }
    if (p.recorder && !p.recorder->Error().empty()) {
        Fail(1, p.recorder->Error());
        return false;
    }
    return true;
}

bool GameFront::Present(const std::string& screenshotPath) {
    if (!screenshotPath.empty() && !window_.SaveScreenshot(screenshotPath)) {
        Fail(2, "cannot write the screenshot \"" + screenshotPath + "\"");
        return false;
    }
    window_.SwapBuffers();
    ++frames_;
    if (frames_ == 1) engine::MarkStartup("first frame");
    // Sound starts once the first frame is on screen: the player should see the room first.
    if (frames_ == 1) StartAudio();
    if (parts_->sceneAudio) parts_->sceneAudio->Update();
    return true;
}

bool GameFront::Frame(float seconds, const std::string& screenshotPath) {
    if (!parts_ || !error_.empty()) return false;
    if (seconds > 0.f) {
        window_.PollEvents();
        if (window_.CloseRequested()) return false;
        if (!GameFrame(seconds, window_.Input(), true)) return false;
        return Present(screenshotPath);
    }

    // Real time: the game frames it has brought, the first at once. The window's events are
    // collected only for a game frame, so that none is lost between two of them.
    const double now = Now();
    owed_ += lastTick_ < 0.0 ? kFrame : std::min(now - lastTick_, 0.25);
    lastTick_ = now;
    int due = std::min(static_cast<int>(owed_ / kFrame), kMostFramesPerDraw);
    if (due == 0) {
#ifndef __EMSCRIPTEN__
        // Nothing to show yet: wait for the next game frame rather than spin (the browser calls
        // back on its own schedule).
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - owed_));
#endif
        return true;
    }
    owed_ = due == kMostFramesPerDraw ? 0.0 : owed_ - due * static_cast<double>(kFrame);
    window_.PollEvents();
    if (window_.CloseRequested()) return false;
    const engine::window::WindowInput held = HeldOn(window_.Input());
    for (int i = 0; i < due; ++i) {
        if (!GameFrame(kFrame, i == 0 ? window_.Input() : held, i + 1 == due)) return false;
    }
    return Present(screenshotPath);
}

}  // namespace game
