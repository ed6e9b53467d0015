// The scene-to-frame step: which renderers, cameras and UI elements of a tiny scene become the
// RenderFrame, and how (no GL needed: the renderer keeps textures on the CPU until it has a
// context).
#include <gtest/gtest.h>

#include <variant>

#include "platform/paint/PaintLayer.h"
#include "platform/render/IconAtlas.h"
#include "platform/render/SceneFrame.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
namespace render = engine::render;

// One builder and one frame serve all Build() calls of a test, because several tests check what
// carries over from one frame to the next: the last view, or a paint layer's texture.
class SceneFrameTest : public testing_support::GameFixture {
protected:
    // Returns the member itself, so the next call overwrites what an earlier reference shows. Copy
    // whatever must be compared across two builds.
    const render::RenderFrame& Build() {
        builder.Build(*engine_, frame);
        return frame;
    }
    // Copies the items of one kind out of the frame in draw order. An index into the result counts
    // that kind only; to check the order between kinds, look at frame.ui itself. The copies stay
    // valid after the next Build().
    template <class T>
    std::vector<T> Ui() const {
        std::vector<T> out;
        for (const render::UiItem& item : frame.ui) {
            if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
        }
        return out;
    }

    render::GlRenderer renderer;  // never initialised: textures stay CPU copies
    // Takes the renderer by reference, so it must be declared after it.
    render::SceneFrameBuilder builder{renderer};
    render::RenderFrame frame;
};

TEST_F(SceneFrameTest, ActiveRenderersBecomeItemsWithTheirMeshWorldMatrixAndColour) {
    Start(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Camera"}]},
      {"name": "Ball", "position": [1, 2, 3], "scale": [2, 2, 2],
       "components": [{"type": "Renderer", "mesh": "Sphere", "color": [1, 0, 0, 0.5],
                       "transparent": true}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Renderer"}]},
      {"name": "Switched", "components": [{"type": "Renderer", "enabled": false}]},
      {"name": "Shut", "active": false, "children": [{"name": "Inside", "components": [{"type": "Renderer"}]}]},
      {"name": "Floor", "scale": [20, 0.2, 20], "components": [{"type": "Renderer", "mesh": "Box"}]}
    ]})");
    const render::RenderFrame& f = Build();
    ASSERT_EQ(f.passes.size(), 1u);
    const std::vector<render::DrawItem>& items = f.passes[0].items;
    // Of five renderers only Ball and Floor are left: one is on an inactive object, one is
    // disabled, and one is active itself but has an inactive parent.
    ASSERT_EQ(items.size(), 2u) << "hidden, switched-off and shut-away renderers are left out";
    EXPECT_EQ(items[0].mesh, render::MeshPrimitive::Sphere);
    // glm matrices are stored by column: column 3 holds the translation, and the length of column
    // 0 is the scale along x, here 2.
    EXPECT_EQ(glm::vec3(items[0].world[3]), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(items[0].world[0])), 2.f);
    EXPECT_EQ(items[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_TRUE(items[0].transparent);
    EXPECT_FALSE(items[1].transparent) << "opaque unless the scene says otherwise";
    // The scene says nothing about shadows. The ball casts one although it is transparent, while
    // the slab of 20 x 0.2 x 20 casts none.
    EXPECT_TRUE(items[0].castsShadow);
    EXPECT_FALSE(items[1].castsShadow) << "a floor casts no shadow";
}

TEST_F(SceneFrameTest, TheTopFullScreenCameraFillsTheScreenAndCornerViewsAboveItDrawInPlace) {
    Start(R"({"objects": [
      {"name": "Low", "components": [{"type": "Camera", "depth": 0}]},
      {"name": "High", "position": [0, 5, 0], "components": [{"type": "Camera", "depth": 2, "background": [0, 1, 0, 1]}]},
      {"name": "Under", "components": [{"type": "Camera", "depth": 1, "viewport": [0, 0, 0.2, 0.2]}]},
      {"name": "Map", "position": [0, 20, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "depth": 3, "viewport": [0.8, 0.56, 0.18, 0.32]}]},
      {"name": "Table", "components": [{"type": "Renderer"}]},
      {"name": "Marker", "tag": "MapOnly", "components": [{"type": "Renderer"}]}
    ]})");
    Camera& map = Get<Camera>("Map");
    // Mirrors left and right. A scale of -1 on one axis flips the sign of the determinant, which
    // is what the check on the corner pass reads.
    map.SetProjectionOverride(map.ProjectionMatrix() * glm::scale(Mat4(1.f), Vec3(-1, 1, 1)));
    const render::RenderFrame& f = Build();
    // By depth: Low 0, Under 1, High 2, Map 3. High fills the screen and hides the two below it,
    // so only High and Map make passes.
    ASSERT_EQ(f.passes.size(), 2u) << "the low camera is covered, the corner view under it too";
    const render::CameraPass& main = f.passes[0];
    EXPECT_EQ(main.view, Get<Camera>("High").ViewMatrix());
    EXPECT_EQ(main.clearColorValue, glm::vec4(0, 1, 0, 1));
    // Only Table. The corner pass has two items, because it also shows Marker, whose tag is
    // MapOnly.
    EXPECT_EQ(main.items.size(), 1u) << "the map marker is not in the player's view";
    const render::CameraPass& corner = f.passes[1];
    EXPECT_FLOAT_EQ(corner.viewport.x, 0.8f);
    EXPECT_FLOAT_EQ(corner.viewport.height, 0.32f);
    EXPECT_GT(corner.depth, main.depth);
    EXPECT_EQ(corner.items.size(), 2u);
    EXPECT_FALSE(corner.receivesShadows);
    EXPECT_LT(glm::determinant(glm::mat3(corner.projection)), 0.f)
        << "the mirrored projection reaches the renderer as it is (it flips the winding)";
    // This scene has no canvas, so the single fill is the one the builder adds around the corner
    // view.
    ASSERT_EQ(Ui<render::UiFill>().size(), 1u);
    EXPECT_GT(Ui<render::UiFill>()[0].outlineWidth, 0.f) << "a frame around the map";
}

