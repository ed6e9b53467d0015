/*
 * Turns command-line words into a HeadlessOptions value, checking each one as it is read.
 * ParseHeadlessOptions walks the arguments once, left to right, and stops at the first mistake
 * with a message in `error` and no options. ParsePrefSeed does the same for a single KEY=VALUE
 * pair and is called for each --pref. Numbers are accepted only if the whole text is used up and
 * the value is in range.
 */
#include "app/run/HeadlessOptions.h"

#include "platform/ads/AdSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/log/MessageText.h"
#include "platform/prefs/PrefsFormat.h"

namespace game {

namespace {

// A whole number of pixels from 16 to 16384, digits only: no sign, no overflow.
bool ReadPixels(const std::string& text, int& out) {
    // Five characters are enough for 16384 and keep atoi far from overflow, as 99999 is the most
    // it can see. Leading zeros pass: "00640" reads as 640.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int v = std::atoi(text.c_str());
    if (v < 16 || v > 16384) return false;
    out = v;
    return true;
}

}  // namespace

std::optional<PrefSeed> ParsePrefSeed(const std::string& text, std::string& error) {
    // Splits at the first '='. An empty key, as in "=5", is refused here; an empty value is caught
    // by the number checks below.
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--pref expects KEY=VALUE, got " + engine::QuoteForMessage(text);
        return std::nullopt;
    }
    if (std::string bad = engine::PrefKeyProblem(std::string_view(text).substr(0, eq));
        !bad.empty()) {
        error = "--pref: " + bad;
        return std::nullopt;
    }
    // The 0 is a placeholder that one of the two branches replaces.
    PrefSeed seed{text.substr(0, eq), 0};
    const std::string v = text.substr(eq + 1);
    char* end = nullptr;
    // The strto functions set errno on a range error but do not reset it on success, so an old
    // ERANGE would look like a new failure.
    errno = 0;
    // Only the dot decides the type: "0.5" is a float and "12" an integer, while "1e3" goes to the
    // integer branch and fails at the 'e'.
    if (v.find('.') != std::string::npos) {
        float f = std::strtof(v.c_str(), &end);
        if (v.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(f)) {
            error =
                "--pref " + seed.key + ": " + engine::QuoteForMessage(v) + " is not a finite float";
            return std::nullopt;
        }
        seed.value = f;
    } else {
        long long i = std::strtoll(v.c_str(), &end, 10);
        // The empty check is needed because strtoll reads nothing from "" and leaves `end` on the
        // terminating null, which looks like success. Parsing into a long long lets 2147483648 be
        // read in full and then refused, not wrapped.
        if (v.empty() || *end != '\0' || errno == ERANGE || i < INT32_MIN || i > INT32_MAX) {
            error = "--pref " + seed.key + ": " + engine::QuoteForMessage(v) +
                    " is not a 32-bit integer";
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
        // Takes the next argument and moves `i` past it, so the loop does not read the value as an
        // option. A missing or empty value fails, and the message names the option, since `a`
        // still refers to it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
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
            // Repeated --pref options add up in the order given; for other options that take a
            // value, a repeat overwrites the earlier one.
            o.prefs.push_back(*seed);
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            // strtod also accepts "nan" and "inf". The finite check is what stops NaN, because
            // both range comparisons are false for it.
            if (v.empty() || *end != '\0' || !std::isfinite(o.seconds) || o.seconds < 0 ||
                o.seconds > 86400) {
                error = "--seconds expects a number of seconds from 0 to 86400, got " +
                        engine::QuoteForMessage(v);
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            const auto x = v.find('x');
            // For "1280x720" the parts are 1280 and 720. With a second 'x', as in "1280x720x2",
            // the height part "720x2" fails the digits check. Width and height are stored only
            // once both are valid.
            if (x == std::string::npos || !ReadPixels(v.substr(0, x), w) ||
                !ReadPixels(v.substr(x + 1), h)) {
                error =
                    "--size expects WxH in pixels (16 to 16384), got " + engine::QuoteForMessage(v);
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
        } else if (a == "--chaos") {
            if (!value(v)) return std::nullopt;
            // Nineteen digits fit in 64 unsigned bits, where twenty might not, so strtoull cannot
            // overflow. Allowing digits only also rules out a minus sign, which strtoull would
            // accept.
            if (v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) {
                error = "--chaos expects a seed of up to 19 digits, got \"" + v + "\"";
                return std::nullopt;
            }
            o.chaosSeed = std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--chaos-seconds") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.chaosSeconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !std::isfinite(o.chaosSeconds) || o.chaosSeconds < 0 ||
                o.chaosSeconds > 86400) {
                error = "--chaos-seconds expects a number of seconds from 0 to 86400, got \"" + v +
                        "\"";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            if (!value(o.adSettings)) return std::nullopt;
            // The settings are applied to a temporary object just to find mistakes at once; what
            // the options keep is the text itself.
            engine::AdServiceSettings check;
            if (std::string why = engine::ApplyAdSettingsText(check, o.adSettings); !why.empty()) {
                error = "--ads: " + why;
                return std::nullopt;
            }
        } else if (a == "--probe-url") {
            if (!value(o.probeUrl)) return std::nullopt;
            if (o.probeUrl.rfind("http://", 0) != 0 && o.probeUrl.rfind("https://", 0) != 0) {
                error = "--probe-url expects an http:// or https:// address, got " +
                        engine::QuoteForMessage(o.probeUrl);
                return std::nullopt;
            }
        } else if (a == "--os") {
            if (!value(o.osDescription)) return std::nullopt;
        } else {
            // Also reached by a stray word without dashes, since no positional arguments are
            // taken.
            error = "unknown option " + engine::QuoteForMessage(a) + " (see docs/headless.md)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace game
