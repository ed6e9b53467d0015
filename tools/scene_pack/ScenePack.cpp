// Writes the scene and prefab folders compact for the browser bundle (see CompactSceneFiles.h).
//
//   hl_scene_pack FROM_DIR TO_DIR [FROM_DIR TO_DIR]...
//
// Exit status 0 written, 1 a file cannot be read, is no JSON or cannot be written, 2 bad
// arguments.
#include <cstdio>
#include <string>

#include "platform/scene/CompactSceneFiles.h"

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fprintf(stderr, "usage: hl_scene_pack FROM_DIR TO_DIR [FROM_DIR TO_DIR]...\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const engine::CompactResult r = engine::CompactSceneFiles(argv[i], argv[i + 1]);
        if (!r.error.empty()) {
            std::fprintf(stderr, "hl_scene_pack: %s\n", r.error.c_str());
            return 1;
        }
        std::printf("scene pack: %d files from %s into %s (%d stale removed)\n", r.written, argv[i],
                    argv[i + 1], r.removed);
    }
    return 0;
}
