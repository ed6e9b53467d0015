#pragma once
// Keeps one renderer texture per dirt layer (PaintLayer) and uploads a layer again only when
// its version changed. Layers that were not asked for during a frame lose their texture at
// EndFrame, so a scene load frees the textures of the old scene.
//
//   cache.BeginFrame();
//   item.texture = cache.TextureFor(*renderer.paintLayer);   // once per layer and frame
//   cache.EndFrame();

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/DirtGrime.h"
#include "platform/render/GlRenderer.h"

namespace engine {
class PaintLayer;
}

namespace engine::render {

class PaintTextureCache {
public:
    explicit PaintTextureCache(GlRenderer& renderer) : renderer_(renderer) {}
    ~PaintTextureCache();  ///< frees the textures it holds
    PaintTextureCache(const PaintTextureCache&) = delete;
    PaintTextureCache& operator=(const PaintTextureCache&) = delete;

    void BeginFrame();
    /// The texture showing `layer` as it is now (0 if the renderer refused it).
    TextureId TextureFor(const PaintLayer& layer);
    /// Frees the textures of layers not asked for since BeginFrame.
    void EndFrame();

    int Size() const { return static_cast<int>(entries_.size()); }  ///< textures held
    int UploadsThisFrame() const { return uploads_; }               ///< creates and updates

private:
    std::span<const std::uint8_t> Bytes(const PaintLayer& layer);

    GrimePattern grime_;                 ///< of the last size asked for (layers share one)
    std::vector<std::uint8_t> scratch_;  ///< the texels of the upload at hand
    struct Entry {
        TextureId texture{};
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    GlRenderer& renderer_;
    // A layer freed and another made at the same address differ in version, so the key only
    // needs the address; a size change makes a new texture.
    std::unordered_map<const PaintLayer*, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace engine::render
