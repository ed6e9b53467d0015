/*
 * Splits the command line between the windowed front and the headless parser. Options known here
 * are read in one pass, and the remaining arguments go on in their order to ParseHeadlessOptions,
 * whose result becomes the game part. Defaults and conflicts that depend on several options are
 * settled last, so the order of the arguments does not matter to them.
 */
#include "app/front/FrontOptions.h"

#include <cstdlib>

#include "platform/log/MessageText.h"

namespace game {
namespace {

// Leaves out untouched on failure, so the default stays. "12x" fails because reading stops at the
// x, and a number too large for long is clamped by strtol and then fails the range check.
bool ReadCount(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<FrontOptions> ParseFrontOptions(const std::vector<std::string>& args,
                                              std::string& error) {
    FrontOptions o;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--screenshot" || a == "--measure" || a == "--msaa" || a == "--shading" ||
            a == "--record" || a == "--quality") {
            if (!hasValue) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            // For --measure and --msaa the number is stored inside the condition itself. A good
            // value makes that condition false, and control falls through the later branches, none
            // of which matches.
            if (a == "--screenshot") {
                o.screenshot = v;
            } else if (a == "--record") {
                o.record = v;
            } else if (a == "--measure" && !ReadCount(v, 1, 100000, o.measureFrames)) {
                error = "--measure expects a number of frames from 1 to 100000, got " +
                        engine::QuoteForMessage(v);
                return std::nullopt;
            } else if (a == "--shading") {
                if (v != "full" && v != "simple" && v != "auto") {
                    error =
                        "--shading expects full, simple or auto, got " + engine::QuoteForMessage(v);
                    return std::nullopt;
                }
                o.shading = v;
            } else if (a == "--quality") {
                // The look as a player picks it: low and auto are the shading modes of the
                // same names, high forces the full look.
                if (v == "high") {
                    o.shading = "full";
                    o.highQuality = true;
                } else if (v == "low" || v == "auto") {
                    o.shading = v == "low" ? "simple" : "auto";
                    // Cleared so that a later choice undoes an earlier one: "--quality high
                    // --quality low" ends as simple without high quality.
                    o.highQuality = false;
                } else {
                    error =
                        "--quality expects high, low or auto, got " + engine::QuoteForMessage(v);
                    return std::nullopt;
                }
            } else if (a == "--msaa" && !ReadCount(v, 0, 16, o.msaaSamples)) {
                error = "--msaa expects 0 to 16 samples, got " + engine::QuoteForMessage(v);
                return std::nullopt;
            }
        } else if (a == "--no-audio") {
            o.audio = false;
        } else if (a == "--greybox") {
            o.greybox = true;
        } else if (a == "--no-shadows") {
            o.shadows = false;
        } else if (a == "--trace") {
            error = "--trace is a headless option (use --headless)";
            return std::nullopt;
        } else {
            // Only noted here; the option and its value still go on to the headless parser, which
            // gets them as ordinary arguments.
            if (a == "--seconds") o.secondsGiven = true;
            rest.push_back(a);
        }
    }
    auto game = ParseHeadlessOptions(rest, error);
    if (!game) return std::nullopt;
    o.game = std::move(*game);
    // Replaces whatever length the headless parser left when none was given: 1 second for a
    // screenshot, otherwise 0, which the window loop does not consult.
    if (!o.secondsGiven) o.game.seconds = o.screenshot.empty() ? 0.0 : 1.0;
    if (!o.screenshot.empty() && o.measureFrames > 0) {
        error = "--screenshot and --measure do not go together";
        return std::nullopt;
    }
    return o;
}

}  // namespace game
