/*
 * Mirrors paint layers into renderer textures, with one entry per layer address recording the size
 * and version last uploaded. BeginFrame clears the used marks, TextureFor sets them, and EndFrame
 * drops entries left unmarked, so each frame needs that order.
 */
#include "platform/render/PaintTextureCache.h"

#include <span>

#include "platform/paint/PaintLayer.h"

namespace engine::render {
namespace {

static_assert(sizeof(Rgba8) == 4, "texels are packed RGBA8");

}  // namespace

// The renderer is held by reference, so it must outlive the cache.
PaintTextureCache::~PaintTextureCache() {
    for (auto& [layer, entry] : entries_)
        renderer_.DestroyTexture(entry.texture);
}

void PaintTextureCache::BeginFrame() {
    uploads_ = 0;
    for (auto& [layer, entry] : entries_)
        entry.used = false;
}

std::span<const std::uint8_t> PaintTextureCache::Bytes(const PaintLayer& layer) {
    // The dirt shows as grime over the layer's own colour and alpha.
    if (grime_.width() != layer.width() || grime_.height() != layer.height())
        grime_ = GrimePattern(layer.width(), layer.height());
    // The returned span views scratch_, so its texels last only until the next call overwrites
    // them.
    grime_.Apply(layer, scratch_);
    return scratch_;
}

TextureId PaintTextureCache::TextureFor(const PaintLayer& layer) {
    Entry& e = entries_[&layer];
    e.used = true;
    const bool sameSize = e.width == layer.width() && e.height == layer.height();
    if (e.texture.IsValid() && sameSize && e.version == layer.version()) return e.texture;
    // A refused update falls through to destroying and recreating the texture.
    if (e.texture.IsValid() && sameSize && renderer_.UpdateTexture(e.texture, Bytes(layer))) {
        e.version = layer.version();
        ++uploads_;
        return e.texture;
    }
    renderer_.DestroyTexture(e.texture);
    // If the renderer refuses, the invalid id stored here makes the next request try again, even
    // at an unchanged version.
    e.texture = renderer_.CreateTexture(layer.width(), layer.height(), Bytes(layer));
    e.width = layer.width();
    e.height = layer.height();
    e.version = layer.version();
    ++uploads_;
    return e.texture;
}

void PaintTextureCache::EndFrame() {
    std::erase_if(entries_, [this](auto& pair) {
        if (pair.second.used) return false;
        renderer_.DestroyTexture(pair.second.texture);
        return true;
    });
}

}  // namespace engine::render
