#pragma once
// Turns what the engine's scenes show into a RenderFrame, once per frame: every active renderer
// (its primitive, world matrix and colour, plus its dirt layer as a blended overlay), the
// cameras (the active full-screen camera of highest depth fills the screen; corner cameras of
// higher depth, such as the mirrored map, draw into their own rectangles) and the UI in draw
// order, converted from the engine's lower-left pixels to the renderer's top-left ones.
// Objects tagged "MapOnly" (the player's marker on the map) show in the corner views alone, and
// each corner view gets a thin frame.
//
//   engine::render::SceneFrameBuilder builder(renderer);
//   builder.look.shadows.enabled = false;            // cheaper on software rasterisers
//   ...every frame, in the engine's render phase:
//   builder.Build(engine, frame);
//   renderer.Render(frame, framebufferSize);

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/PaintTextureCache.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Camera;
class UiHost;
class Scene;
}  // namespace engine

namespace engine::render {

/// How a scene looks beyond its objects: a warm sun through the windows, a soft ambient, and
/// how buttons show that they are held.
struct SceneLook {
    DirectionalLight light{{0.38f, -0.8f, 0.45f}, {1.f, 0.9f, 0.76f}, 1.2f};
    AmbientLight ambient{{0.68f, 0.65f, 0.62f}, {0.58f, 0.46f, 0.36f}, 1.f};
    ShadowSettings shadows{};
    glm::vec4 background{0.1f, 0.08f, 0.07f, 1.f};  ///< where no camera draws
    float pressedShade = 0.75f;  ///< a held button's colour is multiplied by this
    float disabledAlpha = 0.5f;  ///< a button that is not interactable fades to this
    float noShadowAbove = 4.f;   ///< metres: bigger pieces (floors, walls) cast no shadow
    glm::vec4 cornerFrame{1.f, 0.97f, 0.9f, 0.85f};  ///< outline of corner views (alpha 0: none)
    glm::vec4 textShadow{0.f, 0.f, 0.f, 0.45f};  ///< soft shadow under light text (alpha 0: none)
    float cornerFrameWidth = 3.f;                ///< pixels
    /// The grey-box look: plain colours without material textures, baked occlusion or contact
    /// shadows (for comparing the cost of the full look).
    bool greybox = false;
};

/// Objects with this tag are drawn by the corner cameras only.
inline constexpr const char* kMapOnlyTag = "MapOnly";
/// The soft patches on the floor under the furniture; part of the full look's baked light, so
/// the grey-box look leaves them out.
inline constexpr const char* kContactShadowTag = "ContactShadow";

/// The cameras a frame draws: the one that fills the screen and the corner views over it.
struct ViewCameras {
    Camera* main = nullptr;
    std::vector<Camera*> corners;  ///< in depth order, all above `main`
};

/// Picks the cameras of the loaded scenes (active and enabled ones only). With no live
/// full-screen camera, `fallback` (if any) fills the screen in its place and covers the corner
/// views below it as a live one would.
ViewCameras FindViewCameras(const std::vector<const Scene*>& scenes, Camera* fallback = nullptr);

/// An engine rectangle (pixels, origin lower left) in UI pixels (origin top left).
UiRect ToTopLeft(const ScreenRect& rect, float screenHeight);

class SceneFrameBuilder {
public:
    /// Dirt layers become textures of `renderer`.
    explicit SceneFrameBuilder(GlRenderer& renderer) : renderer_(renderer), paint_(renderer) {}

    SceneLook look;

    /// Replaces `out` with the frame the engine's scenes show now.
    void Build(UiHost& engine, RenderFrame& out);

    const PaintTextureCache& PaintTextures() const { return paint_; }

private:
    /// `eye`: the camera that fills the screen; what hangs below it is drawn in front.
    void AddItems(const std::vector<const Scene*>& scenes, const Camera* eye);
    void AddUi(UiHost& engine, RenderFrame& out) const;
    TextureId IconTexture();

    GlRenderer& renderer_;
    PaintTextureCache paint_;
    TextureId icons_{};              // the icon atlas, made when the first frame is built
    std::vector<DrawItem> items_;    // every visible renderer, shared by the passes
    std::vector<DrawItem> mapOnly_;  // added to the corner views
    WeakRef<Component> lastMain_;    // the last full-screen camera, kept between views
};

}  // namespace engine::render
