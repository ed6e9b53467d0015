/*
 * Turns a played game into script text, one JSON object per line, held in memory and copied to a
 * file while one is open. Begin comes first and writes the starting state at t 0; then Step and
 * Player add lines as frames pass, and End closes with comment lines. Step only stores a script
 * axis value, and the next Player call merges it with the player's own. Recorded lines go through
 * Line, which keeps memory and file in the same order.
 */
#include "app/session/InputRecorder.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "began";
        case engine::TouchPhase::Moved:
            return "moved";
        case engine::TouchPhase::Stationary:
            return "stationary";
        case engine::TouchPhase::Ended:
            return "ended";
        case engine::TouchPhase::Canceled:
            return "canceled";
    }
    return "canceled";
}

Json Touches(const std::vector<engine::TouchEvent>& touches) {
    Json list = Json::array();
    for (const engine::TouchEvent& e : touches) {
        list.push_back({{"id", e.fingerId},
                        {"phase", PhaseName(e.phase)},
                        {"x", e.position.x},
                        {"y", e.position.y}});
    }
    return list;
}

/// The step's action as a script line's fields; null for an axis (folded into the player's).
Json ActionFields(const ScriptAction& action) {
    // The if constexpr chain picks the branch for the action's type at compile time. A type
    // without a branch, such as ScriptAxis, reaches the final nullptr, which Step takes as nothing
    // to write.
    return std::visit(
        [](const auto& a) -> Json {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, ScriptButton>) return {{"button", a.button}};
            if constexpr (std::is_same_v<A, ScriptTap>) return {{"tap", a.object}};
            if constexpr (std::is_same_v<A, ScriptTouch>) return {{"touch", Touches(a.touches)}};
            if constexpr (std::is_same_v<A, ScriptDrag>)
                return {{"drag", {{"from", a.from}, {"to", a.to}, {"seconds", a.seconds}}}};
            if constexpr (std::is_same_v<A, ScriptRub>)
                return {{"rub", {{"object", a.object}, {"seconds", a.seconds}}}};
            if constexpr (std::is_same_v<A, ScriptTeleport>) return {{"teleport", a.object}};
            if constexpr (std::is_same_v<A, ScriptAim>) return {{"aim", a.object}};
            if constexpr (std::is_same_v<A, ScriptAutoplay>) return {{"autoplay", a.on}};
            if constexpr (std::is_same_v<A, ScriptSize>)
                return {{"size", Json::array({a.width, a.height})}};
            return nullptr;
        },
        action);
}

// Puts t first, since ordered_json keeps insertion order. The indent of -1 keeps the object on one
// line, and invalid UTF-8 is replaced because dump would otherwise throw on it.
std::string LineAt(double t, const Json& fields) {
    Json line = {{"t", t}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

std::string InputRecorder::OpenFile(const std::string& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return error_ = "cannot write the recording \"" + path + "\"";
    // Lines recorded before the file was opened are written first, so opening it after Begin loses
    // nothing.
    std::fputs(text_.c_str(), file_);
    return {};
}

void InputRecorder::Line(const std::string& jsonLine) {
    if (ended_ && jsonLine[0] != '#') return;
    text_ += jsonLine;
    text_ += '\n';
    if (!file_) return;
    // Each line reaches the disk at once: the end of a run that crashed is the part to see.
    if (std::fputs(jsonLine.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
        std::fflush(file_) != 0) {
        // After a failed write the file is given up but text_ keeps growing, so the recording can
        // still be read from memory.
        error_ = "cannot write the recording \"" + path_ + "\"";
        std::fclose(file_);
        file_ = nullptr;
    }
}

// At 30 frames a second, 45 frames give --seconds 1.5. The result has no final newline: Line or
// TextEndingNow adds it.
std::string InputRecorder::EndLines(std::int64_t frames, const std::string& stateJson) {
    return "# ended after " + std::to_string(frames) + " frames: replay with --seconds " +
           Json(static_cast<double>(frames) / 30.0).dump() + "\n# state " + stateJson;
}

std::string InputRecorder::TextEndingNow(std::int64_t frames, const std::string& stateJson) const {
    return ended_ ? text_ : text_ + EndLines(frames, stateJson) + "\n";
}

void InputRecorder::End(std::int64_t frames, const std::string& stateJson) {
    if (ended_) return;
    Line(EndLines(frames, stateJson));
    // Set only after the end lines are written; from here on Line drops everything but comments.
    ended_ = true;
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void InputRecorder::Begin(const std::string& scene, const std::vector<engine::PrefEntry>& prefs,
                          int width, int height) {
    // The stored size starts at 0 by 0, so any real size differs and gets its line here.
    Size(0.0, width, height);
    Line(LineAt(0.0, {{"scene", scene}}));
    for (const engine::PrefEntry& e : prefs) {
        Json value;
        // The JSON value takes the type the preference holds, so a number is not written as a
        // string.
        std::visit([&](auto v) { value = v; }, e.value);
        Line(LineAt(0.0, {{"pref", {{"key", e.key}, {"value", value}}}}));
    }
}

void InputRecorder::Size(double t, int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Line(LineAt(t, {{"size", Json::array({width, height})}}));
}

void InputRecorder::Step(double t, const ScriptStep& step) {
    if (const auto* axis = std::get_if<ScriptAxis>(&step.action)) {
        scriptAxes_[axis->axis] = axis->value;
        return;
    }
    const Json fields = ActionFields(step.action);
    if (!fields.is_null()) Line(LineAt(t, fields));
}

void InputRecorder::Player(double t, const PlayerFrame& frame) {
    // The value the engine sums for each axis, in its order of sources: the player's and the
    // script's. The replay gives it as one script axis.
    std::map<std::string, std::map<std::string, float>> axes = frame.axes;
    for (const auto& [axis, value] : scriptAxes_)
        axes[axis]["script"] = value;
    for (const auto& [axis, sources] : axes) {
        float sum = 0.f;
        for (const auto& [source, value] : sources)
            sum += value;
        const auto it = written_.find(axis);
        // The first sum of an axis is compared with 0, later ones with the last written value:
        // sums of 0, 1, 1, 0 write only the first 1 and the last 0.
        if (it != written_.end() ? it->second == sum : sum == 0.f) continue;  // unchanged
        written_[axis] = sum;
        Line(LineAt(t, {{"axis", axis}, {"value", sum}}));
    }
    // Only the press is written: Jump held over three frames gives one line.
    if (frame.jumpHeld && !jumpHeld_) Line(LineAt(t, {{"button", "Jump"}}));
    jumpHeld_ = frame.jumpHeld;
    if (!frame.touches.empty()) Line(LineAt(t, {{"touch", Touches(frame.touches)}}));
    for (const std::string& name : frame.taps)
        Line(LineAt(t, {{"tap", name}}));
}

}  // namespace game
