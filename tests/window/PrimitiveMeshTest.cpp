#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ShadowCamera.h"

namespace render = engine::render;
using render::MeshPrimitive;

namespace {

const MeshPrimitive kAll[] = {MeshPrimitive::Box,       MeshPrimitive::Sphere,
                              MeshPrimitive::Cylinder,  MeshPrimitive::Capsule,
                              MeshPrimitive::Quad,      MeshPrimitive::Plane,
                              MeshPrimitive::LowSphere, MeshPrimitive::LowCapsule};

using render::MeshDetail;
using MeshCase = std::tuple<MeshPrimitive, MeshDetail>;

// Every check holds at both details: the coarse cut only has fewer segments.
class PrimitiveMeshTest : public ::testing::TestWithParam<MeshCase> {
protected:
    MeshPrimitive Primitive() const { return std::get<0>(GetParam()); }
    render::MeshData Mesh() const {
        return render::MakePrimitiveMesh(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

// Back-face culling and lighting both depend on this: every triangle winds so that its
// geometric normal agrees with the vertex normals, and those point away from the centre.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardsAndMatchTheirNormals) {
    const render::MeshData mesh = Mesh();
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
        if (Primitive() != MeshPrimitive::Quad && Primitive() != MeshPrimitive::Plane) {
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.f;
            EXPECT_GT(glm::dot(n, centroid), 0.f) << "triangle " << i / 3 << " faces inwards";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The shadow fit and the game's scene sizes rely on the documented extents.
TEST_P(PrimitiveMeshTest, StaysInsideItsDocumentedExtents) {
    const render::MeshData mesh = Mesh();
    const glm::vec3 half = render::PrimitiveHalfExtents(Primitive());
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

INSTANTIATE_TEST_SUITE_P(AllPrimitives, PrimitiveMeshTest,
                         ::testing::Combine(::testing::ValuesIn(kAll),
                                            ::testing::Values(MeshDetail::Full, MeshDetail::Low)));

// The low detail is worth a second mesh only where it saves most of the triangles.
TEST(PrimitiveMesh, TheLowDetailOfRoundShapesSavesAThirdOfTheTriangles) {
    for (MeshPrimitive p :
         {MeshPrimitive::Sphere, MeshPrimitive::Cylinder, MeshPrimitive::Capsule,
          MeshPrimitive::Cone, MeshPrimitive::Cup, MeshPrimitive::Bowl, MeshPrimitive::Bottle,
          MeshPrimitive::Torus, MeshPrimitive::RoundedBox}) {
        const auto full = render::MakePrimitiveMesh(p, MeshDetail::Full).indices.size();
        const auto low = render::MakePrimitiveMesh(p, MeshDetail::Low).indices.size();
        EXPECT_LE(low * 10, full * 7) << "primitive " << static_cast<int>(p);
    }
}

const MeshPrimitive kShaped[] = {
    MeshPrimitive::RoundedBox, MeshPrimitive::Cone,  MeshPrimitive::Cup,  MeshPrimitive::Bowl,
    MeshPrimitive::Bottle,     MeshPrimitive::Torus, MeshPrimitive::Arrow};

class ShapedMeshTest : public ::testing::TestWithParam<MeshCase> {};

// Positions rounded to a fine grid, so coincident vertices of neighbouring bands are one point.
std::tuple<long, long, long> Key(glm::vec3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// The shaped meshes are not convex (a cup's inside, a ring's hole), so outward is checked as
// a closed surface with a positive volume: every edge is shared by exactly two triangles that
// run it in opposite directions, the enclosed volume is positive, and each triangle agrees
// with its vertex normals.
TEST_P(ShapedMeshTest, IsClosedFacesOutAndKeepsItsTextureCoordinatesInRange) {
    const auto [primitive, detail] = GetParam();
    const render::MeshData mesh = render::MakePrimitiveMesh(primitive, detail);
    ASSERT_GT(mesh.indices.size(), 0u);
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 p[3] = {mesh.vertices.at(mesh.indices[i]).position,
                                mesh.vertices.at(mesh.indices[i + 1]).position,
                                mesh.vertices.at(mesh.indices[i + 2]).position};
        const glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
        if (glm::length(n) < 1e-9f) continue;  // collapsed at an axis
        const glm::vec3 vertexNormal = mesh.vertices[mesh.indices[i]].normal +
                                       mesh.vertices[mesh.indices[i + 1]].normal +
                                       mesh.vertices[mesh.indices[i + 2]].normal;
        EXPECT_GT(glm::dot(n, vertexNormal), 0.f) << "triangle " << i / 3;
        volume += glm::dot(p[0], glm::cross(p[1], p[2])) / 6.0;
        for (int e = 0; e < 3; ++e) {
            const auto a = Key(p[e]), b = Key(p[(e + 1) % 3]);
            if (a == b) continue;
            edges[{a, b}] += 1;
        }
    }
    EXPECT_GT(volume, 0.01) << "faces point inwards";
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    EXPECT_EQ(open, 0) << "edges without exactly one opposite partner";
    const glm::vec3 half = render::PrimitiveHalfExtents(primitive);
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        EXPECT_TRUE(v.uv.x >= 0.f && v.uv.x <= 1.f && v.uv.y >= 0.f && v.uv.y <= 1.f);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(v.position), half + 1e-4f)));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedMeshTest,
                         ::testing::Combine(::testing::ValuesIn(kShaped),
                                            ::testing::Values(MeshDetail::Full, MeshDetail::Low)));

TEST(PrimitiveMesh, QuadFacesMinusZ) {
    const render::MeshData quad = render::MakePrimitiveMesh(MeshPrimitive::Quad);
    for (const auto& v : quad.vertices)
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}

}  // namespace
