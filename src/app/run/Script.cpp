/*
 * Turns the text of a scenario into a time-ordered list of typed steps, or into one message about
 * the first line that is wrong. LoadScript reads the file and passes its text to ParseScript,
 * which takes one JSON object from each line and leaves the choice and checks of its action to
 * ParseAction. The small readers at the top report only success or the offending key, and their
 * callers word the error. One bad line fails the whole parse, so a caller gets a complete script
 * or none. Nothing here touches the engine: whether a named object or scene exists shows only when
 * the step is applied.
 */
#include "app/run/Script.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/file/JsonText.h"
#include "platform/file/RegularFile.h"
#include "platform/file/TextSplit.h"
#include "platform/log/MessageText.h"
#include "platform/prefs/PrefsFormat.h"

namespace game {

using Json = nlohmann::json;

namespace {

// Also the bound to which the movement axes are clamped; a look axis beyond it is refused instead.
constexpr double kMaxLookAxis = 1000;       // "Mouse X" and "Mouse Y", in size
constexpr double kMaxScreenPoint = 100000;  // a touch's x and y, pixels
constexpr double kMaxGestureSeconds = 3600;

// Writes `out` only on success, so a default set by the caller survives a missing key. The
// contains test has to come first, because operator[] on a const object requires the key to exist.
bool Number(const Json& j, const char* key, double& out) {
    if (!j.contains(key) || !j[key].is_number() || !std::isfinite(j[key].get<double>()))
        return false;
    out = j[key].get<double>();
    return true;
}
/// A number within [lo, hi].
bool NumberIn(const Json& j, const char* key, double lo, double hi, double& out) {
    // A number outside the range has already been written to `out` when this returns false, so a
    // caller must not use `out` after a failure.
    return Number(j, key, out) && out >= lo && out <= hi;
}
/// The first key of `j` that is not one of `known`, or "".
std::string UnknownKey(const Json& j, std::initializer_list<const char*> known) {
    // `j` must be an object, since key() is defined only for object iterators; the callers test
    // is_object() first.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            return it.key();
    }
    return {};
}
bool String(const Json& j, const char* key, std::string& out) {
    // An empty string counts as missing, so no action gets past the parser with an empty name.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) return false;
    out = j[key].get<std::string>();
    return true;
}

// `j` must be an object. Fields are checked first, then the number of actions, then the one
// action's own values. On failure `why` holds the reason alone; ParseScript puts the label and
// line number in front.
std::optional<ScriptAction> ParseAction(const Json& j, std::string& why) {
    // A new kind needs an entry here, a place in the message below and a branch of its own:
    // whatever no branch catches is read as a rub at the end.
    static const char* kKinds[] = {"axis",     "button", "tap",      "touch", "drag",  "rub",
                                   "teleport", "aim",    "autoplay", "size",  "scene", "pref"};
    std::vector<std::string> present;
    for (const char* k : kKinds) {
        if (j.contains(k)) present.emplace_back(k);
    }
    // Unknown fields are looked for before the actions are counted, so a misspelt
    // {"t":1,"tpa":"X"} is told about "tpa" and not about a missing action.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // "value" belongs to "axis" only; beside a button it is reported as an unknown field.
        if (k == "t" || (k == "value" && j.contains("axis"))) continue;
        if (std::find(std::begin(kKinds), std::end(kKinds), k) == std::end(kKinds)) {
            why = "unknown field " + engine::QuoteForMessage(k);
            return std::nullopt;
        }
    }
    // {"t":0} has no action and {"t":0,"tap":"A","aim":"B"} has two; both are refused.
    if (present.size() != 1) {
        why =
            "expected exactly one action (axis, button, tap, touch, drag, rub, teleport, aim, "
            "autoplay, size, scene, pref)";
        return std::nullopt;
    }
    const std::string kind = present[0];
    std::string s;
    double d = 0;
    if (kind == "axis") {
        if (!String(j, "axis", s) || !Number(j, "value", d)) {
            why = "axis needs a name and a numeric \"value\"";
            return std::nullopt;
        }
        if (s != "Horizontal" && s != "Vertical" && s != "Mouse X" && s != "Mouse Y") {
            why = "unknown axis \"" + s + "\" (known: Horizontal, Vertical, Mouse X, Mouse Y)";
            return std::nullopt;
        }
        // The movement axes are a stick's travel: the engine clamps their sum to -1..1, and a
        // recording keeps the sum as it was; here they only stay far inside a float, so that
        // no sum of sources turns infinite. The look axes turn the view by value x 2 degrees a
        // frame, and a larger one only spins it (or, past a float, breaks it).
        if (s == "Horizontal" || s == "Vertical") d = std::clamp(d, -kMaxLookAxis, kMaxLookAxis);
        // A "Horizontal" of 5000 has become 1000 by now, while a "Mouse X" of 5000 ends the parse
        // here.
        if ((s == "Mouse X" || s == "Mouse Y") && std::abs(d) > kMaxLookAxis) {
            why = s + " expects a value from -" + std::to_string(static_cast<int>(kMaxLookAxis)) +
                  " to " + std::to_string(static_cast<int>(kMaxLookAxis));
            return std::nullopt;
        }
        return ScriptAxis{s, static_cast<float>(d)};
    }
    if (kind == "button") {
        // The comma operator sets `why` first and then yields nullopt as the value returned; the
        // branches below use the same form.
        if (!String(j, "button", s)) return why = "button needs a name", std::nullopt;
        if (s != "Jump") return why = "unknown button \"" + s + "\" (known: Jump)", std::nullopt;
        return ScriptButton{s};
    }
    if (kind == "scene") {
        if (!String(j, "scene", s)) return why = "scene needs a scene name", std::nullopt;
        return ScriptScene{s};
    }
    if (kind == "pref") {
        const Json& p = j["pref"];
        ScriptPref pref;
        // With both fields present, a size of 2 leaves no room for a third, so UnknownKey is not
        // needed here.
        if (!p.is_object() || !String(p, "key", pref.key) || !p.contains("value") || p.size() != 2)
            return why = "pref expects {\"key\": name, \"value\": number}", std::nullopt;
        if (std::string bad = engine::PrefKeyProblem(pref.key); !bad.empty())
            return why = "pref: " + bad, std::nullopt;
        const Json& v = p["value"];
        // The JSON type picks the stored type: 1 becomes an int and 1.0 a float. The range is
        // tested as a double, which holds each 32-bit integer exactly. 3000000000 fails here and
        // is no float either, so it is refused rather than converted.
        if (v.is_number_integer() && v.get<double>() >= INT32_MIN && v.get<double>() <= INT32_MAX) {
            pref.value = static_cast<int>(v.get<long long>());
        } else if (v.is_number_float() && std::isfinite(v.get<double>()) &&
                   std::abs(v.get<double>()) <= 3.4e38) {
            // The bound of 3.4e38 lies just under the largest float, so narrowing cannot overflow
            // to infinity.
            pref.value = static_cast<float>(v.get<double>());
        } else {
            return why = "pref value must be a 32-bit integer or a finite float", std::nullopt;
        }
        return pref;
    }
    if (kind == "tap" || kind == "teleport" || kind == "aim") {
        if (!String(j, kind.c_str(), s)) return why = kind + " needs an object name", std::nullopt;
        if (kind == "tap") return ScriptTap{s};
        if (kind == "teleport") return ScriptTeleport{s};
        return ScriptAim{s};
    }
    if (kind == "autoplay") {
        if (!j["autoplay"].is_boolean())
            return why = "autoplay expects true or false", std::nullopt;
        return ScriptAutoplay{j["autoplay"].get<bool>()};
    }
    if (kind == "size") {
        const Json& size = j["size"];
        // Indexes without a check, so the condition below calls it only after the array and length
        // tests. 1280.0 is not an integer to the JSON reader and is refused.
        const auto pixels = [&](int i) {
            return size[i].is_number_integer() && size[i].get<long long>() >= 16 &&
                   size[i].get<long long>() <= 16384;
        };
        if (!size.is_array() || size.size() != 2 || !pixels(0) || !pixels(1))
            return why = "size expects [width, height] in whole pixels (16 to 16384)", std::nullopt;
        return ScriptSize{size[0].get<int>(), size[1].get<int>()};
    }
    if (kind == "touch") {
        const Json& list = j["touch"];
        if (!list.is_array() || list.empty())
            return why = "touch expects an array of touches", std::nullopt;
        ScriptTouch t;
        // One bad touch refuses the whole line. The order of the list is kept, and the driver
        // queues the touches in that order.
        for (const Json& e : list) {
            double id = 0, x = 0, y = 0;
            std::string phase;
            engine::TouchEvent ev;
            if (e.is_object() && !UnknownKey(e, {"id", "phase", "x", "y"}).empty()) {
                why = "unknown field " +
                      engine::QuoteForMessage(UnknownKey(e, {"id", "phase", "x", "y"})) +
                      " in a touch (known: id, phase, x, y)";
                return std::nullopt;
            }
            // The id is read as a double and must equal its floor: 1.0 passes, 1.5 does not. The
            // int limits keep the cast below defined.
            if (!e.is_object() || !NumberIn(e, "id", INT_MIN, INT_MAX, id) ||
                id != std::floor(id) || !String(e, "phase", phase) ||
                !NumberIn(e, "x", -kMaxScreenPoint, kMaxScreenPoint, x) ||
                !NumberIn(e, "y", -kMaxScreenPoint, kMaxScreenPoint, y) ||
                !engine::ParseTouchPhase(phase, ev.phase)) {
                why =
                    "each touch needs an integer \"id\", \"phase\" (began, moved, stationary, "
                    "ended, canceled), \"x\", \"y\" (pixels, at most 100000 in size)";
                return std::nullopt;
            }
            ev.fingerId = static_cast<int>(id);
            ev.position = {static_cast<float>(x), static_cast<float>(y)};
            t.touches.push_back(ev);
        }
        return t;
    }
    if (kind == "drag") {
        const Json& o = j["drag"];
        std::string from, to;
        // Holds when "seconds" is absent, as the check below reads that field only if it is there.
        double secs = 1;
        if (o.is_object() && !UnknownKey(o, {"from", "to", "seconds"}).empty())
            return why = "unknown field " +
                         engine::QuoteForMessage(UnknownKey(o, {"from", "to", "seconds"})) +
                         " in drag (known: from, to, seconds)",
                   std::nullopt;
        // NumberIn includes its lower bound, so the extra secs <= 0 is what refuses a duration of
        // exactly 0.
        if (!o.is_object() || !String(o, "from", from) || !String(o, "to", to) ||
            (o.contains("seconds") &&
             (!NumberIn(o, "seconds", 0, kMaxGestureSeconds, secs) || secs <= 0)))
            return why =
                       "drag expects {\"from\": object, \"to\": object, \"seconds\": > 0, "
                       "at most 3600}",
                   std::nullopt;
        return ScriptDrag{from, to, static_cast<float>(secs)};
    }
    // rub
    const Json& o = j["rub"];
    // The eleven other kinds have returned above, so the one action present is the rub.
    std::string obj;
    double secs = 1;
    if (o.is_object() && !UnknownKey(o, {"object", "seconds"}).empty())
        return why = "unknown field " +
                     engine::QuoteForMessage(UnknownKey(o, {"object", "seconds"})) +
                     " in rub (known: object, seconds)",
               std::nullopt;
    if (!o.is_object() || !String(o, "object", obj) ||
        (o.contains("seconds") &&
         (!NumberIn(o, "seconds", 0, kMaxGestureSeconds, secs) || secs <= 0)))
        return why = "rub expects {\"object\": object, \"seconds\": > 0, at most 3600}",
               std::nullopt;
    return ScriptRub{obj, static_cast<float>(secs)};
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text,
                                                   const std::string& label, std::string& error) {
    std::vector<ScriptStep> steps;
    int number = 0;
    for (const std::string& line : engine::SplitPieces(text, '\n')) {
        // Counted before blank lines and comments are skipped, because the number goes into
        // messages and into the step.
        ++number;
        auto first = line.find_first_not_of(" \t\r");
        // The '\r' lets an empty line with a Windows ending pass as blank. Comments may be
        // indented.
        if (first == std::string::npos || line[first] == '#' || line.compare(first, 2, "//") == 0)
            continue;
        const std::string at = label + ":" + std::to_string(number) + ": ";
        // The JSON reader stops at a NUL byte and would take the line for whole.
        if (line.find('\0') != std::string::npos) {
            error = at + "a NUL byte in the line (a script is text)";
            return std::nullopt;
        }
        engine::JsonText parsed =
            engine::ParseJsonText(line, {.maxDepth = 64, .allowComments = false});
        // A repeated key is the one reader error passed on in its own words, with its place. It is
        // recognised by that wording, so the phrase here must match the reader's.
        if (!parsed.ok && parsed.error.find("appears twice") != std::string::npos) {
            error = at + parsed.where + ": " + parsed.error;
            return std::nullopt;
        }
        Json j = std::move(parsed.value);
        if (!parsed.ok || !j.is_object()) {
            error = at + "expected one JSON object per line";
            return std::nullopt;
        }
        double t = 0;
        if (!Number(j, "t", t) || t < 0) {
            error = at + "expected \"t\": seconds since the start (0 or more)";
            return std::nullopt;
        }
        std::string why;
        auto action = ParseAction(j, why);
        if (!action) {
            error = at + why;
            return std::nullopt;
        }
        steps.push_back({t, std::move(*action), number});
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.t < b.t; });
    return steps;
}

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& file, bool autoplay,
                                                  std::string& error) {
    std::vector<ScriptStep> steps;
    if (!file.empty()) {
        const engine::FileText text = engine::ReadRegularFile(file, kMaxScriptBytes);
        if (!text.ok) {
            error = "cannot read the script \"" + file + "\": it " + text.error;
            return std::nullopt;
        }
        auto parsed = ParseScript(text.text, file, error);
        // ParseScript has already set `error`, with the file name as its label.
        if (!parsed) return std::nullopt;
        steps = std::move(*parsed);
    }
    if (autoplay) steps.insert(steps.begin(), ScriptStep{0.0, ScriptAutoplay{true}, 0});
    return steps;
}

}  // namespace game
