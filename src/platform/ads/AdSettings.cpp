/*
 * Turns settings written as text into checked fields of AdServiceSettings. The comma-separated
 * form and the JSON form both reduce each entry to a key and a value as text and hand them to
 * ApplyAdSetting, which picks the field and parses the value for it. An empty returned string
 * means success, anything else is the message to show. Both readers stop at the first error and
 * keep the entries applied before it, so a caller that needs all or nothing has to work on a copy.
 */
#include "platform/ads/AdSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/file/JsonText.h"
#include "platform/log/MessageText.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Only these four spellings count, in lower case. On failure out is left untouched, so a rejected
// value keeps the setting as it was.
bool ParseBool(std::string_view v, bool& out) {
    if (v == "1" || v == "true") return out = true, true;
    if (v == "0" || v == "false") return out = false, true;
    return false;
}

bool ParseSeconds(std::string_view v, float& out) {
    // std::from_chars for float is missing in the web build's library: parse by hand.
    std::string text(v);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "2s" is refused because end falls
    // short of the end of the text. Empty text needs its own test, since there end equals both.
    // The isfinite test catches "nan", which would pass both range comparisons.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(d) || d < 0.0 ||
        d > 600.0)
        return false;
    out = static_cast<float>(d);
    return true;
}

std::string Bad(std::string_view key, std::string_view value, const char* expected) {
    return "ad setting " + ShortForMessage(key) + ": " + QuoteForMessage(value) + " is not " +
           expected;
}

// The key is the bare name to match, while full is what the user wrote, such as "rewarded.fill",
// so that messages quote the whole key.
std::string ApplyFormatKey(AdFormatSettings& f, std::string_view key, std::string_view full,
                           std::string_view value) {
    if (key == "fill")
        return ParseBool(value, f.fill) ? "" : Bad(full, value, "a boolean (0, 1, true, false)");
    if (key == "failShow")
        return ParseBool(value, f.failShow) ? ""
                                            : Bad(full, value, "a boolean (0, 1, true, false)");
    if (key == "loadDelay")
        return ParseSeconds(value, f.loadDelaySeconds) ? ""
                                                       : Bad(full, value, "seconds from 0 to 600");
    return "unknown ad setting " + QuoteForMessage(full) +
           " (known: fill, loadDelay, failShow, each also as <format>.<key> with format "
           "interstitial, rewarded, appOpen or banner; rewardEarned, interstitialCloseAfter, "
           "rewardedSeconds, initializeDelay)";
}

}  // namespace

std::string ApplyAdSetting(AdServiceSettings& s, std::string_view key, std::string_view value) {
    key = Trim(key);
    value = Trim(value);
    if (key == "rewardEarned")
        return ParseBool(value, s.rewardEarned) ? ""
                                                : Bad(key, value, "a boolean (0, 1, true, false)");
    if (key == "interstitialCloseAfter")
        return ParseSeconds(value, s.interstitialCloseAfterSeconds)
                   ? ""
                   : Bad(key, value, "seconds from 0 to 600");
    if (key == "rewardedSeconds")
        return ParseSeconds(value, s.rewardedSeconds) ? ""
                                                      : Bad(key, value, "seconds from 0 to 600");
    if (key == "initializeDelay")
        return ParseSeconds(value, s.initializeDelaySeconds)
                   ? ""
                   : Bad(key, value, "seconds from 0 to 600");
    const auto dot = key.find('.');
    if (dot == std::string_view::npos) {
        // A key without a format goes to all four formats, so "fill=0" stops every one from
        // filling. An unknown key or bad value already fails on the first format, before anything
        // has changed.
        for (AdFormatSettings* f : {&s.interstitial, &s.rewarded, &s.appOpen, &s.banner}) {
            if (std::string error = ApplyFormatKey(*f, key, key, value); !error.empty())
                return error;
        }
        return "";
    }
    // For "rewarded.fill" the dot is at 8, which gives the format "rewarded" and the key "fill".
    // Only the first dot splits.
    const std::string_view format = key.substr(0, dot);
    AdFormatSettings* f = format == "interstitial" ? &s.interstitial
                          : format == "rewarded"   ? &s.rewarded
                          : format == "appOpen"    ? &s.appOpen
                          : format == "banner"     ? &s.banner
                                                   : nullptr;
    if (!f)
        return "unknown ad format " + QuoteForMessage(format) + " in " + QuoteForMessage(key) +
               " (known: interstitial, rewarded, appOpen, banner)";
    return ApplyFormatKey(*f, key.substr(dot + 1), key, value);
}

std::string ApplyAdSettingsText(AdServiceSettings& settings, std::string_view text) {
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Without a comma this was the last item, and the empty rest ends the loop.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Blank items are skipped, so a trailing or doubled comma does no harm.
        if (Trim(item).empty()) continue;
        // The first equals sign splits the item; a second one stays in the value, which then fails
        // to parse.
        const auto eq = item.find('=');
        if (eq == std::string_view::npos)
            return "ad setting " + QuoteForMessage(item) + " is not KEY=VALUE";
        if (std::string error = ApplyAdSetting(settings, item.substr(0, eq), item.substr(eq + 1));
            !error.empty())
            return error;
    }
    return "";
}

std::string ApplyAdSettingsJson(AdServiceSettings& settings, std::string_view json) {
    // One object of plain values: nothing in it nests deeper than the object itself.
    const JsonText doc = ParseJsonText(json, {.maxDepth = 2});
    if (!doc.ok) return "ad settings: " + doc.where + ": " + doc.error;
    if (!doc.value.is_object()) return "ad settings: expected one JSON object of keys and values";
    for (const auto& [key, value] : doc.value.items()) {
        std::string text;
        // Each value goes back to text so that JSON and the list form share one parser and its
        // limits. The number 1 becomes "1" and also works as a boolean, while 1.0 becomes "1.0"
        // and does not. Null, arrays and nested objects are refused.
        if (value.is_boolean())
            text = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            text = value.dump();
        else if (value.is_string())
            text = value.get<std::string>();
        else
            return "ad setting " + QuoteForMessage(key) +
                   ": expected a number, a boolean or a string";
        if (std::string error = ApplyAdSetting(settings, key, text); !error.empty()) return error;
    }
    return "";
}

}  // namespace engine
