// The rub-to-clean kit: the dirt layer and its brush, the texture coordinate of a hit on a
// surface, the counters' ratio over active surfaces, and strokes through the camera.

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/paint/Paint.h"
#include "platform/paint/RubStrokes.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Follows dirt removal from a single dab on a bare layer up to a finger stroke in a loaded scene.
// In the scene, RubToClean owns a layer that the Renderer on the same object points to, and
// ChannelCounter reads how much dirt is left over the counted surfaces. Strokes enter as touches,
// one per frame, pass through the camera to the collider they hit, and show up as lower alpha in
// the layer. The box mapping from a world point to a texture coordinate is tested by itself, as
// are brush settings that must fail the load.
constexpr Color kDirt{0.4f, 0.3f, 0.2f, 1.f};

// A texel counts as dirty while its alpha is above `limit`; the default of 127 draws the line at
// about half opaque.
int DirtyTexels(const PaintLayer& layer, int limit = 127) {
    int n = 0;
    for (const Rgba8& t : layer.texels())
        n += t.a > limit ? 1 : 0;
    return n;
}

TEST(PaintLayer, ADabClearsItsCoreSoftensItsRimAndLeavesTheRest) {
    PaintLayer layer(64, 64, kDirt);
    const auto before = layer.version();
    // On 64 texels the radius of 0.1 is 6.4 texels. The rim sample below lies 0.085, about 5.4
    // texels, from the centre, so it has to come out partly erased, neither 0 nor 255.
    const int changed =
        layer.Erase({0.5f, 0.5f}, SoftBrush{.radius = 0.1f, .hardness = 0.5f, .strength = 1.f});
    EXPECT_GT(changed, 0);
    EXPECT_NE(layer.version(), before);
    EXPECT_EQ(layer.TexelAt({0.5f, 0.5f}).a, 0);              // the core: fully erased
    const auto rim = layer.TexelAt({0.5f + 0.085f, 0.5f}).a;  // between core and rim
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
    EXPECT_EQ(layer.TexelAt({0.5f + 0.2f, 0.5f}).a, 255);        // beyond the radius
    EXPECT_EQ(layer.TexelAt({0.5f, 0.5f}).r, ToRgba8(kDirt).r);  // only alpha is rubbed away
    // A dab on clean texels changes nothing, and the version stays.
    const auto after = layer.version();
    // Erase returns the number of texels it changed, and alpha that is already 0 cannot drop
    // further.
    PaintLayer clean(8, 8, {0, 0, 0, 0});
    const auto cleanVersion = clean.version();
    EXPECT_EQ(clean.Erase({0.5f, 0.5f}, SoftBrush{}), 0);
    EXPECT_EQ(clean.version(), cleanVersion);
    // Dabbing one layer must leave the version of another alone.
    EXPECT_EQ(layer.version(), after);
}

TEST(PaintLayer, DabsOffTheEdgeOrWithoutSizeAreSafe) {
    PaintLayer layer(16, 16, kDirt);
    // The centre is outside on both axes, by 0.05 and 0.02, but a radius of 0.2 still reaches
    // texels in the corner.
    EXPECT_GT(layer.Erase({-0.05f, 1.02f}, SoftBrush{.radius = 0.2f}), 0);  // clipped to the corner
    EXPECT_EQ(layer.Erase({5.f, 5.f}, SoftBrush{}), 0);
    EXPECT_EQ(layer.Erase({0.5f, 0.5f}, SoftBrush{.radius = 0.f}), 0);
    // A NaN centre must be turned away before it becomes a texel index, since converting NaN to an
    // integer is undefined in C++.
    EXPECT_EQ(layer.Erase({std::nanf(""), 0.5f}, SoftBrush{}), 0);
    // The width of 1,048,576 comes down to kMaxSize and the height of 0 goes up to 1, so a layer
    // has at least one texel each way.
    PaintLayer huge(1 << 20, 0, kDirt);  // sizes are clamped, never trusted
    EXPECT_EQ(huge.width(), PaintLayer::kMaxSize);
    EXPECT_EQ(huge.height(), 1);
}

