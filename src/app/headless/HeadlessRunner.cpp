#include "app/headless/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "app/bot/AutoplayBot.h"
#include "app/headless/GameState.h"
#include "app/headless/Script.h"
#include "app/headless/ScriptDriver.h"
#include "app/headless/Trace.h"
#include "app/registry/GameTypes.h"
#include "levels/Level01.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DropSensors.h"
#include "player/LocationFlags.h"
#include "player/RigidbodyFirstPersonController.h"

#ifndef HL_DEFAULT_ASSETS
#define HL_DEFAULT_ASSETS "assets"
#endif

namespace game {

using namespace engine;

std::string ResolveAssetsDir(const std::string& given) {
    if (!given.empty()) return given;
    if (std::filesystem::exists("assets/scenes/build.json")) return "assets";
    return HL_DEFAULT_ASSETS;
}

namespace {

constexpr float kFrameSeconds = 1.f / 30.f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 2;
}

/// Watches the engine and writes what a player would notice as trace lines.
class TraceObserver {
public:
    TraceObserver(Engine& engine, Trace& trace) : engine_(engine), trace_(trace) {
        logSink_ = log::AddSink([this](LogLevel level, std::string_view text) {
            auto line = trace_.Begin("log");
            line["level"] = ToString(level);
            line["text"] = std::string(text);
            trace_.Emit(line);
        });
        engine.Prefs().SetIntWriteObserver([this](std::string_view key, std::int32_t value) {
            auto line = trace_.Begin("pref");
            line["key"] = std::string(key);
            line["value"] = value;
            trace_.Emit(line);
        });
        engine.Time().OnTimeScaleChanged([this](float scale) {
            auto line = trace_.Begin("timescale");
            line["value"] = scale;
            trace_.Emit(line);
        });
        engine.Events().onSceneLoaded.push_back([this](Scene& scene) {
            level_ = WeakRef<Component>(scene.FindComponent<Level01>());
            auto line = trace_.Begin("scene");
            line["name"] = scene.name();
            line["index"] = scene.buildIndex();
            trace_.Emit(line);
        });
        engine.Events().onActiveChanged.push_back([this](GameObject& o, bool active) {
            if (!o.GetComponent<RectTransform>()) return;
            auto line = trace_.Begin(active ? "shown" : "hidden");
            line["object"] = o.name;
            line["path"] = o.Path();
            trace_.Emit(line);
        });
        engine.Events().onTextChanged.push_back([this](UIText& text) { TextChanged(text); });
    }
    ~TraceObserver() { log::RemoveSink(logSink_); }

    void EmitState() {
        auto line = trace_.Begin("state");
        const Trace::Line state = GameStateJson(engine_);
        for (auto it = state.begin(); it != state.end(); ++it)
            line[it.key()] = it.value();
        trace_.Emit(line);
    }

private:
    void TextChanged(UIText& text) {
        auto* level = static_cast<Level01*>(level_.Get());
        if (!level) return;
        if (&text == level->direcionalText) {
            auto line = trace_.Begin("hint");
            line["text"] = text.text();
            trace_.Emit(line);
        } else if (&text == level->nameText || &text == level->dialogueText) {
            dialogueChanged_ = true;  // one line per frame, with both texts as they ended up
        }
    }

public:
    /// Writes what changed during the frame that has just run.
    void EndFrame() {
        auto* level = static_cast<Level01*>(level_.Get());
        if (!dialogueChanged_ || !level) return;
        dialogueChanged_ = false;
        auto line = trace_.Begin("dialogue");
        line["name"] = level->nameText ? level->nameText->text() : "";
        line["text"] = level->dialogueText ? level->dialogueText->text() : "";
        trace_.Emit(line);
    }

private:
    Engine& engine_;
    Trace& trace_;
    int logSink_ = 0;
    WeakRef<Component> level_;
    bool dialogueChanged_ = false;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    std::string scriptError;
    auto loaded = LoadScript(options.script, options.autoplay, scriptError);
    if (!loaded) return Fail(scriptError);
    std::vector<ScriptStep> steps = std::move(*loaded);

    EngineConfig config;
    config.assetsDir = ResolveAssetsDir(options.assetsDir);
    config.screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (ec)
            return Fail("cannot make the data folder \"" + options.dataDir + "\": " + ec.message());
        config.prefsStorage = std::make_unique<FilePrefsStorage>(options.dataDir);
    } else {
        config.prefsStorage = std::make_unique<MemoryPrefsStorage>();
    }

    Trace trace(options.trace ? stdout : nullptr);
    Engine engine(std::move(config), RegisterGameTypes);
    std::unique_ptr<TraceObserver> observer;
    if (options.trace) observer = std::make_unique<TraceObserver>(engine, trace);

    if (std::string error = engine.Init(); !error.empty()) return Fail(error);
    engine.Network().SetReachable(!options.offline);
    // No desktop to show a page on: the address goes to the log (and so the trace).
    engine.Links().SetBackend([](const std::string& address) {
        log::Info("Opening " + address);
        return true;
    });
    for (const PrefSeed& seed : options.prefs) {
        if (const int* i = std::get_if<int>(&seed.value))
            engine.Prefs().SetInt(seed.key, *i);
        else
            engine.Prefs().SetFloat(seed.key, std::get<float>(seed.value));
    }
    const std::string start = options.scene.empty() ? engine.Build().At(0)->name : options.scene;
    if (std::string error = engine.LoadScene(start); !error.empty()) return Fail(error);

    ScriptDriver driver(engine);
    std::set<std::string> noticed;
    driver.onNotice = [&](const std::string& text) {
        if (noticed.insert(text).second) log::Warning(text);
    };

    std::unique_ptr<AutoplayBot> bot;
    driver.onAutoplay = [&](bool on) {
        if (on && !bot) {
            bot = std::make_unique<AutoplayBot>(engine, driver);
            // A run from the first screen plays on level after level; one level otherwise.
            bot->playOn = options.scene.empty();
            bot->onDoing = [&trace](const std::string& what) {
                auto line = trace.Begin("bot");
                line["doing"] = what;
                trace.Emit(line);
            };
        } else if (!on) {
            bot.reset();
        }
    };

    const auto frames = static_cast<std::int64_t>(std::llround(options.seconds * 30.0));
    constexpr std::int64_t kFramesAfterTheEnd = 90;  // the bot's run ends 3 s after the level does
    std::int64_t endFrame = -1;
    std::size_t next = 0;
    for (std::int64_t f = 0; f < frames; ++f) {
        if (bot && bot->finished() && endFrame < 0) endFrame = f + kFramesAfterTheEnd;
        if (f == endFrame) break;
        const double now = static_cast<double>(f) * kFrameSeconds;
        trace.SetClock(now, f);
        while (next < steps.size() && steps[next].t <= now + 1e-9) {
            if (std::string error = driver.Apply(steps[next]); !error.empty()) {
                return Fail((options.script.empty() ? "script" : options.script) + ":" +
                            std::to_string(steps[next].line) + ": " + error);
            }
            ++next;
        }
        if (bot) bot->BeforeFrame();
        driver.BeforeFrame();
        trace.SetClock(now + kFrameSeconds, f + 1);
        engine.Frame(kFrameSeconds);
        if (observer) observer->EndFrame();
        if (!engine.fatalError().empty()) return Fail(engine.fatalError());
    }
    if (observer) observer->EmitState();
    engine.Shutdown();
    return 0;
}

}  // namespace game
