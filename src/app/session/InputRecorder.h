#pragma once
// Writes down a game as a headless script (docs/headless.md) while it is played: the screen
// size, the script lines the game was given, and what the player did - touches, the axes of
// keys, mouse and gamepad, jumps and the taps of keys - each at the frame it happened. The
// headless runner replays the file to the same state, frame for frame, because every front
// runs the same fixed game frames.
//
//   InputRecorder recorder;
//   recorder.OpenFile("run.jsonl");              // or keep it in memory only (the page)
//   recorder.Begin("Sandbox", engine.Prefs().Snapshot(), 1280, 720);  // before the scene loads
//   recorder.Step(t, step);                      // each script step as it is applied
//   recorder.Player(t, frame);                   // each frame, after the player's input

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/run/Script.h"
#include "app/session/PlayerFrame.h"
#include "platform/prefs/PrefValue.h"

namespace game {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Also writes every line to `path` as it comes (so a crash keeps what led to it).
    /// Returns "" or why the file cannot be written.
    std::string OpenFile(const std::string& path);

    /// The start: the screen size, the first scene and the prefs as the game found them.
    void Begin(const std::string& scene, const std::vector<engine::PrefEntry>& prefs, int width,
               int height);
    /// The screen size; written when it changes.
    void Size(double t, int width, int height);
    /// A script line the game applied. Axes are not written as given: they are folded into
    /// the player's axes, which share the engine's sum with them.
    void Step(double t, const ScriptStep& step);
    /// The player's input of the frame at `t`.
    void Player(double t, const PlayerFrame& frame);

    /// Closes the recording with two comment lines: how long to replay it (`frames` game
    /// frames) and the state the game reached, to check a replay against.
    void End(std::int64_t frames, const std::string& stateJson);

    /// The whole recording so far.
    const std::string& Text() const { return text_; }
    /// The recording so far with the two end lines of End() for this moment, recording on.
    std::string TextEndingNow(std::int64_t frames, const std::string& stateJson) const;
    /// "" or why writing the file failed.
    const std::string& Error() const { return error_; }

private:
    void Line(const std::string& jsonLine);
    static std::string EndLines(std::int64_t frames, const std::string& stateJson);

    std::string text_;
    std::FILE* file_ = nullptr;
    std::string path_, error_;
    int width_ = 0, height_ = 0;
    std::map<std::string, float> scriptAxes_;
    std::map<std::string, float> written_;  // each axis as the recording last set it
    bool jumpHeld_ = false;
    bool ended_ = false;
};

}  // namespace game
