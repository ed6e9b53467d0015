#pragma once
// One frame as the renderer sees it: camera passes with their draw items, the light, and the UI
// drawn on top. Plain data (glm only), filled by the game each frame and handed to a renderer.
//
//   namespace render = engine::render;
//   render::RenderFrame frame;
//   render::CameraPass& main = frame.passes.emplace_back();
//   main.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
//   main.projection = glm::perspectiveLH_NO(glm::radians(60.f), aspect, 0.05f, 100.f);
//   main.items.push_back({.mesh = render::MeshPrimitive::Box, .world = table, .color = wood});
//   frame.ui.push_back(render::UiText{.text = "Hello", .rect = {{0, 0}, {400, 40}}});
//   renderer.Render(frame, window.FramebufferSize());
//
// World space is left-handed (x right, y up, z forward). UI space is in framebuffer pixels with
// the origin at the top-left corner and y growing downwards.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

/// The generated meshes. Sizes: Box 1 x 1 x 1; Sphere diameter 1; Cylinder and Capsule 2 high
/// and 1 across (along y); Quad 1 x 1 in the xy plane facing -z; Plane 10 x 10 in the xz plane
/// facing +y. The shaped ones fill 1 x 1 x 1 about y: RoundedBox (soft edges: cushions,
/// mattresses, appliances), Cone (narrowing to 0.6 at the top: lamp shades, pots), Cup (open,
/// with a wall and a floor inside), Bowl (open, rounded: plates, basins), Bottle (a shoulder and
/// a neck), Torus (a ring 1 across and 0.3 thick: handles), Arrow (flat, pointing +z). LowSphere
/// and LowCapsule are the sphere and the capsule with fewer facets, for the figures' many small
/// parts. All are centred on the origin.
enum class MeshPrimitive : std::uint8_t {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Quad,
    Plane,
    RoundedBox,
    Cone,
    Cup,
    Bowl,
    Bottle,
    Torus,
    Arrow,
    LowSphere,
    LowCapsule
};
inline constexpr int kMeshPrimitiveCount = 15;

/// Surface textures that the renderer makes itself and lays over a colour (see
/// MaterialTextures.h). None is a plain colour.
enum class MaterialKind : std::uint8_t { None, Wood, Tiles, Fabric, Plaster, Metal, Glass };
inline constexpr int kMaterialKindCount = 7;

