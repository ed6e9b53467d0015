// Draws the game's material layers and icon atlas at build time into one texture pack, so that
// neither front draws them at start.
//
//   hl_texture_bake --out Textures.bin
//
// Exit status 0 written, 1 the output cannot be written, 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/BakedTextures.h"
#include "platform/render/TexturePack.h"

namespace {

namespace fs = std::filesystem;
namespace render = engine::render;

int Usage() {
    std::fprintf(stderr, "usage: hl_texture_bake --out FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") return Usage();
    const std::string outPath = argv[2];

    const std::vector<render::PackedImage> images = render::BakeTextureImages();
    const std::vector<std::uint8_t> file = render::SaveTexturePack(images);
    const std::string temp = outPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::fprintf(stderr, "hl_texture_bake: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, outPath, ec);
    if (ec) {
        std::fprintf(stderr, "hl_texture_bake: cannot write %s: %s\n", outPath.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf("texture pack: %zu images, %zu bytes in %s\n", images.size(), file.size(),
                outPath.c_str());
    return 0;
}