TEST_F(SceneFrameTest, WithNoCameraActiveTheLastViewStaysAndCoversTheMapBelowIt) {
    // A chore's camera goes off before the player rig comes back (the reward panel is up); the
    // map's camera is on, but the view that stays is drawn over it, so neither it nor an empty
    // frame shows.
    Start(R"({"objects": [
      {"name": "ChoreCam", "position": [0, 1, -3], "components": [{"type": "Camera", "depth": 2}]},
      {"name": "Map", "position": [0, 20, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "depth": 1, "viewport": [0.8, 0.56, 0.18, 0.32]}]},
      {"name": "Box", "components": [{"type": "Renderer"}]}
    ]})");
    // Taken by value: the Build() after the camera goes off rewrites the frame, and this matrix is
    // what its view is compared with.
    const glm::mat4 view = Build().passes.at(0).view;
    EXPECT_EQ(frame.passes.size(), 1u) << "the chore's view covers the map";
    // Leaves Map as the only active camera. Its depth of 1 is below the 2 of the view that stays,
    // so it still gets no pass.
    Object("ChoreCam").SetActive(false);
    const render::RenderFrame& f = Build();
    ASSERT_EQ(f.passes.size(), 1u);
    EXPECT_EQ(f.passes[0].view, view);
    // Only the view is kept from before; the box is drawn in it as usual.
    EXPECT_EQ(f.passes[0].items.size(), 1u);
    EXPECT_TRUE(Ui<render::UiFill>().empty()) << "no frame around a map nobody sees";
}

TEST_F(SceneFrameTest, ADirtLayerIsABlendedOverlayUploadedOnlyWhenItChanges) {
    Start(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Camera"}]},
      {"name": "Fridge", "components": [{"type": "Renderer", "color": [0.9, 0.9, 0.9, 1]}]}
    ]})");
    // A local of the test whose address the component is given, so it has to live as long as the
    // component points to it.
    PaintLayer dirt(16, 16, {0.4f, 0.3f, 0.2f, 1.f});
    Get<Renderer>("Fridge").paintLayer = &dirt;
    // Refers into the frame, so all checks through it come before the next Build().
    const std::vector<render::DrawItem>& items = Build().passes[0].items;
    ASSERT_EQ(items.size(), 2u);
    // The fridge itself comes first, plain and without a texture. The dirt follows as a second
    // item with the same world matrix, so it lies exactly over the mesh.
    EXPECT_FALSE(items[0].texture.IsValid());
    EXPECT_EQ(items[1].world, items[0].world);
    EXPECT_TRUE(renderer.IsTextureValid(items[1].texture));
    EXPECT_TRUE(items[1].transparent && items[1].color.a < 1.f)
        << "blended, so the layer's alpha shows";
    EXPECT_FALSE(items[1].castsShadow);
    EXPECT_EQ(builder.PaintTextures().UploadsThisFrame(), 1);

    // The upload count is per build: with the layer untouched it falls back to 0 instead of
    // staying at 1.
    Build();
    EXPECT_EQ(builder.PaintTextures().UploadsThisFrame(), 0) << "unchanged: no upload";
    dirt.Erase({0.5f, 0.5f}, SoftBrush{});
    Build();
    EXPECT_EQ(builder.PaintTextures().UploadsThisFrame(), 1) << "rubbed: uploaded again";

    // The id is copied out while the overlay item still exists; after the next Build() the frame
    // no longer holds it.
    const render::TextureId texture = frame.passes[0].items[1].texture;
    Get<Renderer>("Fridge").paintLayer = nullptr;
    Build();
    // Dropping the layer from the component is enough: the next build removes the cache entry and
    // releases the texture.
    EXPECT_EQ(builder.PaintTextures().Size(), 0);
    EXPECT_FALSE(renderer.IsTextureValid(texture)) << "a layer that is gone frees its texture";
}

