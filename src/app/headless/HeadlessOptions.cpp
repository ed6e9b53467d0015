/*
 * Turns the argument list into a HeadlessOptions, stopping at the first argument it cannot accept.
 * A failure returns nullopt with the reason in `error`, so half-filled options never reach the
 * caller. Repeated --pref options add up in order, while a later --scene or --size replaces an
 * earlier one.
 */
#include "app/headless/HeadlessOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace game {

std::optional<PrefSeed> ParsePrefSeed(const std::string& text, std::string& error) {
    const auto eq = text.find('=');
    // The split is at the first '=', so a key cannot contain one, and "=5" is refused for its
    // empty key.
    if (eq == std::string::npos || eq == 0) {
        error = "--pref expects KEY=VALUE, got \"" + text + "\"";
        return std::nullopt;
    }
    PrefSeed seed{text.substr(0, eq), 0};
    const std::string v = text.substr(eq + 1);
    char* end = nullptr;
    // The strto functions set errno on a range error but never clear it, so an old ERANGE would
    // reject a good value.
    errno = 0;
    // The dot alone picks the type: "1.0" becomes a float and "1" an int, while "1e3" is refused
    // because the integer parse stops at the 'e'.
    if (v.find('.') != std::string::npos) {
        float f = std::strtof(v.c_str(), &end);
        if (v.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(f)) {
            error = "--pref " + seed.key + ": \"" + v + "\" is not a finite float";
            return std::nullopt;
        }
        seed.value = f;
    } else {
        long long i = std::strtoll(v.c_str(), &end, 10);
        // Parsing into the wider long long lets 2147483648 be seen as out of range before the cast
        // to int.
        if (v.empty() || *end != '\0' || errno == ERANGE || i < INT32_MIN || i > INT32_MAX) {
            error = "--pref " + seed.key + ": \"" + v + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        seed.value = static_cast<int>(i);
    }
    return seed;
}

std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
    HeadlessOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value, so the loop does not read it as an option. The value is taken
        // as it stands: "--scene --trace" names a scene "--trace".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--pref") {
            if (!value(v)) return std::nullopt;
            auto seed = ParsePrefSeed(v, error);
            if (!seed) return std::nullopt;
            o.prefs.push_back(*seed);
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !std::isfinite(o.seconds) || o.seconds < 0 ||
                o.seconds > 86400) {
                error = "--seconds expects a number of seconds from 0 to 86400, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The last %c is there to catch leftovers: "1280x720" fills three fields and passes,
            // "1280x720p" fills four and is refused.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 16 ||
                h < 16 || w > 16384 || h > 16384) {
                error = "--size expects WxH in pixels (16 to 16384), got \"" + v + "\"";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--frame-hashes") {
            o.frameHashes = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else {
            error = "unknown option \"" + a + "\" (see docs/headless.md)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace game
