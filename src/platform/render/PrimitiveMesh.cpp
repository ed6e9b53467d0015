#include "platform/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

#include "platform/math/Elementary.h"
#include "platform/render/ShapeMeshes.h"

namespace engine::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint16_t AddVertex(MeshData& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.vertices.push_back({p, n, uv});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat rectangle centred at `center`, spanning `u` and `v` (half extents), facing u x v.
void AddFace(MeshData& mesh, glm::vec3 center, glm::vec3 u, glm::vec3 v) {
    glm::vec3 n = glm::normalize(glm::cross(u, v));
    auto a = AddVertex(mesh, center - u - v, n, {0.f, 0.f});
    auto b = AddVertex(mesh, center + u - v, n, {1.f, 0.f});
    auto c = AddVertex(mesh, center + u + v, n, {1.f, 1.f});
    auto d = AddVertex(mesh, center - u + v, n, {0.f, 1.f});
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

MeshData MakeBox() {
    MeshData mesh;
    const float h = 0.5f;
    // Faces by centre and two half-extent axes; the loop below turns any that face inwards.
    AddFace(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0});   // front (-z)
    AddFace(mesh, {0, 0, h}, {-h, 0, 0}, {0, h, 0});   // back (+z)
    AddFace(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0});    // right (+x)
    AddFace(mesh, {-h, 0, 0}, {0, 0, -h}, {0, h, 0});  // left (-x)
    AddFace(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h});    // top (+y)
    AddFace(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, -h});  // bottom (-y)
    // AddFace's cross(u, v) must point outwards: flip any face where it does not.
    for (std::size_t f = 0; f < 6; ++f) {
        const MeshVertex& v0 = mesh.vertices[f * 4];
        glm::vec3 outward = glm::sign(v0.position) * glm::abs(v0.normal);
        if (glm::dot(outward, v0.normal) < 0.f) {
            for (std::size_t i = 0; i < 4; ++i)
                mesh.vertices[f * 4 + i].normal *= -1.f;
            std::swap(mesh.indices[f * 6 + 1], mesh.indices[f * 6 + 2]);
            std::swap(mesh.indices[f * 6 + 4], mesh.indices[f * 6 + 5]);
        }
    }
    return mesh;
}

// A ring-by-ring surface of revolution about y: profile(t) gives (radius, y, normal radius,
// normal y) for t in 0..1 from bottom to top.
template <typename Profile>
void AddLathe(MeshData& mesh, int segments, int rings, float v0, float v1, Profile profile) {
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        glm::vec4 p = profile(t);
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = u * 2.f * kPi;
            glm::vec3 dir{math::Sin(a), 0.f, math::Cos(a)};
            glm::vec3 pos = dir * p.x + glm::vec3{0.f, p.y, 0.f};
            glm::vec3 n = glm::normalize(dir * p.z + glm::vec3{0.f, p.w, 0.f});
            AddVertex(mesh, pos, n, {u, v0 + (v1 - v0) * t});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint16_t>(base + r * row + s);
            auto b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(a + row);
            auto d = static_cast<std::uint16_t>(c + 1);
            // The angle grows from +z towards +x: cross(along the ring, up) points outwards.
            AddTriangle(mesh, a, b, c);
            AddTriangle(mesh, b, d, c);
        }
    }
}