// A scene: a camera at the origin looking along +z at two dirty quads side by side, 2 m away.
constexpr const char* kSurfaceScene = R"({"objects": [
  {"name": "Cam", "components": [{"type": "Camera"}]},
  {"name": "Left", "position": [-0.6, 0, 2], "components": [
     {"type": "Renderer", "mesh": "Quad"}, {"type": "BoxCollider", "size": [1, 1, 0.02]},
     {"type": "RubToClean", "cam": "Cam", "resolution": 32}, {"type": "ChannelCounter"}]},
  {"name": "Right", "position": [0.6, 0, 2], "components": [
     {"type": "Renderer", "mesh": "Quad"}, {"type": "BoxCollider", "size": [1, 1, 0.02]},
     {"type": "RubToClean", "cam": "Cam", "resolution": 32}, {"type": "ChannelCounter"}]},
  {"name": "Blocker", "active": false, "position": [-0.6, 0, 1], "components": [
     {"type": "BoxCollider", "size": [1.2, 1.2, 0.1]}]}]})";

class RubToCleanTest : public testing_support::GameFixture {
protected:
    // The reference points into the component of the running engine, so the tests fetch it again
    // after each Start.
    PaintLayer& LayerOf(const std::string& name) { return Get<RubToClean>(name).Layer(); }
    void Frame() { RunFrames(1); }
};

TEST_F(RubToCleanTest, TheRatioCountsActiveSurfacesOnlyAndIsEmptyWithNothingCounted) {
    Engine& e = Start(kSurfaceScene);
    RunFrames(1);
    EXPECT_EQ(Get<Renderer>("Left").paintLayer, &LayerOf("Left"));
    // RatioA gives an optional; it may be dereferenced here because both counters are active.
    EXPECT_FLOAT_EQ(*ChannelCounter::RatioA(e), 1.f);
    // Clean the left layer by half: the ratio over both is three quarters.
    PaintLayer& left = LayerOf("Left");
    // The layer is 32 by 32, so a radius of 0.01 is 0.32 texels and each dab clears just the texel
    // it is centred on. 16 rows of 32 make 512 of 1024 texels, which leaves the left at 0.5; with
    // the right at 1 the ratio is 1.5 / 2 = 0.75.
    for (int y = 0; y < left.height() / 2; ++y)
        for (int x = 0; x < left.width(); ++x)
            left.Erase({(x + 0.5f) / left.width(), (y + 0.5f) / left.height()},
                       SoftBrush{.radius = 0.01f, .strength = 1.f});
    EXPECT_FLOAT_EQ(*ChannelCounter::RatioA(e), 0.75f);
    // With the right surface out, only the left one's 512 / 1024 remains.
    Object("Right").SetActive(false);
    EXPECT_FLOAT_EQ(*ChannelCounter::RatioA(e), 0.5f);
    // No counter is left to count now. The result is empty rather than 0, because 0 would read as
    // fully cleaned.
    Get<ChannelCounter>("Left").SetEnabled(false);
    EXPECT_FALSE(ChannelCounter::RatioA(e).has_value());
}

