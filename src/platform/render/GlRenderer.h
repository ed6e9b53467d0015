#pragma once
// The OpenGL ES 3.0 / WebGL 2 renderer: draws a RenderFrame into the current framebuffer.
//
//   engine::render::GlRenderer renderer;
//   if (!renderer.Init({.regularFontPath = "assets/fonts/DejaVuSans.ttf"})) { /* see log */ }
//   engine::render::TextureId dirt = renderer.CreateTexture(256, 256, pixels);
//   ...every frame:
//   renderer.Render(frame, window.FramebufferSize());
//   int calls = renderer.Stats().drawCalls;
//   ...when the browser takes the GL context away and gives it back:
//   renderer.OnContextLost();  renderer.OnContextRestored();
//
// Needs a current GL context for Init, Render and OnContextRestored. Everything on the GPU is
// made from CPU data the renderer keeps, so a lost context costs nothing but a re-upload.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

class FontAtlas;
struct IconAtlasImage;

/// Renderer settings; paths are relative to the working directory.
struct GlRendererSettings {
    std::string regularFontPath = "assets/fonts/DejaVuSans.ttf";
    std::string boldFontPath = "assets/fonts/DejaVuSans-Bold.ttf";  ///< may be missing
    int shadowMapSize = 1024;  ///< texels per side; 0 turns shadows off
    float exposure = 2.f;      ///< brightness before the tone curve (x / (1 + x))
    /// Light per vertex only, no shadows: much less work per pixel for software rasterisers
    /// (see IsSoftwareRasteriser).
    bool simpleShading = false;
    /// The atlas baked at build time (FontAtlas::Save); when empty or unusable the fonts
    /// are baked at start instead.
    std::string glyphAtlasPath{};
    /// The material layers and icons made at build time (tools/texture_bake); what it lacks
    /// is drawn at start instead.
    std::string texturePackPath{};
};

/// True when the current GL context draws on the CPU (llvmpipe, SwiftShader, softpipe).
bool IsSoftwareRasteriser();

/// Texture filtering and edge handling.
struct TextureOptions {
    bool smooth = true;   ///< linear filtering (false: nearest)
    bool repeat = false;  ///< wrap at the edges (false: clamp)
};

/// Figures of the last Render call.
struct RenderStats {
    int drawCalls = 0;              ///< instanced and UI draws (clears excluded)
    int instances = 0;              ///< mesh instances drawn, shadow pass included
    int triangles = 0;              ///< mesh triangles drawn, shadow pass included
    int hidden = 0;                 ///< instances in view left out behind walls and cupboards
    bool shadowMapRedrawn = false;  ///< false when the casters had not moved
    int uiQuads = 0;
    float cpuMilliseconds = 0.f;  ///< time spent inside Render on the CPU
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();  ///< frees nothing on the GPU: call Shutdown while the context is current
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Loads the glyph atlas (or bakes it from the fonts) and creates the GL objects.
    [[nodiscard]] bool Init(const GlRendererSettings& settings = {});
    /// Frees the GL objects (the context must still be current) and the CPU copies.
    void Shutdown();
    bool IsReady() const;  ///< initialised and holding a live context

    /// Draws the frame's passes and then its UI into a framebuffer of `framebufferSize` pixels.
    void Render(const RenderFrame& frame, glm::ivec2 framebufferSize);
    const RenderStats& Stats() const;  ///< figures of the last Render

    /// A texture of width x height RGBA8 texels (row 0 at v = 0), copied. Returns 0 on bad size.
    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                            TextureOptions options = {});
    /// Replaces all texels; the upload happens at the next Render. False for a stale id.
    bool UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba);
    /// Frees the texture; the id turns stale (later uses draw white and are refused).
    void DestroyTexture(TextureId id);
    bool IsTextureValid(TextureId id) const;

    /// The glyph atlas, for measuring text (TextLayout.h) before drawing it.
    const FontAtlas& Atlas() const;
    /// The icon atlas: from the texture pack since Init (drawn when first asked before it).
    const IconAtlasImage& Icons() const;

    /// The GL context is gone: forget every GL name; Render does nothing until restored.
    void OnContextLost();
    /// A new context is current: rebuild every GL object from the CPU copies.
    [[nodiscard]] bool OnContextRestored();
    bool IsContextLost() const;  ///< between OnContextLost and a successful OnContextRestored

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