void AddDisc(MeshData& mesh, int segments, float y, float radius, bool up) {
    glm::vec3 n{0.f, up ? 1.f : -1.f, 0.f};
    auto center = AddVertex(mesh, {0.f, y, 0.f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * kPi;
        glm::vec3 dir{math::Sin(a), 0.f, math::Cos(a)};
        AddVertex(mesh, dir * radius + glm::vec3{0.f, y, 0.f}, n,
                  {0.5f + 0.5f * dir.x, 0.5f + 0.5f * dir.z});
    }
    for (int s = 0; s < segments; ++s) {
        auto a = static_cast<std::uint16_t>(center + 1 + s);
        auto b = static_cast<std::uint16_t>(a + 1);
        if (up) {
            AddTriangle(mesh, center, a, b);
        } else {
            AddTriangle(mesh, center, b, a);
        }
    }
}

// Segments around the axis and rings along it; the low detail is for pieces a few dozen pixels
// across, where the finer bands would cost triangles nobody sees.
struct RoundSteps {
    int segments;
    int rings;
};

// Segment counts stay multiples of 4, so a vertex sits on each side axis and the meshes keep
// their documented extents at either detail.
RoundSteps SphereSteps(MeshDetail detail) {
    return detail == MeshDetail::Full ? RoundSteps{20, 10} : RoundSteps{12, 6};
}

RoundSteps CapsuleSteps(MeshDetail detail) {
    return detail == MeshDetail::Full ? RoundSteps{20, 5} : RoundSteps{12, 2};
}

int LatheSegments(int full, MeshDetail detail) {
    return detail == MeshDetail::Full ? full : (full / 2 + 3) / 4 * 4;
}

MeshData MakeSphere(int segments, int rings) {
    MeshData mesh;
    AddLathe(mesh, segments, rings, 0.f, 1.f, [](float t) {
        float phi = (t - 0.5f) * kPi;  // -90..90 degrees of latitude
        float c = math::Cos(phi), s = math::Sin(phi);
        return glm::vec4{0.5f * c, 0.5f * s, c, s};
    });
    return mesh;
}

MeshData MakeCylinder(MeshDetail detail) {
    MeshData mesh;
    const int segments = LatheSegments(20, detail);
    AddLathe(mesh, segments, 1, 0.f, 1.f, [](float t) {
        return glm::vec4{0.5f, -1.f + 2.f * t, 1.f, 0.f};
    });
    AddDisc(mesh, segments, 1.f, 0.5f, true);
    AddDisc(mesh, segments, -1.f, 0.5f, false);
    return mesh;
}

MeshData MakeCapsule(int segments, int capRings) {
    MeshData mesh;
    // Bottom hemisphere, the straight middle, top hemisphere: one continuous profile.
    AddLathe(mesh, segments, capRings, 0.f, 0.25f, [](float t) {
        float phi = (t - 1.f) * 0.5f * kPi;
        float c = math::Cos(phi), s = math::Sin(phi);
        return glm::vec4{0.5f * c, -0.5f + 0.5f * s, c, s};
    });
    AddLathe(mesh, segments, 1, 0.25f, 0.75f, [](float t) {
        return glm::vec4{0.5f, -0.5f + t, 1.f, 0.f};
    });
    AddLathe(mesh, segments, capRings, 0.75f, 1.f, [](float t) {
        float phi = t * 0.5f * kPi;
        float c = math::Cos(phi), s = math::Sin(phi);
        return glm::vec4{0.5f * c, 0.5f + 0.5f * s, c, s};
    });
    return mesh;
}

MeshData MakeQuad() {
    MeshData mesh;
    // Faces -z, towards a camera that looks along +z; u runs along +x, v along +y.
    auto a = AddVertex(mesh, {-0.5f, -0.5f, 0.f}, {0, 0, -1}, {0, 0});
    auto b = AddVertex(mesh, {0.5f, -0.5f, 0.f}, {0, 0, -1}, {1, 0});
    auto c = AddVertex(mesh, {0.5f, 0.5f, 0.f}, {0, 0, -1}, {1, 1});
    auto d = AddVertex(mesh, {-0.5f, 0.5f, 0.f}, {0, 0, -1}, {0, 1});
    // cross(c - a, b - a) = -z, the side the quad is seen from.
    AddTriangle(mesh, a, c, b);
    AddTriangle(mesh, a, d, c);
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    const int cells = 10;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
            AddVertex(mesh, {-5.f + 10.f * u, 0.f, -5.f + 10.f * v}, {0, 1, 0}, {u, v});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            auto a = static_cast<std::uint16_t>(z * (cells + 1) + x);
            auto b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(a + cells + 1);
            auto d = static_cast<std::uint16_t>(c + 1);
            // cross(c - a, b - a) = (0,0,1) x (1,0,0) = +y.
            AddTriangle(mesh, a, c, b);
            AddTriangle(mesh, b, c, d);
        }
    }
    return mesh;
}