// Shared by two tests, which rely on its numbers. Panel is anchored and pivoted at the top left,
// so [10, -20] means 10 right and 20 down. Label stretches over all of Panel, since its anchors
// span it and sizeDelta is zero. Gone is inactive and Clear has zero alpha, so neither may leave a
// fill. Every visible fill has a size of its own, by which it can be found.
constexpr const char* kCanvas = R"({"objects": [
  {"name": "Eye", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Panel", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "anchoredPosition": [10, -20], "sizeDelta": [100, 50]},
       {"type": "Image", "color": [0.1, 0.1, 0.1, 0.8], "cornerRadius": 8}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Text", "text": "Hello", "fontSize": 20, "alignment": "MiddleLeft", "bold": true}]}]},
    {"name": "Go", "components": [
       {"type": "RectTransform", "sizeDelta": [80, 40]},
       {"type": "Image", "color": [1, 0.5, 0.5, 1]}, {"type": "Button"}]},
    {"name": "Gone", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Clear", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 0]}]},
    {"name": "Meter", "components": [
       {"type": "RectTransform", "sizeDelta": [200, 20]},
       {"type": "Bar", "value": 0.25, "fillColor": [0, 1, 0, 1], "color": [0, 0, 0, 0.5]}]}
  ]}
]})";

TEST_F(SceneFrameTest, UiRectsTurnTopLeftAndTextScalesWithTheCanvas) {
    Start(kCanvas);
    // The reference is thus 1280 x 720. Rectangles, corner radius (8 to 16) and font size (20 to
    // 40) must all grow by the same factor.
    engine_->SetScreenSize({2560.f, 1440.f});  // twice the reference: everything doubles
    Build();
    const std::vector<render::UiFill> fills = Ui<render::UiFill>();
    ASSERT_GE(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect.position, glm::vec2(20.f, 40.f)) << "10 right, 20 down, doubled";
    EXPECT_EQ(fills[0].rect.size, glm::vec2(200.f, 100.f));
    EXPECT_FLOAT_EQ(fills[0].cornerRadius, 16.f);
    const std::vector<render::UiText> texts = Ui<render::UiText>();
    // The shadow is a text item of its own, placed before the label so that it is drawn beneath
    // it.
    ASSERT_EQ(texts.size(), 2u) << "white text comes with its soft shadow";
    const render::UiText& label = texts[1];
    EXPECT_EQ(label.text, "Hello");
    EXPECT_FLOAT_EQ(label.pixelSize, 40.f);
    // The label fills the panel, so both start at the same corner.
    EXPECT_EQ(label.rect.position, fills[0].rect.position);
    EXPECT_EQ(label.hAlign, render::HAlign::Left);
    EXPECT_EQ(label.vAlign, render::VAlign::Middle);
    EXPECT_EQ(label.style, render::FontStyle::Bold);
    const render::UiText& shadow = texts[0];
    EXPECT_EQ(shadow.text, "Hello");
    EXPECT_LT(glm::length(glm::vec3(shadow.color)), 0.1f) << "dark";
    EXPECT_GT(shadow.softness, 1.f) << "soft-edged";
    EXPECT_GT(shadow.rect.position.y, label.rect.position.y) << "a little below";
    // Draw order: the panel, then the label's shadow, then the label on top.
    EXPECT_TRUE(std::holds_alternative<render::UiFill>(frame.ui[0]));
    EXPECT_TRUE(std::holds_alternative<render::UiText>(frame.ui[1]));
    // The scene gives the label no colour, so this is the default: opaque white.
    EXPECT_EQ(std::get<render::UiText>(frame.ui[2]).color, glm::vec4(1.f));
}