/// A texture the renderer holds for the game (see GlRenderer::CreateTexture); 0 means none.
struct TextureId {
    std::uint32_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

/// One mesh instance. Colours are sRGB. An opaque item ignores its alpha (a highlight that
/// fades the alpha to 0 must not make a prop vanish); a transparent one blends by it (drawn
/// after the opaque items, back to front, and left out at alpha 0), with the texture's alpha.
struct DrawItem {
    MeshPrimitive mesh = MeshPrimitive::Box;
    glm::mat4 world{1.f};
    glm::vec4 color{1.f};
    TextureId texture{};       ///< multiplied with the colour; uv (0,0) is texel row 0
    bool transparent = false;  ///< see-through: glass, water, a dirt layer, a ghost marker
    MaterialKind material = MaterialKind::None;  ///< surface texture, laid out in metres
    float occlusion = 0.f;    ///< baked: 0 open to the room's light, 1 fully shut away from it
    bool castsShadow = true;  ///< walls, floors and ceilings usually should not
    bool unlit = false;       ///< shown in its own colour, without light (screens, the sky outside)
    /// Carried in the eye's own frame (the first-person hands and what they hold): drawn in a
    /// depth range of its own in front of the world, so it never sinks into a wall it nears.
    bool inFront = false;
};

/// Part of the screen in normalised units: (0,0) bottom-left, (1,1) top-right.
struct ViewportRect {
    float x = 0.f;
    float y = 0.f;
    float width = 1.f;
    float height = 1.f;
};

/// One camera: its matrices, where it draws on screen and what it draws. Passes are drawn in
/// order of `depth` (lower first), like stacked cameras.
struct CameraPass {
    glm::mat4 view{1.f};        ///< world to camera
    glm::mat4 projection{1.f};  ///< camera to clip (GL clip space, z in -1..1); may be mirrored
    ViewportRect viewport{};
    float depth = 0.f;
    bool clearColor = true;  ///< fill the viewport with `clearColorValue` first
    glm::vec4 clearColorValue{0.55f, 0.62f, 0.70f, 1.f};
    bool clearDepth = true;
    bool receivesShadows = true;  ///< false for e.g. a flat-lit minimap
    /// Leave out what lies wholly behind the big boxes (walls, doors, cupboards) of the view;
    /// the picture is the same either way.
    bool cullHidden = true;
    std::vector<DrawItem> items;
};

/// The sun or the ceiling light of a room.
struct DirectionalLight {
    glm::vec3 direction{0.35f, -0.85f, 0.4f};  ///< where the light travels (need not be unit)
    glm::vec3 color{1.f, 0.93f, 0.82f};        ///< sRGB
    float intensity = 1.f;
};

/// Sky and ground colours of the hemispheric ambient light, plus soft shading settings.
struct AmbientLight {
    glm::vec3 sky{0.62f, 0.66f, 0.74f};     ///< sRGB, lights faces that look up
    glm::vec3 ground{0.42f, 0.34f, 0.28f};  ///< sRGB, lights faces that look down
    float intensity = 1.f;
    float floorY = 0.f;             ///< height of the floor for the contact darkening
    float contactHeight = 0.45f;    ///< metres above the floor over which sides darken
    float contactStrength = 0.35f;  ///< 0 = no darkening, 1 = black at the floor
};

/// Shadow map coverage. A radius of 0 fits the map to the shadow casters of the first pass
/// that receives shadows.
struct ShadowSettings {
    bool enabled = true;
    glm::vec3 center{0.f};
    float radius = 0.f;      ///< metres
    float strength = 0.75f;  ///< 0 = no shadow, 1 = only ambient light in shadow
};

/// Axis-aligned rectangle in UI pixels (origin top-left).
struct UiRect {
    glm::vec2 position{0.f};  ///< top-left corner
    glm::vec2 size{0.f};
};

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };
enum class FontStyle : std::uint8_t { Regular, Bold };

/// A filled rectangle; with a corner radius of half its size it is a circle. An outline width
/// above 0 draws only a ring of that width.
struct UiFill {
    UiRect rect;
    glm::vec4 color{1.f};
    float cornerRadius = 0.f;  ///< pixels
    float outlineWidth = 0.f;  ///< pixels; 0 = filled
};

/// A run of UTF-8 text laid out inside `rect`.
struct UiText {
    std::string text;
    float pixelSize = 24.f;  ///< ascender-to-descender height in pixels (lines are a bit taller)
    glm::vec4 color{1.f};
    UiRect rect;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;  ///< break lines at spaces to fit the rect width
    FontStyle style = FontStyle::Regular;
    float softness = 1.f;  ///< 1: a crisp edge; above 1 the edge fades over more pixels (shadows)
};

/// A textured rectangle. `uvRect` is (u0, v0, u1, v1); v0 shows at the bottom edge.
struct UiImage {
    UiRect rect;
    TextureId texture{};
    glm::vec4 tint{1.f};
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};
};

using UiItem = std::variant<UiFill, UiText, UiImage>;

/// Everything drawn in one frame.
struct RenderFrame {
    std::vector<CameraPass> passes;
    DirectionalLight light{};
    AmbientLight ambient{};
    ShadowSettings shadows{};
    glm::vec4 backgroundColor{0.f, 0.f, 0.f, 1.f};  ///< outside every viewport
    std::vector<UiItem> ui;                         ///< drawn after all passes, in order
};

}  // namespace engine::render
