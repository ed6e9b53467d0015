// GL checks of the renderer in a hidden window. They need a display (run through
// tests/window/run.sh, which starts Xvfb) and are skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"

namespace render = engine::render;
namespace window = engine::window;
using render::MeshPrimitive;

namespace {

// The camera's aspect ratio and the tests' pixel positions both derive from this size, so changing
// it moves the samples along with the picture, except for the UI tests, which use fixed pixel
// coordinates.
constexpr glm::ivec2 kSize{320, 180};

// One window and one renderer serve the whole suite, so textures and settings outlive a test
// unless it undoes them. Pixel and Stats describe the latest Render, so they must be read before
// the next one.
class GlRendererTest : public ::testing::Test {
protected:
    // The two failures end differently. Without a display or a context win_ stays null and SetUp
    // skips each test; if the window opens but Init fails, win_ stays set while renderer_ is null,
    // and SetUp reports a failure instead of hiding it as a skip.
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        win_ = std::make_unique<window::GameWindow>();
        if (!win_->Open({.width = kSize.x,
                         .height = kSize.y,
                         .resizable = false,
                         .visible = false,
                         .vsync = false,
                         .msaaSamples = 0})) {
            win_.reset();
            return;
        }
        renderer_ = std::make_unique<render::GlRenderer>();
        const std::string fonts = std::string(HL_SOURCE_DIR) + "/assets/fonts/";
        if (!renderer_->Init({.regularFontPath = fonts + "DejaVuSans.ttf",
                              .boldFontPath = fonts + "DejaVuSans-Bold.ttf"})) {
            renderer_.reset();
        }
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window and its GL context still exist for it to clean
        // up in.
        renderer_.reset();
        win_.reset();
    }
    void SetUp() override {
        if (!win_) GTEST_SKIP() << "no display or no OpenGL ES 3.0 context";
        ASSERT_TRUE(renderer_) << "renderer failed to start";
    }

    static glm::ivec2 Framebuffer() { return win_->FramebufferSize(); }

    // The pixel at (x, y) from the top-left, as drawn by the last Render.
    static glm::ivec4 Pixel(int x, int y) {
        unsigned char p[4];
        // GL counts rows from the bottom, hence the flip: in a framebuffer 180 high, y = 0 reads
        // row 179 and y = 90 reads row 89.
        glReadPixels(x, Framebuffer().y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }

    // The eye sits at z = -5 looking along +z in a left-handed system, so +x is to the right on
    // screen and a larger z is farther away. Mirroring multiplies on the right of the projection,
    // which negates x in view space before the perspective is applied.
    static render::CameraPass Camera(bool mirrored = false) {
        render::CameraPass pass;
        pass.view = glm::lookAtLH(glm::vec3(0, 0, -5), glm::vec3(0), glm::vec3(0, 1, 0));
        pass.projection =
            glm::perspectiveLH_NO(glm::radians(60.f), float(kSize.x) / kSize.y, 0.1f, 50.f);
        if (mirrored)
            pass.projection = pass.projection * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1));
        pass.clearColorValue = {0, 0, 0, 1};
        return pass;
    }

    // An alpha below 1 marks the quad see-through.
    static render::DrawItem Quad(glm::vec3 at, glm::vec4 color, float size = 1.5f) {
        // The scale applies before the translation, so size grows the quad about its own origin
        // and does not shift where it stands.
        return {.mesh = MeshPrimitive::Quad,
                .world = glm::scale(glm::translate(glm::mat4(1.f), at), glm::vec3(size)),
                .color = color,
                .transparent = color.a < 1.f};
    }

    // Takes the contact effect out of the ambient light and points the light the way the camera
    // looks, so that the colour thresholds in the tests depend on the items and little else.
    // Shadows keep their default; tests that need them off switch them off on the returned frame.
    static render::RenderFrame Lit(render::CameraPass pass) {
        render::RenderFrame f;
        f.light.direction = {0, 0, 1};  // straight at the quads' faces
        f.ambient.contactStrength = 0.f;
        f.passes.push_back(std::move(pass));
        return f;
    }

    // Static because SetUpTestSuite and TearDownTestSuite are static and run once, outside any
    // test object.
    static inline std::unique_ptr<window::GameWindow> win_;
    static inline std::unique_ptr<render::GlRenderer> renderer_;
};

