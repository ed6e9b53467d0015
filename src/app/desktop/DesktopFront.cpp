/*
 * Runs the game in a window in one of three ways and turns the outcome into an exit status.
 * RunDesktop parses the arguments and passes them to RunWindow, which fills the front's settings
 * and starts it. A screenshot run and a measuring run step a set number of fixed frames and return
 * early; otherwise the loop plays in real time until the front stops or the given seconds are
 * over. In all three, a stop with an empty error text counts as a normal end with status 0.
 */
#include "app/desktop/DesktopFront.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/front/FrontOptions.h"
#include "app/front/GameFront.h"
#include "platform/prefs/FilePrefsStorage.h"

namespace game {
namespace {

// Hands the status back so that a caller can report and return in one statement.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return status;
}

constexpr float kFixedFrame = 1.f / 30.f;

// CPU time of every thread of the process (the software rasteriser's too): steadier than the
// wall clock when other programs share the machine.
double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Takes the times by value because it sorts them. The list must not be empty: the size is a
// divisor and the median reads an element. With 100 frames the median is element 50 and p90
// element 90 of the sorted times.
void PrintMeasure(std::vector<float> ms, double cpuMs, GameFront& front) {
    const double cpuPerFrame = cpuMs / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    const auto& s = front.RenderStats();
    const glm::ivec2 fb = front.Window().FramebufferSize();
    std::printf(
        "frames %zu at %dx%d: median %.2f ms, p90 %.2f ms; draw calls %d; mesh instances "
        "%d; triangles %d; hidden behind walls %d; scene items %d; ui quads %d; render cpu %.2f "
        "ms; process cpu %.1f ms "
        "per frame\n",
        ms.size(), fb.x, fb.y, ms[ms.size() / 2], ms[ms.size() * 9 / 10], s.drawCalls, s.instances,
        s.triangles, s.hidden, front.SceneItems(), s.uiQuads, s.cpuMilliseconds, cpuPerFrame);
}

int RunWindow(FrontOptions& o) {
    FrontSettings settings;
    settings.game = o.game;
    settings.audio = o.audio;
    settings.shadows = o.shadows;
    settings.shading = o.shading;
    settings.greybox = o.greybox;
    if (o.highQuality) settings.shadowMapSize = 2048;
    settings.window.msaaSamples = o.msaaSamples;
    settings.recordPath = o.record;
    settings.game.liveServices = true;
    settings.followRoutes = engine::RouteTables{};  // the kernel's routing tables
    // Runs with a set number of frames turn vsync off, so the frames do not wait for the display,
    // and use no stored prefs unless a data folder was named.
    const bool fixedFrames = !o.screenshot.empty() || o.measureFrames > 0;
    settings.window.vsync = !fixedFrames;
    if (!o.game.dataDir.empty()) {
        std::string error;
        if (!engine::MakePrivateFolders(o.game.dataDir, error))  // 0700, as the saves are 0600
            return Fail(2, "cannot make the data folder \"" + o.game.dataDir + "\": " + error);
        settings.prefsStorage = std::make_unique<engine::FilePrefsStorage>(o.game.dataDir);
    } else if (!fixedFrames) {
        // A player's game keeps its progress; screenshot and timing runs leave it alone.
        settings.prefsStorage =
            std::make_unique<engine::FilePrefsStorage>(engine::DefaultPrefsFolder());
        settings.game.dataDir = engine::DefaultPrefsFolder().string();  // the reminder beside it
    }

    GameFront front;
    if (std::string error = front.Start(std::move(settings)); !error.empty())
        return Fail(front.ExitStatus(), error);

    if (!o.screenshot.empty()) {
        // At 30 frames a second, 1 second gives 30 frames. Rounding can give 0, as 0.01 seconds
        // does (0.3), so at least one frame is forced: without it no picture would be saved.
        const long frames = std::max(1L, std::lround(o.game.seconds * 30.0));
        for (long f = 0; f < frames; ++f) {
            // The path is passed with the last frame only; the empty string before that saves
            // nothing.
            if (!front.Frame(kFixedFrame, f + 1 == frames ? o.screenshot : std::string()))
                return front.Error().empty() ? 0 : Fail(front.ExitStatus(), front.Error());
        }
        const glm::ivec2 fb = front.Window().FramebufferSize();
        std::printf("screenshot %s (%dx%d, %ld frames)\n", o.screenshot.c_str(), fb.x, fb.y,
                    frames);
        return 0;
    }
    if (o.measureFrames > 0) {
        constexpr int kWarmUp = 30;
        std::vector<float> ms;
        using Clock = std::chrono::steady_clock;
        double cpuStart = 0.0;
        for (int f = 0; f < kWarmUp + o.measureFrames; ++f) {
            // The CPU clock starts with the first counted frame, so its total covers the same
            // frames as the list of times and can be divided by their number.
            if (f == kWarmUp) cpuStart = ProcessCpuMilliseconds();
            const auto start = Clock::now();
            if (!front.Frame(kFixedFrame))
                return front.Error().empty() ? 0 : Fail(front.ExitStatus(), front.Error());
            const float took =
                std::chrono::duration<float, std::milli>(Clock::now() - start).count();
            if (f >= kWarmUp) ms.push_back(took);
        }
        PrintMeasure(std::move(ms), ProcessCpuMilliseconds() - cpuStart, front);
        return 0;
    }
    const auto started = std::chrono::steady_clock::now();
    while (front.Frame(0.f)) {
        // The flag has to be tested first: when no seconds were given the option holds 0, which
        // would end the game after one frame.
        if (o.secondsGiven &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >=
                o.game.seconds)
            break;
    }
    // Reached after an error too, so the recording is closed and reported before the exit status
    // is decided.
    if (!o.record.empty()) {
        front.EndRecording();
        std::printf("recording %s (%ld frames)\n", o.record.c_str(), front.FrameCount());
    }
    return front.Error().empty() ? 0 : Fail(front.ExitStatus(), front.Error());
}

}  // namespace

int RunDesktop(const std::vector<std::string>& args) {
    std::string error;
    auto options = ParseFrontOptions(args, error);
    if (!options) return Fail(2, error + " (see README.md)");
    return RunWindow(*options);
}

}  // namespace game
