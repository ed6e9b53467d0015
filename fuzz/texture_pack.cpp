// Feeds arbitrary bytes to the texture pack loader, as a damaged or foreign Textures.bin would
// reach it: it must refuse them with a reason and never read past the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/TexturePack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::render::PackedImage> images;
    std::string error;
    if (engine::render::LoadTexturePack({data, size}, images, error)) {
        for (const auto& image : images)
            (void)engine::render::PackedImageRgba(image);
    }
    return 0;
}