TEST_F(GlRendererTest, ARoomOfBoxesTakesAFewDrawCalls) {
    render::CameraPass pass = Camera();
    // A grid of 20 columns and 15 rows with a pitch of 0.3 and a scale of 0.25. Column 10 lands on
    // x = 10 * 0.3 - 3 = 0, which puts boxes in the middle of the picture, where the pixel is
    // read.
    for (int i = 0; i < 300; ++i) {
        pass.items.push_back(
            {.mesh = MeshPrimitive::Box,
             .world = glm::scale(glm::translate(glm::mat4(1.f), {(i % 20) * 0.3f - 3.f,
                                                                 (i / 20) * 0.3f - 2.f, 2.f}),
                                 glm::vec3(0.25f)),
             .color = {0.8f, 0.6f, 0.4f, 1.f}});
    }
    render::RenderFrame f = Lit(pass);
    renderer_->Render(f, Framebuffer());
    EXPECT_LE(renderer_->Stats().drawCalls, 2);  // shadow map + scene
    // Each box counts once in the shadow map and once in the scene: 2 * 300 = 600. Together with
    // the limit of two draw calls this shows that all boxes of a pass go out in one instanced
    // call.
    EXPECT_EQ(renderer_->Stats().instances, 600);
    const glm::ivec4 c = Pixel(kSize.x / 2, kSize.y / 2);
    EXPECT_GT(c.r, 60) << "lit boxes, not the black clear colour";
    EXPECT_GT(c.r, c.b);
}

// The minimap multiplies its projection by scale(-1, 1, 1): the picture flips left to right and
// one-sided quads must stay visible although their winding on screen is reversed.
TEST_F(GlRendererTest, MirroredProjectionFlipsTheImageAndKeepsFrontFaces) {
    for (bool mirrored : {false, true}) {
        render::CameraPass pass = Camera(mirrored);
        // At 5 m with a 60 degree view, x = -2 and +2 fall at 30 % and 70 % of the width.
        pass.items = {Quad({-2.f, 0, 0}, {1, 0, 0, 1}), Quad({2.f, 0, 0}, {0, 1, 0, 1})};
        renderer_->Render(Lit(pass), Framebuffer());
        const glm::ivec4 left = Pixel(kSize.x * 3 / 10, kSize.y / 2),
                         right = Pixel(kSize.x * 7 / 10, kSize.y / 2);
        // Names the samples by the colour expected there, so the same four checks serve both
        // rounds: red stands at x = -2, which is the left sample normally and the right one when
        // mirrored.
        const glm::ivec4 red = mirrored ? right : left, green = mirrored ? left : right;
        EXPECT_GT(red.r, 150) << "mirrored=" << mirrored;
        EXPECT_LT(red.g, 60) << "mirrored=" << mirrored;
        EXPECT_GT(green.g, 150) << "mirrored=" << mirrored;
        EXPECT_LT(green.r, 60) << "mirrored=" << mirrored;
    }
}

TEST_F(GlRendererTest, TransparentItemsBlendBackToFront) {
    render::CameraPass pass = Camera();
    pass.clearColorValue = {1, 1, 1, 1};
    // Listed near first: the renderer must still draw the far one first.
    pass.items = {Quad({0, 0, 0}, {1, 0, 0, 0.6f}), Quad({0, 0, 1}, {0, 0, 1, 0.6f}, 2.f)};
    render::RenderFrame f = Lit(pass);
    f.shadows.enabled = false;
    renderer_->Render(f, Framebuffer());
    const glm::ivec4 c = Pixel(kSize.x / 2, kSize.y / 2);
    EXPECT_GT(c.r, c.b + 40) << "red (near) drawn over blue (far)";
    EXPECT_GT(c.b, 40) << "blue shows through";
}

// The highlight's start colour has alpha 0: a blinking prop must not fade out or vanish.
TEST_F(GlRendererTest, AnOpaqueItemWithAlphaZeroShowsItsFullColour) {
    render::CameraPass pass = Camera();
    pass.clearColorValue = {0, 0, 1, 1};
    render::DrawItem prop = Quad({0, 0, 0}, {1, 0, 0, 1});
    // Set after Quad has run, because Quad derives the transparent flag from the alpha it is
    // given. This way the item stays marked opaque while its colour carries alpha 0, the
    // combination under test.
    prop.color.a = 0.f;
    pass.items = {prop};
    render::RenderFrame f = Lit(pass);
    f.shadows.enabled = false;
    renderer_->Render(f, Framebuffer());
    const glm::ivec4 c = Pixel(kSize.x / 2, kSize.y / 2);
    EXPECT_GT(c.r, 150);
    // Had the alpha been used for blending, the quad would add nothing and this pixel would keep
    // the clear colour's full blue.
    EXPECT_LT(c.b, 30) << "the blue clear colour does not show through";
}