TEST_F(RubToCleanTest, AStrokeThroughTheCameraErasesWhereItPasses) {
    Engine& e = Start(kSurfaceScene);
    RunFrames(2);
    // Across the middle of the screen from the left quad's left edge to the right quad's right.
    const Camera& cam = Get<Camera>("Cam");
    // The quads span x -1.1 to -0.1 and 0.1 to 1.1, so the stroke starts and ends 0.05 inside the
    // outer edges and crosses the gap in the middle.
    const Vec3 a = cam.WorldToScreenPoint({-1.05f, 0.f, 2.f});
    const Vec3 b = cam.WorldToScreenPoint({1.05f, 0.f, 2.f});
    testing_support::StrokeAcross(e, Vec2(a), Vec2(b), [this] { Frame(); });
    for (const char* name : {"Left", "Right"}) {
        const PaintLayer& layer = LayerOf(name);
        // The four moves land 0.525 apart in x, and the second one, at x 0, falls in the gap
        // between the quads. The samples between those points are clean only if the path from one
        // touch to the next is erased too, not just the touched spots.
        for (float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            EXPECT_LT(layer.TexelAt({u, 0.5f}).a, 128)
                << name << " at u " << u << ": the stroke's path";
        EXPECT_EQ(layer.TexelAt({0.5f, 0.95f}).a, 255) << name << ": far from the path";
    }
    EXPECT_LT(*ChannelCounter::RatioA(e), 1.f);
}

TEST_F(RubToCleanTest, StrokesReachOnlyTheSurfaceHitFirstAndOnlyWhileItIsActive) {
    struct Case {
        const char* what;
        bool blocker;
        bool surfaceActive;
    };
    // Rays towards x -1 to -0.2 at z 2 cross z 1 at x -0.5 to -0.1, within the blocker's -1.2 to
    // 0. It has a collider but no RubToClean, so it stops the stroke without taking any of it.
    for (Case c :
         {Case{"something in front", true, true}, Case{"the surface hidden", false, false}}) {
        Engine& e = Start(kSurfaceScene);
        Object("Blocker").SetActive(c.blocker);
        RunFrames(2);
        PaintLayer& left = LayerOf("Left");
        // The surface is hidden only after two frames with it active, so the stroke meets a layer
        // that is already set up.
        Object("Left").SetActive(c.surfaceActive);
        const Camera& cam = Get<Camera>("Cam");
        testing_support::StrokeAcross(e, Vec2(cam.WorldToScreenPoint({-1.f, 0.f, 2.f})),
                                      Vec2(cam.WorldToScreenPoint({-0.2f, 0.f, 2.f})),
                                      [this] { Frame(); });
        // Each texel must still be dirty: 32 * 32 = 1024.
        EXPECT_EQ(DirtyTexels(left), left.width() * left.height()) << c.what;
    }
}

TEST(SurfaceUv, FacesMapAsTheGeneratedMeshesDo) {
    Scene scene("uv", 0, nullptr);
    GameObject& o = scene.CreateObject("Box");
    o.transform().SetPosition({1.f, 2.f, 3.f});
    o.transform().SetLocalScale({2.f, 2.f, 2.f});
    auto& box = static_cast<BoxCollider&>(
        scene.AddComponent(o, std::make_unique<BoxCollider>(), "BoxCollider"));
    struct Case {
        Vec3 local;  // a point on the unit box, before the object's scale and position
        Vec2 uv;
    };
    // The first point is a corner shared by three faces. By the other cases the left face would
    // give (1, 0) there and the bottom (0, 1), so expecting (0, 0) fixes that the tie goes to the
    // front. On the back u runs against x, so 0.25 maps to 0.25 there and to 0.75 on the front.
    for (Case c : {Case{{-0.5f, -0.5f, -0.5f}, {0, 0}},
                   Case{{0.25f, 0.f, -0.5f}, {0.75f, 0.5f}},  // front (-z)
                   Case{{0.25f, 0.f, 0.5f}, {0.25f, 0.5f}},   // back
                   Case{{0.5f, 0.f, 0.25f}, {0.75f, 0.5f}},
                   Case{{-0.5f, 0.f, 0.25f}, {0.25f, 0.5f}},  // right, left
                   Case{{0.25f, 0.5f, 0.25f}, {0.75f, 0.75f}},
                   Case{{0.25f, -0.5f, 0.25f}, {0.75f, 0.25f}}}) {
        // Local (0.25, 0, -0.5) becomes world (1.5, 2, 2) under scale 2 and position (1, 2, 3);
        // SurfaceUv has to undo both to arrive at (0.75, 0.5).
        const Vec3 world = Vec3(o.transform().WorldMatrix() * Vec4(c.local, 1.f));
        auto uv = SurfaceUv(box, world);
        ASSERT_TRUE(uv.has_value());
        EXPECT_NEAR(uv->x, c.uv.x, 1e-5f) << c.local.x << "," << c.local.y << "," << c.local.z;
        EXPECT_NEAR(uv->y, c.uv.y, 1e-5f) << c.local.x << "," << c.local.y << "," << c.local.z;
    }
    auto& sphere = static_cast<SphereCollider&>(
        scene.AddComponent(o, std::make_unique<SphereCollider>(), "SphereCollider"));
    // Spheres have no mapping, so callers must be ready for an empty result.
    EXPECT_FALSE(SurfaceUv(sphere, {1.f, 2.f, 2.f}).has_value());
}

TEST(RubToCleanScene, BadBrushSettingsAreLoadErrors) {
    log::ScopedCapture quiet;
    // Each round splices one bad field into an otherwise plain component, so a failed load can be
    // put down to that field.
    for (const char* field :
         {R"("resolution": 4096)", R"("brushRadius": 0)", R"("brushStrength": 2)"}) {
        const std::string scene =
            std::string(R"({"objects": [{"name": "S", "components": [{"type": "Renderer"},
            {"type": "RubToClean", )") +
            field + "}]}]}";
        auto dir = testing_support::WriteAssets({{{"Test", scene}}, {}});
        EngineConfig config;
        config.assetsDir = dir;
        Engine e(std::move(config), game::RegisterGameTypes);
        // Init has to succeed first: the bad value is reported by LoadScene, as a non-empty
        // string.
        ASSERT_EQ(e.Init(), "");
        EXPECT_NE(e.LoadScene(0), "") << field;
    }
}

}  // namespace
