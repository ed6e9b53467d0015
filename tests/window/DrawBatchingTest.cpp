#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawBatching.h"
#include "platform/render/ShadowCamera.h"

namespace render = engine::render;
using render::MeshPrimitive;

namespace {

// An alpha below 1 makes a see-through item, as glass is marked in a scene.
render::DrawItem Item(MeshPrimitive mesh, glm::vec3 at, float alpha = 1.f,
                      render::TextureId tex = {}) {
    return {.mesh = mesh,
            .world = glm::translate(glm::mat4(1.f), at),
            .color = {1, 1, 1, alpha},
            .texture = tex,
            .transparent = alpha < 1.f};
}

// A camera at z = -10 that sees everything within 50 m.
render::CameraPass WideCamera() {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0), glm::vec3(0, 1, 0));
    pass.projection = glm::orthoLH_NO(-50.f, 50.f, -50.f, 50.f, 0.1f, 100.f);
    return pass;
}

TEST(DrawBatching, ARoomOfBoxesIsOneInstancedDraw) {
    render::CameraPass pass = WideCamera();
    for (int i = 0; i < 300; ++i)
        pass.items.push_back(Item(MeshPrimitive::Box, {i % 20, 0, i / 20}));
    render::PassBatches b;
    render::BuildPassBatches(pass, b);
    ASSERT_EQ(b.batches.size(), 1u);
    EXPECT_EQ(b.batches[0].instanceCount, 300u);
    EXPECT_EQ(b.instances.size(), 300u);
}

TEST(DrawBatching, GroupsByMeshTextureAndHandedness) {
    render::CameraPass pass = WideCamera();
    const render::TextureId tex{1 | (1u << 16)};
    pass.items = {Item(MeshPrimitive::Box, {0, 0, 1}), Item(MeshPrimitive::Sphere, {0, 0, 2}),
                  Item(MeshPrimitive::Box, {0, 0, 3}, 1.f, tex),
                  Item(MeshPrimitive::Box, {0, 0, 4})};
    render::DrawItem mirrored = Item(MeshPrimitive::Box, {0, 0, 5});
    mirrored.world = glm::scale(mirrored.world, {-1.f, 1.f, 1.f});
    pass.items.push_back(mirrored);
    render::PassBatches b;
    render::BuildPassBatches(pass, b);
    ASSERT_EQ(b.batches.size(), 4u);  // plain boxes, textured box, mirrored box, sphere
    int mirroredBatches = 0;
    for (const auto& batch : b.batches) {
        EXPECT_FALSE(batch.transparent);
        mirroredBatches += batch.mirrored;
        if (batch.mesh == MeshPrimitive::Box && !batch.texture.IsValid() && !batch.mirrored) {
            EXPECT_EQ(batch.instanceCount, 2u);
            // Near to far inside the group.
            EXPECT_LT(b.instances[batch.firstInstance].world[3].z,
                      b.instances[batch.firstInstance + 1].world[3].z);
        }
    }
    EXPECT_EQ(mirroredBatches, 1);
}

TEST(DrawBatching, TransparentItemsComeLastFarthestFirst) {
    render::CameraPass pass = WideCamera();
    pass.items = {Item(MeshPrimitive::Box, {0, 0, 1}, 0.5f), Item(MeshPrimitive::Box, {0, 0, 0}),
                  Item(MeshPrimitive::Box, {0, 0, 5}, 0.5f),
                  Item(MeshPrimitive::Sphere, {0, 0, 3}, 0.5f),
                  Item(MeshPrimitive::Box, {0, 0, 9}, 0.f)};  // fully transparent: not drawn
    render::PassBatches b;
    render::BuildPassBatches(pass, b);
    ASSERT_EQ(b.instances.size(), 4u);
    ASSERT_FALSE(b.batches.front().transparent);
    std::vector<float> order;
    for (const auto& batch : b.batches) {
        if (!batch.transparent) continue;
        for (std::uint32_t i = 0; i < batch.instanceCount; ++i)
            order.push_back(b.instances[batch.firstInstance + i].world[3].z);
    }
    EXPECT_EQ(order, (std::vector<float>{5.f, 3.f, 1.f}));
}

