/*
 * Drives a game session frame by frame and turns what happens in it into trace lines. RunHeadless
 * sets up the trace, the log sink and the prefs storage, then starts the session, whose start
 * callback creates the observer that subscribes to the engine's events. Each pass of the loop
 * stamps the trace's clock, runs one frame, lets the observer write what it collected and, if
 * asked, adds a hash. The writers share one Trace by reference, so it has to be declared before
 * them and destroyed after them. A failure to make the data folder, start the session or run a
 * frame ends the run with status 2.
 */
#include "app/headless/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/bot/AutoplayBot.h"
#include "app/headless/FrameHash.h"
#include "app/headless/Trace.h"
#include "app/run/GameState.h"
#include "app/session/GameSession.h"
#include "levels/Level01.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DropSensors.h"
#include "player/LocationFlags.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

namespace {

// Hands back the exit status so that a caller can report and leave in one statement. The message
// goes to standard error, which keeps standard output for the trace.
int Fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 2;
}

/// Every log line as a trace line, from before the engine exists: the prefs store speaks while
/// it loads (a damaged file set aside), and the trace promises every line.
class LogTrace {
public:
    explicit LogTrace(Trace& trace) {
        // The sink holds a reference to the trace, not a copy, and the returned id is what the
        // destructor needs to detach it before the trace goes.
        sink_ = log::AddSink([&trace](LogLevel level, std::string_view text) {
            auto line = trace.Begin("log");
            line["level"] = ToString(level);
            line["text"] = std::string(text);
            trace.Emit(line);
        });
    }
    ~LogTrace() { log::RemoveSink(sink_); }
    // A copy would hold the same sink id and remove it a second time.
    LogTrace(const LogTrace&) = delete;
    LogTrace& operator=(const LogTrace&) = delete;

private:
    int sink_ = 0;
};

/// Watches the engine and writes what a player would notice as trace lines.
class TraceObserver {
public:
    // The callbacks capture `this`, so the observer must stay at one address and outlive the
    // events it listens to; that is why it cannot be copied.
    TraceObserver(Engine& engine, Trace& trace) : engine_(engine), trace_(trace) {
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
            // Each loaded scene replaces the remembered level. The reference is weak because the
            // level belongs to its scene, and TextChanged and EndFrame check it before use.
            level_ = WeakRef<Component>(scene.FindComponent<Level01>());
            auto line = trace_.Begin("scene");
            line["name"] = scene.name();
            line["index"] = scene.buildIndex();
            trace_.Emit(line);
        });
        engine.Events().onActiveChanged.push_back([this](GameObject& o, bool active) {
            // Reports UI objects only: anything without a RectTransform can be switched on or off
            // without a line.
            if (!o.GetComponent<RectTransform>()) return;
            auto line = trace_.Begin(active ? "shown" : "hidden");
            line["object"] = o.name;
            line["path"] = o.Path();
            trace_.Emit(line);
        });
        engine.Events().onTextChanged.push_back([this](UIText& text) { TextChanged(text); });
        engine.Sounds().onStarted.push_back([this](const SoundStart& sound) {
            auto line = trace_.Begin("sound");
            line["clip"] = sound.clip;
            line["object"] = sound.object;
            trace_.Emit(line);
        });
        engine.Sounds().onVibrate.push_back([this](int milliseconds) {
            auto line = trace_.Begin("vibrate");
            line["ms"] = milliseconds;
            trace_.Emit(line);
        });
        // This hook is static and not part of the engine, so it would outlive the observer; the
        // destructor clears it to leave no callback with a dangling `this`.
        MoveObect::onDragEvent = [this](const GameObject& object, const char* doing) {
            auto line = trace_.Begin("drag");
            line["object"] = object.name;
            line["doing"] = doing;
            trace_.Emit(line);
        };
    }
    ~TraceObserver() { MoveObect::onDragEvent = nullptr; }
    TraceObserver(const TraceObserver&) = delete;
    TraceObserver& operator=(const TraceObserver&) = delete;

    /// The last line of the trace: what the game ends with. Time let go of as the scenes end
    /// afterwards (an ad going with its scene) is not part of the run.
    void EmitState() {
        engine_.Time().OnTimeScaleChanged({});
        auto line = trace_.Begin("state");
        const Trace::Line state = GameStateJson(engine_);
        // Fields are added one at a time after those set by Begin, and the ordered JSON type keeps
        // t, frame and kind in front.
        for (auto it = state.begin(); it != state.end(); ++it)
            line[it.key()] = it.value();
        trace_.Emit(line);
    }

