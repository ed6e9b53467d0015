// The game's entry point: `homelife` opens the window; `homelife --headless ...` runs without
// one (tests, QA, demos); `homelife --dump-types` prints the schema of every scene type.
// See README.md and docs/headless.md.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/registry/SchemaDump.h"

#if defined(HL_HAS_WINDOW) && defined(__EMSCRIPTEN__)
#include "app/web/WebFront.h"
#elif defined(HL_HAS_WINDOW)
#include "app/desktop/DesktopFront.h"
#endif

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // Under a file-size limit a write past it must fail (EFBIG), so that a save logs its failure
    // as on a full disk, instead of the signal ending the game mid-play.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--dump-types") {
        std::printf("%s\n", game::SchemaDump().dump(1).c_str());
        return 0;
    }
    if (!args.empty() && args[0] == "--headless") {
        args.erase(args.begin());
        std::string error;
        auto options = game::ParseHeadlessOptions(args, error);
        if (!options) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 2;
        }
        return game::RunHeadless(*options);
    }
#if defined(HL_HAS_WINDOW) && defined(__EMSCRIPTEN__)
    return game::RunWebFront(args);
#elif defined(HL_HAS_WINDOW)
    return game::RunDesktop(args);
#else
    if (!args.empty()) {
        std::fprintf(stderr,
                     "error: this build has no window; use --headless (see docs/headless.md)\n");
        return 2;
    }
    std::fprintf(
        stderr, "The game window arrives with the desktop front; running headless with a trace.\n");
    game::HeadlessOptions options;
    options.trace = true;
    return game::RunHeadless(options);
#endif
}
