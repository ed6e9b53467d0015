/*
 * Rebuilds a RenderFrame from the live scenes. Build copies the look settings, makes sure the icon
 * texture exists, chooses the cameras and then collects the draw items once, since which items are
 * drawn in front depends on the chosen main camera. Each camera pass receives its own copy of
 * those items, so corner passes can change theirs freely. UI goes in last, over the outlines of
 * the corner views. The item lists, the icon texture and the last main camera stay in the builder
 * between calls.
 */
#include "platform/render/SceneFrame.h"

#include <algorithm>
#include <string>

#include "platform/controls/OnScreenControls.h"
#include "platform/log/Log.h"
#include "platform/paint/PaintLayer.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/IconAtlas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiSystem.h"

namespace engine::render {
namespace {

// The engine's primitives and the renderer's meshes are the same list in the same order.
static_assert(static_cast<int>(Primitive::LowCapsule) ==
                      static_cast<int>(MeshPrimitive::LowCapsule) &&
                  static_cast<int>(MeshPrimitive::LowCapsule) + 1 == kMeshPrimitiveCount,
              "the scene's and the renderer's mesh lists must match");

// A bare cast, so both lists must keep the same order. The assert above compares only the last
// entry and the count, so a new primitive has to go at the same position in both.
MeshPrimitive ToMesh(Primitive p) {
    return static_cast<MeshPrimitive>(p);
}

static_assert(static_cast<int>(Material::Glass) == static_cast<int>(MaterialKind::Glass) &&
                  static_cast<int>(MaterialKind::Glass) + 1 == kMaterialKindCount,
              "the scene's and the renderer's material lists must match");

// AddUi relies on this match when it casts an image's icon to an IconShape for IconUv.
static_assert(static_cast<int>(UiIcon::SoundOff) == static_cast<int>(IconShape::SoundOff) &&
                  static_cast<int>(IconShape::SoundOff) + 1 == kIconShapeCount,
              "the UI's and the renderer's icon lists must match");

bool Live(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}

// A value without a case here leaves the defaults of UiText, Left and Top.
void Align(TextAlign a, UiText& t) {
    switch (a) {
        case TextAlign::UpperLeft:
            t.hAlign = HAlign::Left, t.vAlign = VAlign::Top;
            break;
        case TextAlign::UpperCenter:
            t.hAlign = HAlign::Center, t.vAlign = VAlign::Top;
            break;
        case TextAlign::MiddleLeft:
            t.hAlign = HAlign::Left, t.vAlign = VAlign::Middle;
            break;
        case TextAlign::MiddleCenter:
            t.hAlign = HAlign::Center, t.vAlign = VAlign::Middle;
            break;
        case TextAlign::LowerCenter:
            t.hAlign = HAlign::Center, t.vAlign = VAlign::Bottom;
            break;
        case TextAlign::MiddleRight:
            t.hAlign = HAlign::Right, t.vAlign = VAlign::Middle;
            break;
    }
}

// The largest side of the box the world matrix makes of a unit mesh.
float LargestSide(const Mat4& m) {
    // The first three columns are the mesh's axes after scaling and rotation, so their lengths are
    // the sides however the piece is turned. A box scaled to 6 x 0.1 x 5 gives 6, which is above
    // the default noShadowAbove of 4, so it casts no shadow.
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// True when some text directly under `o` has words to show.
bool HasText(const GameObject& o) {
    // Only direct children count: text on `o` itself or deeper down does not keep the image
    // visible.
    for (const GameObject* child : o.children()) {
        if (!child->activeInHierarchy()) continue;
        const auto* t = child->GetComponent<UIText>();
        if (t && t->enabled() && !t->text().empty()) return true;
    }
    return false;
}

// Copies `items` into the pass, so the caller may edit one pass without touching the shared list.
// Fields not set here keep the CameraPass defaults, such as shadows and culling on, until Build
// overrides them.
CameraPass PassOf(const Camera& c, const std::vector<DrawItem>& items) {
    CameraPass pass;
    pass.view = c.ViewMatrix();
    pass.projection = c.ProjectionMatrix();
    pass.viewport = {c.viewport.x, c.viewport.y, c.viewport.z, c.viewport.w};
    pass.depth = c.depth;
    pass.clearColorValue = c.background;
    pass.items = items;
    return pass;
}

}  // namespace

// Corner cameras are gathered first and filtered afterwards, because the main camera is known only
// once every scene has been searched. When two full-screen cameras share the highest depth, the
// first one found wins.
ViewCameras FindViewCameras(const std::vector<const Scene*>& scenes, Camera* fallback) {
    ViewCameras out;
    std::vector<Camera*> corners;
    for (const Scene* s : scenes) {
        for (Camera* c : s->ComponentsOf<Camera>()) {
            if (!Live(*c)) continue;
            if (!c->FillsScreen()) {
                corners.push_back(c);
            } else if (!out.main || c->depth > out.main->depth) {
                out.main = c;
            }
        }
    }
    if (!out.main) out.main = fallback;
    // A corner view under the full-screen camera would be painted over: leave it out.
    for (Camera* c : corners) {
        // The comparison is strict: with a main camera at depth 0, a corner at 1 stays and one at
        // 0 is dropped. Without any main camera all corners stay.
        if (!out.main || c->depth > out.main->depth) out.corners.push_back(c);
    }
    // Stable, so corners of equal depth keep the order in which the scenes list them.
    std::stable_sort(out.corners.begin(), out.corners.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// The engine's y is the bottom edge and the UI's is the top edge. On a screen 720 high, a
// rectangle with y 20 and height 50 lands at 720 - 70 = 650.
UiRect ToTopLeft(const ScreenRect& r, float screenHeight) {
    return {{r.x, screenHeight - (r.y + r.h)}, {r.w, r.h}};
}

namespace {

// True when `o` hangs below `ancestor` (or is it).
bool IsBelow(const GameObject& o, const GameObject* ancestor) {
    for (const GameObject* at = &o; at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

}  // namespace

void SceneFrameBuilder::AddItems(const std::vector<const Scene*>& scenes, const Camera* eye) {
    const GameObject* eyeObject = eye ? &eye->gameObject() : nullptr;
    items_.clear();
    mapOnly_.clear();
    paint_.BeginFrame();
    for (const Scene* s : scenes) {
        for (Renderer* r : s->ComponentsOf<Renderer>()) {
            if (!Live(*r)) continue;
            if (look.greybox && r->gameObject().tag == kContactShadowTag) continue;
            DrawItem item;
            item.mesh = ToMesh(r->mesh);
            item.world = r->transform().WorldMatrix();
            item.color = r->color;
            item.transparent = r->transparent;
            // The scene's and the renderer's lists of materials are the same, in the same order.
            if (!look.greybox) {
                item.material = static_cast<MaterialKind>(r->material);
                item.occlusion = r->occlusion;
            }
            item.unlit = r->unlit;
            item.castsShadow = LargestSide(item.world) <= look.noShadowAbove;
            item.inFront = eyeObject && IsBelow(r->gameObject(), eyeObject);
            // Leaves the loop step before the dirt overlay, so a map-only piece is drawn without
            // its paint layer.
            if (r->gameObject().tag == kMapOnlyTag) {
                item.castsShadow = false;
                mapOnly_.push_back(item);
                continue;
            }
            items_.push_back(item);
            if (r->paintLayer) {
                // The dirt lies over the surface's own colour: the same mesh again, blended
                // by the layer's alpha (drawn after the opaque pieces, at equal depth).
                DrawItem dirt = item;
                // White leaves the layer's own colours unchanged, as the texture is multiplied by
                // this colour. The other fields come from the piece, so dirt on something held in
                // front is drawn in front too.
                dirt.color = {1.f, 1.f, 1.f, 0.999f};
                dirt.transparent = true;
                dirt.material = MaterialKind::None;
                dirt.texture = paint_.TextureFor(*r->paintLayer);
                // The piece beneath already casts the shadow for this shape.
                dirt.castsShadow = false;
                items_.push_back(dirt);
            }
        }
    }
    paint_.EndFrame();
}

// Within one object the order is image, bar, text, so a label lies over its own background.
// Between objects DrawOrder decides.
void SceneFrameBuilder::AddUi(UiHost& engine, RenderFrame& out) const {
    const std::vector<const Scene*> scenes = engine.Scenes();
    const float screenHeight = engine.ScreenSize().y;
    for (RectTransform* rt : engine.Ui().DrawOrder(scenes)) {
        GameObject& o = rt->gameObject();
        if (!o.activeInHierarchy()) continue;
        ScreenRect rect = rt->Rect();
        // The stick's knob follows the thumb (drawn only: the knob's data stays put).
        if (GameObject* parent = o.parent()) {
            if (const auto* stick = parent->GetComponent<MovementStick>();
                stick && stick->enabled()) {
                if (const auto* parentRect = parent->GetComponent<RectTransform>()) {
                    // Half the difference in width lets the knob's edge just meet the base's edge:
                    // a base of 200 and a knob of 80 give 60 pixels at a stick value of 1. The
                    // clamp stops a knob wider than its base from moving backwards. The shift
                    // comes before ToTopLeft, while y still grows upwards.
                    const float reach = std::max(0.f, (parentRect->Rect().w - rect.w) * 0.5f);
                    rect.x += stick->value().x * reach;
                    rect.y += stick->value().y * reach;
                }
            }
        }
        const float scale = rt->Scale();
        const UiRect at = ToTopLeft(rect, screenHeight);
        if (const auto* image = o.GetComponent<UIImage>(); image && image->enabled()) {
            Color color = image->color;
            if (const auto* button = o.GetComponent<UIButton>(); button && button->enabled()) {
                // Works on a local copy, so the image's stored colour is not changed. Pressing
                // darkens the colour but keeps the alpha, and a button that is not interactable
                // fades on top of that.
                if (button->pressed()) color = Color(Vec3(color) * look.pressedShade, color.a);
                if (!button->interactable) color.a *= look.disabledAlpha;
            }
            const bool hidden = image->hideWhenTextEmpty && !HasText(o);
            if (color.a > 0.004f && !hidden && image->icon != UiIcon::None) {
                // Icons keep their proportions: a square in the middle of the rectangle.
                const float side = std::min(at.size.x, at.size.y);
                const UiRect square{at.position + 0.5f * (at.size - glm::vec2(side)),
                                    glm::vec2(side)};
                out.ui.push_back(UiImage{.rect = square,
                                         .texture = icons_,
                                         .tint = color,
                                         .uvRect = IconUv(static_cast<IconShape>(image->icon))});
            } else if (color.a > 0.004f && !hidden) {
                // Capped at half the shorter side, where the ends become round: a radius of 30 at
                // scale 2 asks for 60, but a 100 x 40 box gets 20.
                const float radius =
                    std::min(image->cornerRadius * scale, std::min(rect.w, rect.h) * 0.5f);
                out.ui.push_back(UiFill{.rect = at, .color = color, .cornerRadius = radius});
            }
        }
        if (const auto* bar = o.GetComponent<UIBar>(); bar && bar->enabled()) {
            const float radius = std::min(rect.w, rect.h) * 0.5f;
            out.ui.push_back(UiFill{.rect = at, .color = bar->color, .cornerRadius = radius});
            UiRect fill = at;
            fill.size.x *= bar->Fraction();
            // A sliver of half a pixel or less is left out. The radius shrinks with a short fill:
            // at a tenth of a 100 x 20 bar the fill is 10 wide, so its radius drops from 10 to 5.
            if (fill.size.x > 0.5f)
                out.ui.push_back(UiFill{.rect = fill,
                                        .color = bar->fillColor,
                                        .cornerRadius = std::min(radius, fill.size.x * 0.5f)});
        }
        if (const auto* text = o.GetComponent<UIText>();
            text && text->enabled() && !text->text().empty()) {
            UiText t;
            t.text = text->text();
            t.pixelSize = text->fontSize * scale;
            t.color = text->color;
            t.rect = at;
            t.style = text->bold ? FontStyle::Bold : FontStyle::Regular;
            Align(text->alignment, t);
            // Light text gets a soft drop shadow, so it reads over any background.
            const float luma = glm::dot(Vec3(t.color), Vec3(0.299f, 0.587f, 0.114f));
            if (look.textShadow.a > 0.f && luma > 0.55f) {
                // Pushed before the text so that it lies underneath. Its alpha is multiplied by
                // the text's, so both fade together, and the positive y offset moves it down
                // because UI pixels grow downwards.
                UiText shadow = t;
                shadow.color = Vec4(Vec3(look.textShadow), look.textShadow.a * t.color.a);
                shadow.rect.position += Vec2(1.f, 2.f) * scale;
                shadow.softness = 2.5f + 2.f * scale;
                out.ui.push_back(std::move(shadow));
            }
            out.ui.push_back(std::move(t));
        }
    }
}

// Returns the held texture while the renderer still accepts it and otherwise uploads the atlas
// again. Build has to store the result in icons_ before AddUi, which is const and only reads it.
TextureId SceneFrameBuilder::IconTexture() {
    if (renderer_.IsTextureValid(icons_)) return icons_;
    const IconAtlasImage& atlas = renderer_.Icons();
    return renderer_.CreateTexture(atlas.width, atlas.height, atlas.rgba);
}

void SceneFrameBuilder::Build(UiHost& engine, RenderFrame& out) {
    out.passes.clear();
    out.ui.clear();
    out.light = look.light;
    out.ambient = look.ambient;
    out.shadows = look.shadows;
    out.backgroundColor = look.background;

    const std::vector<const Scene*> scenes = engine.Scenes();
    icons_ = IconTexture();
    // Between two views (a chore's camera off, the player not yet back, the reward panel up)
    // the last view stays on screen rather than an empty sky.
    ViewCameras cameras = FindViewCameras(scenes, static_cast<Camera*>(lastMain_.Get()));
    // The result may be the fallback itself, so the same view carries over for as many frames as
    // no live full-screen camera turns up. Only cameras are stored here, which is what makes the
    // static_cast above valid.
    lastMain_ = WeakRef<Component>(cameras.main);
    AddItems(scenes, cameras.main);
    if (cameras.main) {
        // This reference must not be used after the block: the corner loop adds to `passes`, which
        // can move its elements.
        CameraPass& main = out.passes.emplace_back(PassOf(*cameras.main, items_));
        main.viewport = {};  // it fills the screen, whatever rounding its data has
    }
    for (Camera* c : cameras.corners) {
        CameraPass& corner = out.passes.emplace_back(PassOf(*c, items_));
        for (DrawItem& item : corner.items)
            item.inFront = false;  // the eye's hands are the eye's alone
        corner.items.insert(corner.items.end(), mapOnly_.begin(), mapOnly_.end());
        corner.receivesShadows = false;  // a flat-lit map reads better and costs less
        corner.cullHidden = false;       // from above, hardly anything lies behind another
        if (look.cornerFrame.a > 0.f) {
            const Vec2 screen = engine.ScreenSize();
            // Turns the normalised viewport into pixels: (0.5, 0.25, 0.25, 0.5) on 800 x 600
            // becomes (400, 150, 200, 300). With a width of 3 the frame below starts at x 397, y
            // 600 - 450 - 3 = 147, and measures 206 x 306.
            const Vec4 r = c->viewport * Vec4(screen, screen);
            const float w = look.cornerFrameWidth;
            out.ui.push_back(UiFill{
                .rect = {{r.x - w, screen.y - (r.y + r.w) - w}, {r.z + 2.f * w, r.w + 2.f * w}},
                .color = look.cornerFrame,
                .cornerRadius = w * 2.f,
                .outlineWidth = w});
        }
    }
    AddUi(engine, out);
}

}  // namespace engine::render