// A highlight fades a prop's colour towards alpha 0: an opaque prop must stay solid throughout.
TEST(DrawBatching, OpaqueItemsIgnoreTheirAlpha) {
    render::CameraPass pass = WideCamera();
    for (float alpha : {0.f, 0.4f, 1.f}) {
        render::DrawItem prop = Item(MeshPrimitive::Box, {0, 0, 1});
        prop.color.a = alpha;
        pass.items = {prop};
        render::PassBatches b;
        render::BuildPassBatches(pass, b);
        ASSERT_EQ(b.batches.size(), 1u) << "alpha " << alpha;
        EXPECT_FALSE(b.batches[0].transparent) << "alpha " << alpha;
        EXPECT_EQ(b.instances[0].color.a, 1.f) << "alpha " << alpha;
        render::ShadowCamera cam = render::FitShadowCamera({}, {}, &pass);
        EXPECT_TRUE(cam.valid) << "still casts a shadow at alpha " << alpha;
    }
}

TEST(DrawBatching, LeavesOutWhatTheCameraCannotSee) {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0, 1, 0), glm::vec3(0, 1, 1), glm::vec3(0, 1, 0));
    pass.projection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.1f, 20.f);
    pass.items = {Item(MeshPrimitive::Box, {0, 1, 5}),       // ahead
                  Item(MeshPrimitive::Box, {0, 1, -5}),      // behind
                  Item(MeshPrimitive::Box, {30, 1, 5}),      // far to the right
                  Item(MeshPrimitive::Box, {0, 1, 30}),      // past the far plane
                  Item(MeshPrimitive::Box, {0, 1, -0.3f})};  // behind, but its box reaches the view
    render::DrawItem wall = Item(MeshPrimitive::Box, {6, 1, 5});
    wall.world = glm::scale(wall.world, {8.f, 1.f, 1.f});  // centre outside, ends inside
    pass.items.push_back(wall);
    render::PassBatches b;
    render::BuildPassBatches(pass, b);
    std::vector<float> kept;
    for (const auto& i : b.instances)
        kept.push_back(i.world[3].z + i.world[3].x);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<float>{-0.3f, 5.f, 11.f}));
    // Mirroring the projection (the minimap) keeps the same items.
    pass.projection = pass.projection * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1));
    render::BuildPassBatches(pass, b);
    EXPECT_EQ(b.instances.size(), 3u);
}

TEST(DrawBatching, NormalMatrixUndoesNonUniformScale) {
    render::CameraPass pass = WideCamera();
    render::DrawItem wall = Item(MeshPrimitive::Box, {0, 0, 0});
    wall.world =
        glm::scale(glm::rotate(glm::mat4(1.f), 0.7f, glm::vec3(0, 1, 0)), {8.f, 3.f, 0.1f});
    pass.items.push_back(wall);
    render::PassBatches b;
    render::BuildPassBatches(pass, b);
    const render::InstanceData& d = b.instances.at(0);
    const glm::mat3 n(glm::vec3(d.normal[0]), glm::vec3(d.normal[1]), glm::vec3(d.normal[2]));
    // A tangent of the +z face stays perpendicular to that face's transformed normal.
    const glm::vec3 tangent = glm::mat3(wall.world) * glm::vec3(1, 1, 0);
    const glm::vec3 normal = n * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::dot(glm::normalize(tangent), glm::normalize(normal)), 0.f, 1e-5f);
}