TEST_F(GlRendererTest, TexturesUpdateAndSurviveALostContext) {
    // Must exist before the context is lost, since the restore message is looked up in it near the
    // end.
    engine::log::ScopedCapture log;
    // 4 x 4 texels of 4 bytes each, 64 bytes in all. The loops step by one texel and write single
    // channels, so the later change to red leaves alpha at 255.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i + 2] = pixels[i + 3] = 255;  // blue
    const render::TextureId tex = renderer_->CreateTexture(4, 4, pixels, {.smooth = false});
    ASSERT_TRUE(tex.IsValid());
    render::CameraPass pass = Camera();
    // White leaves the texture's own colour unchanged, so the pixel in the middle tells which
    // texels are in use.
    render::DrawItem q = Quad({0, 0, 0}, {1, 1, 1, 1}, 3.f);
    q.texture = tex;
    pass.items = {q};
    // A corner and a size: it covers x from 10 to 50 and y from 10 to 30, and the sample at (30,
    // 20) further down is its centre.
    render::UiFill fill{{{10, 10}, {40, 20}}, {1, 1, 0, 1}};
    render::RenderFrame f = Lit(pass);
    f.ui.push_back(fill);

    renderer_->Render(f, Framebuffer());
    EXPECT_GT(Pixel(kSize.x / 2, kSize.y / 2).b, 150);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = 255, pixels[i + 2] = 0;  // red
    ASSERT_TRUE(renderer_->UpdateTexture(tex, pixels));
    renderer_->Render(f, Framebuffer());
    const glm::ivec4 before = Pixel(kSize.x / 2, kSize.y / 2);
    EXPECT_GT(before.r, 150);
    EXPECT_LT(before.b, 60);

    // Only the renderer is told of the loss; the window and its context stay as they are. From
    // here until the restore, Render has to leave the frame undrawn and report zero draw calls.
    renderer_->OnContextLost();
    EXPECT_TRUE(renderer_->IsContextLost());
    renderer_->Render(f, Framebuffer());  // must not touch GL
    EXPECT_EQ(renderer_->Stats().drawCalls, 0);
    // The test uploads nothing again and the frame still holds the old texture id. The renderer
    // must therefore bring the texture back by itself under the same id, with the red pixels of
    // the last update and not the blue ones it was created with.
    ASSERT_TRUE(renderer_->OnContextRestored());
    renderer_->Render(f, Framebuffer());
    const glm::ivec4 after = Pixel(kSize.x / 2, kSize.y / 2);
    EXPECT_LE(glm::abs(after - before).r, 2);
    EXPECT_LE(glm::abs(after - before).b, 2);
    EXPECT_GT(Pixel(30, 20).r, 200) << "UI drawn again after the restore";
    EXPECT_TRUE(log.Contains("Renderer: graphics restored after a lost context"));

    // A destroyed id must be turned down by later calls, not reach another texture. The last check
    // is a separate rule: 3 bytes cannot fill a 4 x 4 texture, which needs 64, so creation returns
    // an invalid id.
    renderer_->DestroyTexture(tex);
    EXPECT_FALSE(renderer_->IsTextureValid(tex));
    EXPECT_FALSE(renderer_->UpdateTexture(tex, pixels));
    EXPECT_FALSE(renderer_->CreateTexture(4, 4, std::vector<std::uint8_t>(3)).IsValid());
}

TEST_F(GlRendererTest, DrawsUiTextAndRoundedCorners) {
    render::RenderFrame f;
    f.backgroundColor = {0, 0, 0, 1};
    // The radius of 30 is half the height of 60, so the ends are half circles. The corner circle
    // is centred on (50, 50), and pixel (22, 22) lies about 39 away from it, outside the fill.
    f.ui.push_back(render::UiFill{{{20, 20}, {120, 60}}, {1, 1, 1, 1}, 30.f});
    f.ui.push_back(render::UiText{.text = "HELLO",
                                  .pixelSize = 40.f,
                                  .color = {1, 1, 1, 1},
                                  .rect = {{160, 20}, {150, 60}},
                                  .vAlign = render::VAlign::Middle});
    renderer_->Render(f, Framebuffer());
    EXPECT_GT(Pixel(80, 50).r, 250) << "inside the fill";
    EXPECT_LT(Pixel(22, 22).r, 30) << "cut-off corner of the rounded rect";
    int lit = 0;
    for (int x = 160; x < 310; ++x) {
        // Every second row is enough to find the strokes and halves the number of single-pixel
        // reads, each of which waits for GL.
        for (int y = 20; y < 80; y += 2)
            lit += Pixel(x, y).r > 200;
    }
    EXPECT_GT(lit, 100) << "text glyphs drawn";
    // One quad for the fill and one for each of the five letters of HELLO.
    EXPECT_EQ(renderer_->Stats().uiQuads, 6);
}