// An open bowl: a rounded outside from a small foot up to the rim, and the same curve inside.
MeshData MakeBowl(MeshDetail detail) {
    std::vector<ProfilePoint> profile{{0.f, -0.5f}, {0.22f, -0.5f, true}};
    constexpr int kSteps = 3;
    auto curve = [](float t, float inset, float lift) {
        const float a = t * kPi * 0.5f;
        return ProfilePoint{0.22f + (0.28f - inset) * std::sin(a),
                            -0.5f + lift + (1.f - lift) * (1.f - std::cos(a))};
    };
    for (int i = 1; i <= kSteps; ++i)
        profile.push_back(curve(static_cast<float>(i) / kSteps, 0.f, 0.f));
    profile.back().sharp = true;
    for (int i = kSteps; i >= 1; --i) {
        ProfilePoint p = curve(static_cast<float>(i) / kSteps, 0.06f, 0.12f);
        p.radius -= 0.04f * (1.f - static_cast<float>(i) / kSteps);
        p.sharp = i == kSteps;
        profile.push_back(p);
    }
    profile.push_back({0.f, -0.38f});
    return MakeLathe(LatheSegments(14, detail), profile);
}

}  // namespace

MeshData MakePrimitiveMesh(MeshPrimitive primitive, MeshDetail detail) {
    switch (primitive) {
        case MeshPrimitive::Box:
            return MakeBox();
        case MeshPrimitive::Sphere:
            return MakeSphere(SphereSteps(detail).segments, SphereSteps(detail).rings);
        case MeshPrimitive::Cylinder:
            return MakeCylinder(detail);
        case MeshPrimitive::Capsule:
            return MakeCapsule(CapsuleSteps(detail).segments, CapsuleSteps(detail).rings);
        case MeshPrimitive::Quad:
            return MakeQuad();
        case MeshPrimitive::Plane:
            return MakePlane();
        case MeshPrimitive::RoundedBox:
            // Its soft edges span a few pixels only when it is large: small, it is a box.
            return detail == MeshDetail::Full ? MakeRoundedBox(0.12f, 1) : MakeBox();
        case MeshPrimitive::Cone:
            return MakeLathe(LatheSegments(14, detail),
                             {{0.f, -0.5f}, {0.5f, -0.5f, true}, {0.3f, 0.5f, true}, {0.f, 0.5f}});
        case MeshPrimitive::Cup:
            return MakeLathe(LatheSegments(14, detail), {{0.f, -0.5f},
                                                         {0.42f, -0.5f, true},
                                                         {0.5f, 0.5f, true},
                                                         {0.43f, 0.5f, true},
                                                         {0.37f, -0.38f, true},
                                                         {0.f, -0.38f}});
        case MeshPrimitive::Bowl:
            return MakeBowl(detail);
        case MeshPrimitive::Bottle:
            return MakeLathe(LatheSegments(12, detail), {{0.f, -0.5f},
                                                         {0.5f, -0.5f, true},
                                                         {0.5f, 0.1f},
                                                         {0.44f, 0.2f},
                                                         {0.3f, 0.28f},
                                                         {0.2f, 0.33f},
                                                         {0.18f, 0.37f, true},
                                                         {0.18f, 0.5f, true},
                                                         {0.f, 0.5f}});
        case MeshPrimitive::Torus:
            return detail == MeshDetail::Full ? MakeTorus(0.35f, 0.15f, 12, 6)
                                              : MakeTorus(0.35f, 0.15f, 8, 4);
        case MeshPrimitive::Arrow:
            return MakeArrow();
        // Coarse ones for the many small parts of the family's figures.
        case MeshPrimitive::LowSphere:
            return MakeSphere(8, 6);
        case MeshPrimitive::LowCapsule:
            return MakeCapsule(8, 2);
    }
    return MakeBox();
}

}  // namespace engine::render