private:
    // Tells the texts apart by address, not by name. A hint is written at once, on each change,
    // while a name or dialogue change only sets a flag for EndFrame: setting both in one frame
    // gives one line.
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
        // A level may have no name or dialogue text; the field is then written as an empty string
        // so that the line keeps its shape.
        line["name"] = level->nameText ? level->nameText->text() : "";
        line["text"] = level->dialogueText ? level->dialogueText->text() : "";
        trace_.Emit(line);
    }

private:
    Engine& engine_;
    Trace& trace_;
    WeakRef<Component> level_;
    bool dialogueChanged_ = false;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    Trace trace(options.trace ? stdout : nullptr);
    std::unique_ptr<LogTrace> logTrace;
    if (options.trace) logTrace = std::make_unique<LogTrace>(trace);
    std::unique_ptr<PrefsStorage> storage;
    if (!options.dataDir.empty()) {
        std::string error;
        if (!MakePrivateFolders(options.dataDir, error))  // 0700, as the saves are 0600
            return Fail("cannot make the data folder \"" + options.dataDir + "\": " + error);
        storage = std::make_unique<FilePrefsStorage>(options.dataDir);
    }

    // Declared before the session, so it is destroyed after it: events raised while the session
    // shuts down still find a live observer.
    std::unique_ptr<TraceObserver> observer;
    GameSession session;
    const Vec2 screen{static_cast<float>(options.width), static_cast<float>(options.height)};
    const bool started = session.Start(options, std::move(storage), screen, [&](Engine& engine) {
        if (options.trace) observer = std::make_unique<TraceObserver>(engine, trace);
        // No desktop to show a page on: the address goes to the log (and so the trace).
        engine.Links().SetBackend([](const std::string& address) {
            log::Info("Opening " + address);
            return true;
        });
    });
    if (!started) return Fail(session.Error());
    session.onBotDoing = [&trace](const std::string& what) {
        auto line = trace.Begin("bot");
        line["doing"] = what;
        trace.Emit(line);
    };
    session.onChaosDoing = [&trace](const std::string& what) {
        auto line = trace.Begin("chaos");
        line["doing"] = what;
        trace.Emit(line);
    };
    // Lines written during the engine's part of a frame carry the time and number of the frame's
    // end. With a clock of 0 and a frame count of 0, they get kFrameSeconds and frame 1, while
    // lines written earlier in that pass keep the values set in the loop.
    session.beforeEngineFrame = [&] {
        trace.SetClock(session.Clock() + GameSession::kFrameSeconds, session.FrameCount() + 1);
    };

    // Rounds to the nearest whole frame: 10 seconds give 300 frames, and 0.01 gives 0.3, hence
    // none. With no frames the loop is skipped, but a traced run still ends with its state line.
    const auto frames = static_cast<std::int64_t>(std::llround(options.seconds * 30.0));
    constexpr std::int64_t kFramesAfterTheEnd = 90;  // the bot's run ends 3 s after the level does
    std::int64_t endFrame = -1;
    for (std::int64_t f = 0; f < frames; ++f) {
        const AutoplayBot* bot = session.Bot();
        // Set once, when the bot is first seen finished: at f = 200 it becomes 290, so frames 200
        // to 289 still run. The frame limit still applies if it comes first. Until then -1 matches
        // no frame.
        if (bot && bot->finished() && endFrame < 0) endFrame = f + kFramesAfterTheEnd;
        if (f == endFrame) break;
        trace.SetClock(session.Clock(), f);
        if (!session.Frame(GameSession::kFrameSeconds)) return Fail(session.Error());
        if (observer) observer->EndFrame();
        if (observer && options.frameHashes) {
            // Sixteen hex digits and the terminating null. The hash is written as text because
            // JSON readers that keep numbers as doubles would lose digits of a 64-bit value.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx",
                          static_cast<unsigned long long>(FrameHash(session.Engine())));
            auto line = trace.Begin("hash");
            line["value"] = hex;
            trace.Emit(line);
        }
    }
    // Reached only when the loop ends normally; a frame that fails returns earlier, so its trace
    // has no state line.
    if (observer) observer->EmitState();
    return 0;
}

}  // namespace game