// A room seen through its doorway: walls with props behind them (hidden), props in the
// opening and peeking past a wall's end (shown), a round lamp far off (its coarse mesh). The
// picture is the same with and without leaving out what the walls hide.
TEST_F(GlRendererTest, LeavingOutHiddenPiecesKeepsThePicture) {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0, 1.5f, 0), glm::vec3(0.3f, 1.3f, 1), glm::vec3(0, 1, 0));
    pass.projection =
        glm::perspectiveLH_NO(glm::radians(60.f), float(kSize.x) / kSize.y, 0.05f, 50.f);
    pass.clearColorValue = {0.1f, 0.2f, 0.3f, 1};
    auto piece = [](MeshPrimitive mesh, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
        return render::DrawItem{.mesh = mesh,
                                .world = glm::scale(glm::translate(glm::mat4(1.f), at), size),
                                .color = color};
    };
    const glm::vec4 plaster{0.85f, 0.8f, 0.7f, 1}, wood{0.6f, 0.4f, 0.25f, 1};
    // The two front pieces leave a gap from x = -0.6 to 0.6, and the piece above starts at y = 2,
    // so the doorway is 1.2 wide and 2 high. The side wall at x = 3.5 runs from behind the camera
    // up to the front wall.
    pass.items = {
        piece(MeshPrimitive::Box, {-2.6f, 1.5f, 5}, {4, 3, 0.1f}, plaster),    // wall, left of door
        piece(MeshPrimitive::Box, {2.6f, 1.5f, 5}, {4, 3, 0.1f}, plaster),     // right of door
        piece(MeshPrimitive::Box, {0, 2.5f, 5}, {1.2f, 1, 0.1f}, plaster),     // over the door
        piece(MeshPrimitive::Box, {0, -0.05f, 6}, {12, 0.1f, 12}, wood),       // floor
        piece(MeshPrimitive::Box, {3.5f, 1.5f, 1.5f}, {0.1f, 3, 7}, plaster),  // side wall
    };
    // Behind the front wall, some seen through the door and some not.
    for (int i = 0; i < 10; ++i) {
        // Ten pieces from x = -4.5 to 4.5. Seen from x = 0 through a gap of 0.6 to either side at
        // z = 5, the view at z = 7 reaches about 0.84 to either side, so the pieces near the
        // middle show and the outer ones are covered.
        pass.items.push_back(piece(i % 2 ? MeshPrimitive::Sphere : MeshPrimitive::Cylinder,
                                   {-4.5f + i, 0.6f + 0.1f * (i % 3), 7.f + 0.3f * (i % 4)},
                                   glm::vec3(0.5f), {0.3f + 0.07f * i, 0.5f, 0.8f - 0.05f * i, 1}));
    }
    pass.items.push_back(piece(MeshPrimitive::Sphere, {0.2f, 1.2f, 20}, glm::vec3(0.3f),
                               {1, 0.9f, 0.5f, 1}));  // a far lamp through the door
    pass.items.push_back(piece(MeshPrimitive::Capsule, {5.f, 1.f, 3.f}, glm::vec3(0.4f),
                               {0.2f, 0.7f, 0.3f, 1}));  // behind the side wall
    render::RenderFrame f = Lit(pass);
    f.shadows.enabled = false;
    // Renders the same frame with only cullHidden changed and copies the whole framebuffer, so any
    // difference between two results comes from the culling.
    auto picture = [&](bool cullHidden) {
        f.passes[0].cullHidden = cullHidden;
        renderer_->Render(f, Framebuffer());
        std::vector<unsigned char> pixels(static_cast<std::size_t>(Framebuffer().x) *
                                          Framebuffer().y * 4);
        glReadPixels(0, 0, Framebuffer().x, Framebuffer().y, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        return pixels;
    };
    const std::vector<unsigned char> all = picture(false);
    EXPECT_EQ(renderer_->Stats().hidden, 0);
    // Kept now because the next Render replaces the statistics.
    const int drawnAll = renderer_->Stats().instances;
    const std::vector<unsigned char> culled = picture(true);
    EXPECT_GT(renderer_->Stats().hidden, 3) << "the walls hide some of the room";
    // Each piece must be either drawn or counted as hidden; one dropped without being counted
    // would break the sum.
    EXPECT_EQ(renderer_->Stats().instances + renderer_->Stats().hidden, drawnAll);
    ASSERT_EQ(all.size(), culled.size());
    int differing = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        differing += all[i] != culled[i];
    // Exact on purpose: a single channel that is off by one fails, since culling may save work but
    // never alter a pixel.
    EXPECT_EQ(differing, 0) << "a hidden piece was visible";
    // Through the door: some of the room's pieces are in the picture.
    int blue = 0;
    for (std::size_t i = 0; i < all.size(); i += 4)
        blue += all[i + 2] > all[i] + 40;
    EXPECT_GT(blue, 20);
}

}  // namespace