// A room seen through a 60 degree lens on a 1280 x 720 screen: what detail each piece gets
// from its size on screen, and which are too small to show.
TEST(DrawBatching, PicksTheDetailBySizeOnScreenAndLeavesOutSpecks) {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    pass.projection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.05f, 100.f);
    const render::ViewDetail detail = render::ViewDetail::For(pass, {1280.f, 720.f});
    struct Case {
        MeshPrimitive mesh;
        float size;      // metres across
        float distance;  // metres ahead
        bool drawn;
        render::MeshDetail expected;
    };
    const Case cases[] = {
        {MeshPrimitive::Sphere, 0.3f, 1.f, true, render::MeshDetail::Full},    // a head close by
        {MeshPrimitive::Sphere, 0.3f, 8.f, true, render::MeshDetail::Low},     // across the room
        {MeshPrimitive::Capsule, 0.1f, 0.4f, true, render::MeshDetail::Full},  // a finger in view
        {MeshPrimitive::Cup, 0.1f, 5.f, true, render::MeshDetail::Low},
        {MeshPrimitive::Box, 0.1f, 5.f, true, render::MeshDetail::Full},         // no coarser box
        {MeshPrimitive::Sphere, 0.3f, 0.1f, true, render::MeshDetail::Full},     // camera inside
        {MeshPrimitive::Sphere, 0.005f, 10.f, false, render::MeshDetail::Full},  // below a pixel
    };
    for (const Case& c : cases) {
        render::DrawItem item = Item(c.mesh, {0, 0, c.distance});
        item.world = glm::scale(item.world, glm::vec3(c.size));
        pass.items = {item};
        render::PassBatches b;
        render::BuildPassBatches(pass, b, detail);
        const std::string what = std::to_string(static_cast<int>(c.mesh)) + " of " +
                                 std::to_string(c.size) + " m at " + std::to_string(c.distance);
        ASSERT_EQ(b.batches.size(), c.drawn ? 1u : 0u) << what;
        if (c.drawn) {
            EXPECT_EQ(b.batches[0].detail, c.expected) << what;
        }
        // Without the view's figures everything is drawn in full.
        render::BuildPassBatches(pass, b);
        ASSERT_EQ(b.batches.size(), 1u) << what;
        EXPECT_EQ(b.batches[0].detail, render::MeshDetail::Full) << what;
    }
    // The same piece at two details makes two draws, each with its own mesh.
    pass.items = {Item(MeshPrimitive::Sphere, {0, 0, 1}), Item(MeshPrimitive::Sphere, {0, 0, 60})};
    render::PassBatches b;
    render::BuildPassBatches(pass, b, detail);
    ASSERT_EQ(b.batches.size(), 2u);
    EXPECT_NE(b.batches[0].detail, b.batches[1].detail);
}

// Behind a wall, the far room's pieces are left out; a long piece mostly behind it (the ground
// under the house seen past a doorstep) is drawn after the rest, where the depth test turns
// its hidden pixels away.
TEST(DrawBatching, LeavesOutWhatTheWallsHideAndDrawsTheMostlyHiddenLast) {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0, 1.5f, 0), glm::vec3(0, 1.5f, 1), glm::vec3(0, 1, 0));
    pass.projection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.05f, 100.f);
    auto box = [](glm::vec3 at, glm::vec3 size) {
        return render::DrawItem{.mesh = MeshPrimitive::Box,
                                .world = glm::scale(glm::translate(glm::mat4(1.f), at), size)};
    };
    pass.items = {box({0, 1.5f, 5}, {20, 3, 0.1f}),       // the wall ahead
                  box({0, 1.f, 8}, {1, 1, 1}),            // a cupboard behind it
                  box({3, 1.5f, 9}, {0.1f, 3, 10}),       // a room's side, its end before the wall
                  box({1, 1.f, 3}, {0.5f, 0.5f, 0.5f})};  // a stool before it
    pass.items.push_back(pass.items[1]);
    pass.items.back().mesh = MeshPrimitive::Sphere;  // a ball behind it
    render::PassBatches b;
    render::BuildPassBatches(pass, b, render::ViewDetail::For(pass, {1280.f, 720.f}));
    EXPECT_EQ(b.hidden, 2);
    ASSERT_EQ(b.instances.size(), 3u);
    ASSERT_EQ(b.batches.size(), 2u) << "the mostly hidden room side in a batch of its own";
    EXPECT_EQ(b.batches[1].instanceCount, 1u);
    EXPECT_EQ(b.instances[b.batches[1].firstInstance].world[3].x, 3.f);
    // Told not to, nothing is left out.
    pass.cullHidden = false;
    render::ViewDetail keep = render::ViewDetail::For(pass, {1280.f, 720.f});
    keep.cullHidden = false;
    render::BuildPassBatches(pass, b, keep);
    EXPECT_EQ(b.hidden, 0);
    EXPECT_EQ(b.instances.size(), 5u);
}

