#ifdef __EMSCRIPTEN__

#include "app/web/WebFront.h"

#include <cstdio>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/front/FrontOptions.h"
#include "app/front/GameFront.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/prefs/WebPrefsStorage.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UIButton.h"

// JavaScript inside: clang-format would split operators such as ===.
// clang-format off
EM_JS(int, hl_web_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});

// Insets of the safe area (notches, rounded corners) in CSS pixels, from the page's
// #safe-area probe whose edges sit at env(safe-area-inset-*): left, bottom, right, top.
EM_JS(void, hl_web_safe_area, (float* out), {
    var probe = document.getElementById("safe-area");
    var r = probe ? probe.getBoundingClientRect() : null;
    var w = window.innerWidth, h = window.innerHeight;
    var v = r ? [r.left, h - r.bottom, w - r.right, r.top] : [0, 0, 0, 0];
    for (var i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = Math.max(0, v[i] || 0);
});

EM_JS(float, hl_web_css_width, (), { return window.innerWidth || 1; });

// The page shows why the game cannot start (see web/app.js, onStartFailed).
EM_JS(void, hl_web_start_failed, (const char* why), {
    if (Module.onStartFailed) Module.onStartFailed(UTF8ToString(why));
});
// clang-format on

namespace game {
namespace {

// The browser calls the frames after main has returned: the game lives here.
std::unique_ptr<GameFront> front;
std::string reply;  // the last answer handed to the page (valid until the next call)
bool offlineByOption = false;

void FollowThePage() {
    engine::Engine& e = front->Engine();
    e.Network().SetReachable(!offlineByOption && hl_web_online() != 0);
    float insets[4] = {0, 0, 0, 0};
    hl_web_safe_area(insets);
    const float perCss =
        static_cast<float>(front->Window().FramebufferSize().x) / hl_web_css_width();
    e.SetSafeAreaInsets(
        {insets[0] * perCss, insets[1] * perCss, insets[2] * perCss, insets[3] * perCss});
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    // A phone that hides the page may never show it again: save now.
    if (front && e->hidden) front->Engine().Prefs().Flush();
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void*) {
    if (front) front->Engine().Prefs().Flush();
    return nullptr;
}

}  // namespace

int RunWebFront(const std::vector<std::string>& args) {
    std::string why;
    const auto parsed = ParseFrontOptions(args, why);
    if (!parsed) {
        std::fprintf(stderr, "error: %s\n", why.c_str());
        hl_web_start_failed(why.c_str());
        return 2;
    }
    const FrontOptions& options = *parsed;
    FrontSettings settings;
    settings.game = options.game;
    settings.audio = options.audio;
    settings.shadows = options.shadows;
    settings.shading = options.shading;
    settings.window.msaaSamples = options.msaaSamples;
    settings.prefsStorage = std::make_unique<engine::WebPrefsStorage>();
    settings.game.liveServices = true;
    // A cross-origin HEAD cannot be read here: the page asks its own server for a small file.
    if (settings.game.probeUrl.empty()) settings.game.probeUrl = "probe.txt";
    settings.record = !options.record.empty();  // kept in memory; the page downloads it
    offlineByOption = options.game.offline;
    front = std::make_unique<GameFront>();
    if (std::string error = front->Start(std::move(settings)); !error.empty()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        hl_web_start_failed(error.c_str());
        return front->ExitStatus();
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, &OnUnload);
    FollowThePage();
    engine::window::GameWindow::RunLoop([] {
        static int frames = 0;
        if (frames++ % 30 == 0) FollowThePage();  // twice a second is plenty
        if (front->Frame(0.f)) return true;
        if (!front->Error().empty()) {
            std::fprintf(stderr, "error: %s\n", front->Error().c_str());
            // Before the first frame the page still shows its loading screen: say why there.
            if (front->FrameCount() == 0) hl_web_start_failed(front->Error().c_str());
        }
        return false;
    });
    return 0;
}

}  // namespace game

extern "C" {

/// The state as the headless trace's final line shows it (JSON).
EMSCRIPTEN_KEEPALIVE const char* hl_state() {
    game::reply = game::front ? game::front->State().dump(-1, ' ', false,
                                                          nlohmann::json::error_handler_t::replace)
                              : "{}";
    return game::reply.c_str();
}

/// Applies one scenario line now; returns "" or the error.
EMSCRIPTEN_KEEPALIVE const char* hl_script(const char* jsonLine) {
    game::reply = game::front ? game::front->ApplyScriptLine(jsonLine ? jsonLine : "")
                              : std::string("the game has not started");
    return game::reply.c_str();
}

/// What the player did so far as a headless script ("" unless the page asked to record).
EMSCRIPTEN_KEEPALIVE const char* hl_recording() {
    game::reply = game::front ? game::front->Recording() : std::string();
    return game::reply.c_str();
}

/// Frames drawn, draw calls, canvas, touches, context and sound (JSON).
EMSCRIPTEN_KEEPALIVE const char* hl_status() {
    if (!game::front) return "{}";
    game::GameFront& f = *game::front;
    const glm::ivec2 fb = f.Window().FramebufferSize();
    const engine::audio::SceneAudio* sound = f.SceneSound();
    nlohmann::ordered_json j;
    j["frames"] = f.FrameCount();
    j["drawCalls"] = f.RenderStats().drawCalls;
    j["width"] = fb.x;
    j["height"] = fb.y;
    j["pixelRatio"] = f.Window().PixelRatio();
    j["touches"] = f.Engine().Input().touchCount();
    j["contextLost"] = f.Window().IsContextLost();
    j["restored"] = f.ContextRestores();
    j["online"] = f.Engine().Network().reachable();
    j["audioStarted"] = sound != nullptr;
    j["audible"] = sound != nullptr && f.Sound().IsAudible();
    j["musicPlaying"] = f.IsClipPlaying("music");
    j["musicUnderruns"] = sound ? f.Sound().StreamUnderruns() : 0;  // the stream ran dry
    j["clicks"] = sound ? sound->ClicksHeard() : 0;
    j["effects"] =
        sound ? nlohmann::ordered_json(sound->EffectsHeard()) : nlohmann::ordered_json::object();
    // The full-screen ad on screen, if any, and whether its close button may be pressed.
    if (const engine::AdOverlay* ad = f.Engine().Ads().Overlay()) {
        j["ad"] = engine::ToString(ad->format);
        j["adCloseVisible"] = ad->closeVisible;
    } else {
        j["ad"] = nullptr;
    }
    j["banners"] = f.Engine().Ads().VisibleBanners().size();
    // The buttons a player can press now (shown and interactable), in draw order, and where
    // their centres are on the page (CSS pixels from the top left), for a test's finger.
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    nlohmann::ordered_json at = nlohmann::ordered_json::object();
    engine::Engine& e = f.Engine();
    const float perCss = std::max(f.Window().PixelRatio(), 0.01f);
    for (engine::RectTransform* rt : e.Ui().DrawOrder(e.Scenes())) {
        const auto* button = rt->gameObject().GetComponent<engine::UIButton>();
        if (button && button->interactable && button->enabled() &&
            rt->gameObject().activeInHierarchy()) {
            buttons.push_back(rt->gameObject().name);
            const engine::Vec2 c = rt->Rect().Center();
            at[rt->gameObject().name] = {c.x / perCss, (static_cast<float>(fb.y) - c.y) / perCss};
        }
    }
    j["buttons"] = buttons;
    j["at"] = at;
    j["timeScale"] = e.Time().timeScale();
    game::reply = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return game::reply.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