// A bar behind a line of text shows only while the line has words; an icon is drawn from the
// icon set as a square in its rectangle; dark text needs no shadow.
TEST_F(SceneFrameTest, EmptyHintBarsHideIconsDrawAndDarkTextStaysPlain) {
    Start(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Hint", "components": [{"type": "RectTransform", "sizeDelta": [400, 50]},
           {"type": "Image", "color": [0, 0, 0, 0.7], "hideWhenTextEmpty": true}],
         "children": [{"name": "HintText", "components": [{"type": "RectTransform"},
           {"type": "Text", "text": "", "color": [0.1, 0.1, 0.1, 1]}]}]},
        {"name": "Pause", "components": [{"type": "RectTransform", "sizeDelta": [80, 40]},
           {"type": "Image", "color": [1, 1, 1, 1], "icon": "Pause"}]}
      ]}
    ]})");
    // The hint text is still empty here, so its parent's image must be left out although it is
    // active and nearly opaque.
    Build();
    EXPECT_TRUE(Ui<render::UiFill>().empty()) << "no words, no bar";
    const std::vector<render::UiImage> images = Ui<render::UiImage>();
    ASSERT_EQ(images.size(), 1u);
    // The rectangle is 80 x 40; the shorter side sets the square, so the icon is not stretched.
    EXPECT_EQ(images[0].rect.size, glm::vec2(40.f, 40.f)) << "square, in the middle";
    EXPECT_EQ(images[0].uvRect, render::IconUv(render::IconShape::Pause));
    EXPECT_TRUE(renderer.IsTextureValid(images[0].texture));

    Get<UIText>("HintText").SetText("Go to the kitchen");
    Build();
    // Only the hint bar counts here: an image with an icon becomes a UiImage, not a UiFill.
    EXPECT_EQ(Ui<render::UiFill>().size(), 1u) << "words: the bar is back";
    EXPECT_EQ(Ui<render::UiText>().size(), 1u) << "dark text has no shadow";
}

TEST_F(SceneFrameTest, HeldButtonsDarkenBarsFillAndHiddenOrClearElementsAreLeftOut) {
    Start(kCanvas);
    // Finds a fill by its exact size, so the checks do not depend on draw order. The sizes are
    // those in the scene, since the canvas is not scaled in this test. When none matches, the test
    // is marked as failed but goes on with an empty fill.
    const auto fillOf = [&](glm::vec2 size) {
        for (const render::UiFill& f : Ui<render::UiFill>()) {
            if (f.rect.size == size) return f;
        }
        ADD_FAILURE() << "no fill of size " << size.x << "x" << size.y;
        return render::UiFill{};
    };
    Build();
    // Gone and Clear are missing from the count, and Meter gives two fills: its background of 200
    // x 20 and the filled part, 200 * 0.25 = 50 wide.
    EXPECT_EQ(Ui<render::UiFill>().size(), 4u) << "panel, button, bar and its fill";
    EXPECT_EQ(fillOf({80, 40}).color, glm::vec4(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(fillOf({50, 20}).color, glm::vec4(0, 1, 0, 1)) << "a quarter of the bar";

    Get<UIButton>("Go").OnPointerDown(0, {640, 360});
    Build();
    // Red, green and blue are multiplied by 0.75 (1 to 0.75, 0.5 to 0.375) while alpha stays at 1,
    // so a held button darkens without turning see-through.
    EXPECT_EQ(fillOf({80, 40}).color, glm::vec4(0.75f, 0.375f, 0.375f, 1)) << "held: darker";
    Get<UIButton>("Go").interactable = false;
    // Ends the hold, so that the next build shows the look of a disabled button, with alpha halved
    // from 1 to 0.5.
    Get<UIButton>("Go").OnPointerUp(0, {640, 360}, true);
    Build();
    EXPECT_FLOAT_EQ(fillOf({80, 40}).color.a, 0.5f) << "not interactable: faded";
}

// Only y changes: the new top is screenHeight - y - h, as in 720 - 0 - 50 = 670 and 400 - 100 - 20
// = 280. x and the size pass through. The numbers are whole, so exact comparison works.
TEST(SceneFrameRects, LowerLeftPixelsBecomeTopLeftOnes) {
    const struct {
        ScreenRect in;
        float screenHeight;
        glm::vec2 position;
    } cases[] = {
        {{0, 0, 100, 50}, 720, {0, 670}},     // lower left corner
        {{0, 670, 100, 50}, 720, {0, 0}},     // upper left corner
        {{30, 100, 10, 20}, 400, {30, 280}},  // anywhere
    };
    for (const auto& c : cases) {
        const render::UiRect r = render::ToTopLeft(c.in, c.screenHeight);
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.size, glm::vec2(c.in.w, c.in.h));
    }
}

}  // namespace
