/*
 * Supplies the material layers and the icon atlas from a pack of stored images, and draws in code
 * each one the pack cannot give. BakeTextureImages produces the images for such a pack, and
 * LoadBakedTextures reads a pack file and hands its bytes to BakedTexturesFrom. Both sides take
 * names from MaterialImageName and the literal "icons", so a name changed on one side only makes
 * the lookup miss and the image is drawn instead.
 */
#include "platform/render/BakedTextures.h"

#include <chrono>

#include "platform/file/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/render/MaterialTextures.h"

namespace engine::render {
namespace {

constexpr std::size_t kMaxPackBytes = 16u * 1024u * 1024u;

std::string MaterialImageName(MaterialKind kind) {
    return "material/" + std::string(MaterialKindName(kind));
}

// The atlas is white shapes whose grey only the gem's facets change: red stands for all three.
PackedImage IconsAsGreyAlpha(const IconAtlasImage& atlas) {
    // Keeps two of four bytes per texel: texel 3 reads bytes 12 (red) and 15 (alpha) and writes
    // them to bytes 6 and 7.
    PackedImage image{
        .name = "icons", .width = atlas.width, .height = atlas.height, .channels = 2, .texels = {}};
    const std::size_t texels = static_cast<std::size_t>(atlas.width) * atlas.height;
    image.texels.resize(texels * 2);
    for (std::size_t i = 0; i < texels; ++i) {
        image.texels[i * 2] = atlas.rgba[i * 4];
        image.texels[i * 2 + 1] = atlas.rgba[i * 4 + 3];
    }
    return image;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

std::vector<PackedImage> BakeTextureImages() {
    std::vector<PackedImage> images;
    // Starts at 1 because kind 0 has no texture. Only the one-channel shade is stored;
    // MaterialTexelsFromShade rebuilds the full layer on loading.
    for (int k = 1; k < kMaterialKindCount; ++k) {
        const auto kind = static_cast<MaterialKind>(k);
        images.push_back({.name = MaterialImageName(kind),
                          .width = kMaterialTextureSize,
                          .height = kMaterialTextureSize,
                          .channels = 1,
                          .texels = MakeMaterialShade(kind)});
    }
    images.push_back(IconsAsGreyAlpha(MakeIconAtlas()));
    return images;
}

BakedTextures BakedTexturesFrom(std::span<const std::uint8_t> pack, const std::string& label) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<PackedImage> images;
    if (!pack.empty()) {
        std::string error;
        if (!LoadTexturePack(pack, images, error))
            log::Warning("Renderer: " + label + " is unusable (" + error +
                         "); drawing the textures instead");
    }
    // The size and channel count must match exactly, since the layers are joined end to end and
    // one of another size would shift those after it.
    auto usable = [&](const PackedImage* image, int width, int height, int channels) {
        return image && image->width == width && image->height == height &&
               image->channels == channels;
    };
    auto missing = [&](const std::string& name) {
        // With no images loaded this stays quiet, so a start without a pack doesn't log a line per
        // texture.
        if (!images.empty())
            log::Warning("Renderer: " + label + " has no usable \"" + name +
                         "\" (rebuild it); drawing it instead");
    };

    BakedTextures out;
    for (int k = 1; k < kMaterialKindCount; ++k) {
        const auto kind = static_cast<MaterialKind>(k);
        const std::string name = MaterialImageName(kind);
        const PackedImage* image = FindPackedImage(images, name);
        std::vector<std::uint8_t> layer;
        if (usable(image, kMaterialTextureSize, kMaterialTextureSize, 1)) {
            layer = MaterialTexelsFromShade(image->texels);
        } else {
            missing(name);
            layer = MakeMaterialTexture(kind);
            ++out.drawnInCode;
        }
        // Appended in both branches, so kind k always lands at layer k - 1, whether it was read or
        // drawn.
        out.materialTexels.insert(out.materialTexels.end(), layer.begin(), layer.end());
    }
    const PackedImage* icons = FindPackedImage(images, "icons");
    // The atlas is a single row of square cells, one per icon shape.
    if (usable(icons, kIconCellSize * kIconShapeCount, kIconCellSize, 2)) {
        out.icons = {
            .width = icons->width, .height = icons->height, .rgba = PackedImageRgba(*icons)};
    } else {
        missing("icons");
        out.icons = MakeIconAtlas();
        ++out.drawnInCode;
    }
    log::Info("Renderer: textures ready in " +
              std::to_string(static_cast<int>(MillisecondsSince(start))) + " ms (" +
              std::to_string(out.drawnInCode) + " drawn, the rest from " +
              (pack.empty() ? std::string("no pack") : label) + ")");
    return out;
}

BakedTextures LoadBakedTextures(const std::string& path) {
    if (path.empty()) return BakedTexturesFrom({}, "no texture pack");
    const FileText read = ReadRegularFile(path, kMaxPackBytes);
    if (!read.ok) {
        log::Warning("Renderer: the texture pack " + path + " " + read.error +
                     "; drawing the textures instead");
        // The failed read is already logged; the empty span makes every texture be drawn, and the
        // summary then says "no pack".
        return BakedTexturesFrom({}, path);
    }
    // The span only borrows the bytes of `read`, which outlives the call.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.text.data());
    return BakedTexturesFrom({bytes, read.text.size()}, "the texture pack " + path);
}

}  // namespace engine::render
