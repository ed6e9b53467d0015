#include <gtest/gtest.h>

#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ShadowCamera.h"

namespace render = engine::render;
using render::MeshPrimitive;

namespace {

const MeshPrimitive kAll[] = {MeshPrimitive::Box,      MeshPrimitive::Sphere,
                              MeshPrimitive::Cylinder, MeshPrimitive::Capsule,
                              MeshPrimitive::Quad,     MeshPrimitive::Plane};

class PrimitiveMeshTest : public ::testing::TestWithParam<MeshPrimitive> {};

// Back-face culling and lighting both depend on this: every triangle winds so that its
// geometric normal agrees with the vertex normals, and those point away from the centre.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardsAndMatchTheirNormals) {
    const render::MeshData mesh = render::MakePrimitiveMesh(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int checked = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices.at(mesh.indices[i]);
        const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
        const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) < 1e-7f) continue;  // pole triangles of spheres collapse
        const glm::vec3 vertexNormal = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(n, vertexNormal), 0.f) << "triangle " << i / 3;
        if (GetParam() != MeshPrimitive::Quad && GetParam() != MeshPrimitive::Plane) {
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.f;
            EXPECT_GT(glm::dot(n, centroid), 0.f) << "triangle " << i / 3 << " faces inwards";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The shadow fit and the game's scene sizes rely on the documented extents.
TEST_P(PrimitiveMeshTest, StaysInsideItsDocumentedExtents) {
    const render::MeshData mesh = render::MakePrimitiveMesh(GetParam());
    const glm::vec3 half = render::PrimitiveHalfExtents(GetParam());
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        EXPECT_GE(v.uv.x, 0.f);
        EXPECT_LE(v.uv.x, 1.f);
        EXPECT_GE(v.uv.y, 0.f);
        EXPECT_LE(v.uv.y, 1.f);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(hi[k], half[k], 1e-3f) << "axis " << k;
        EXPECT_NEAR(lo[k], -half[k], 1e-3f) << "axis " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrimitives, PrimitiveMeshTest, ::testing::ValuesIn(kAll));

TEST(PrimitiveMesh, QuadFacesMinusZ) {
    const render::MeshData quad = render::MakePrimitiveMesh(MeshPrimitive::Quad);
    for (const auto& v : quad.vertices)
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}

}  // namespace