// A hand held so close that a wall stands nearer than it is still drawn, after the world and in
// batches of its own (the renderer gives those the near depth range), opaque and see-through.
TEST(DrawBatching, TheHandsInFrontAreNeverHiddenAndComeAfterTheWorld) {
    render::CameraPass pass;
    pass.view = glm::lookAtLH(glm::vec3(0, 1.5f, 0), glm::vec3(0, 1.5f, 1), glm::vec3(0, 1, 0));
    pass.projection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.05f, 100.f);
    auto box = [](glm::vec3 at, glm::vec3 size, bool inFront = false, float alpha = 1.f) {
        return render::DrawItem{.mesh = MeshPrimitive::Box,
                                .world = glm::scale(glm::translate(glm::mat4(1.f), at), size),
                                .color = {1, 1, 1, alpha},
                                .transparent = alpha < 1.f,
                                .inFront = inFront};
    };
    pass.items = {box({0.1f, 1.4f, 0.5f}, {0.1f, 0.05f, 0.15f}, true),  // a hand past the wall
                  box({0, 1.5f, 0.3f}, {20, 3, 0.1f}),                  // the wall at her nose
                  box({-0.1f, 1.4f, 0.5f}, {0.08f, 0.2f, 0.08f}, true, 0.5f),  // a bottle held
                  box({0, 1.5f, 0.2f}, {0.05f, 0.05f, 0.01f}, false, 0.5f)};   // glass before it
    render::PassBatches b;
    render::BuildPassBatches(pass, b, render::ViewDetail::For(pass, {1280.f, 720.f}));
    EXPECT_EQ(b.hidden, 0);
    ASSERT_EQ(b.batches.size(), 4u);
    const bool order[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.batches[i].inFront, order[i][0]) << i;
        EXPECT_EQ(b.batches[i].transparent, order[i][1]) << i;
    }
    // Without the mark, the wall hides the hand.
    pass.items[0].inFront = false;
    render::BuildPassBatches(pass, b, render::ViewDetail::For(pass, {1280.f, 720.f}));
    EXPECT_EQ(b.hidden, 1);
}

// The map looks straight down through an orthographic-like lens that is also mirrored; sizes
// must come out the same as without the mirror.
TEST(DrawBatching, ScreenSizeIgnoresAMirroredProjection) {
    render::CameraPass pass = WideCamera();
    const glm::mat4 world = glm::scale(glm::mat4(1.f), glm::vec3(2.f));
    const float plain =
        render::ScreenDiameter(render::ViewDetail::For(pass, {200.f, 200.f}),
                               pass.projection * pass.view, MeshPrimitive::Box, world);
    pass.projection = pass.projection * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1));
    const float mirrored =
        render::ScreenDiameter(render::ViewDetail::For(pass, {200.f, 200.f}),
                               pass.projection * pass.view, MeshPrimitive::Box, world);
    // 100 m across 200 pixels: the box's bounding sphere is 2 * sqrt(3) m across.
    EXPECT_NEAR(plain, 2.f * std::sqrt(3.f) * 2.f, 1e-3f);
    EXPECT_NEAR(mirrored, plain, 1e-4f);
}

TEST(ShadowCamera, CoversEveryCasterAndSkipsNonCasters) {
    render::CameraPass pass;
    pass.items = {Item(MeshPrimitive::Box, {-3, 0.5f, 2}),
                  Item(MeshPrimitive::Cylinder, {2, 1, -1})};
    render::DrawItem wall = Item(MeshPrimitive::Box, {50, 0, 0});
    wall.castsShadow = false;
    pass.items.push_back(wall);
    const render::ShadowCamera cam = render::FitShadowCamera({}, {}, &pass);
    ASSERT_TRUE(cam.valid);
    auto inside = [&](glm::vec3 p) {
        glm::vec4 c = cam.viewProjection * glm::vec4(p, 1.f);
        glm::vec3 ndc = glm::vec3(c) / c.w;
        return glm::all(glm::lessThanEqual(glm::abs(ndc), glm::vec3(1.f)));
    };
    for (glm::vec3 p :
         {glm::vec3(-3.5f, 0, 1.5f), glm::vec3(-2.5f, 1, 2.5f), glm::vec3(2.5f, 2, -0.5f),
          glm::vec3(1.5f, 0, -1.5f), glm::vec3(0, -0.01f, 0)}) {
        EXPECT_TRUE(inside(p)) << p.x << "," << p.y << "," << p.z;
    }
    EXPECT_FALSE(inside({50, 0, 0}));
    // Nothing casts: no shadow pass at all.
    render::CameraPass empty;
    empty.items.push_back(wall);
    EXPECT_FALSE(render::FitShadowCamera({}, {}, &empty).valid);
    EXPECT_FALSE(render::FitShadowCamera({}, {.enabled = false}, &pass).valid);
}

}  // namespace
