/*
 * Generates indexed triangle meshes with normals and texture coordinates: surfaces of revolution,
 * a rounded box, a torus and an arrow. Each builder appends its vertices through Add and joins
 * them by the indices that follow from that order, so the loops that emit vertices and those that
 * emit triangles must change together. Apart from the lathe, which winds its triangles by
 * construction, the builders leave the winding to AddFacing. Vertices are doubled wherever normals
 * or texture coordinates have to differ at one position.
 */
#include "platform/render/ShapeMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/math/Elementary.h"

namespace engine::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Returns the new vertex's index. Indices are 16 bits wide, so a mesh can address at most 65536
// vertices; a finer tessellation would wrap round to earlier ones.
std::uint16_t Add(MeshData& mesh, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    mesh.vertices.push_back({p, n, glm::clamp(uv, glm::vec2(0.f), glm::vec2(1.f))});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

// A triangle wound so that it faces along `facing`.
void AddFacing(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c,
               glm::vec3 facing) {
    const glm::vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
                    pc = mesh.vertices[c].position;
    // A negative dot product means the triangle faces away, and swapping two corners turns it
    // round. `facing` needs only the right general direction, not unit length.
    if (glm::dot(glm::cross(pb - pa, pc - pa), facing) < 0.f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Outward normal in the (radius, y) plane of a profile segment running from p to q.
glm::vec2 SegmentNormal(const ProfilePoint& p, const ProfilePoint& q) {
    // Turning the segment a quarter to the right gives the outside: a wall going up, d = (0, 1),
    // gets (1, 0), away from the axis, and one coming down gets (-1, 0), towards it. Two equal
    // points have no direction and fall back to (1, 0) instead of dividing by zero.
    const glm::vec2 d{q.radius - p.radius, q.y - p.y};
    const float len = glm::length(d);
    return len > 0.f ? glm::vec2(d.y, -d.x) / len : glm::vec2(1.f, 0.f);
}

}  // namespace

MeshData MakeLathe(int segments, const std::vector<ProfilePoint>& profile) {
    MeshData mesh;
    const std::size_t count = profile.size();
    // Fewer than two points make no band and fewer than three segments enclose no volume, so the
    // mesh stays empty.
    if (count < 2 || segments < 3) return mesh;
    std::vector<float> along(count, 0.f);  // profile length up to each point, for v
    for (std::size_t i = 1; i < count; ++i) {
        along[i] = along[i - 1] + glm::length(glm::vec2(profile[i].radius - profile[i - 1].radius,
                                                        profile[i].y - profile[i - 1].y));
    }
    // The lower bound avoids a division by zero when all the profile points coincide.
    const float total = std::max(along.back(), 1e-6f);
    // Each segment is a band of its own; a smooth point shares the mean normal of its two
    // segments, so the bands meet without a crease.
    auto segmentNormal = [&](std::size_t seg) {
        return SegmentNormal(profile[seg], profile[seg + 1]);
    };
    auto normalAt = [&](std::size_t point, std::size_t seg) {
        const glm::vec2 own = segmentNormal(seg);
        if (profile[point].sharp || point == 0 || point + 1 == count) return own;
        // An interior point touches segments point - 1 and point. Seen from the segment it starts
        // (point == seg), the other one is seg - 1; seen from the segment it ends, the other one
        // has the index `point`. The first and last points returned above, so both segments exist
        // here.
        const glm::vec2 n = own + segmentNormal(point == seg ? seg - 1 : point);
        // Normals of a profile that doubles back on itself cancel out, and normalising their sum
        // would fail.
        return glm::length(n) > 1e-6f ? glm::normalize(n) : own;
    };
    for (std::size_t seg = 0; seg + 1 < count; ++seg) {
        // Each band adds two rings of segments + 1 vertices: 24 segments and a profile of 5 points
        // give 4 * 2 * 25 = 200 vertices.
        const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        for (std::size_t end = 0; end < 2; ++end) {
            const std::size_t point = seg + end;
            const ProfilePoint& p = profile[point];
            const glm::vec2 n = normalAt(point, seg);
            // The last column repeats the first position with u = 1; sharing the vertices would
            // squeeze the whole texture backwards into the final slice.
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(segments);
                const float a = u * 2.f * kPi;
                const glm::vec3 dir{math::Sin(a), 0.f, math::Cos(a)};
                Add(mesh, dir * p.radius + glm::vec3(0.f, p.y, 0.f),
                    glm::normalize(dir * n.x + glm::vec3(0.f, n.y, 0.f)),
                    {u, along[point] / total});
            }
        }
        // The band's second ring starts `row` vertices after its first, so c lies on the same
        // column as a, one profile point further on.
        const int row = segments + 1;
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint16_t>(base + s);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + row);
            const auto d = static_cast<std::uint16_t>(c + 1);
            // The angle grows from +z towards +x: cross(along the ring, along the profile)
            // points to the solid's outside.
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    }
    return mesh;
}

// Every face is a flat grid whose points are then pulled onto the rounded surface. `steps` must be
// at least 1, since the grid divides by it; 2 steps give 6 positions a side, hence 36 vertices a
// face and 216 in all.
MeshData MakeRoundedBox(float radius, int steps) {
    MeshData mesh;
    // A radius above zero keeps q - inner from vanishing below, and one under 0.5 leaves a flat
    // middle.
    const float r = std::clamp(radius, 0.01f, 0.49f);
    // Grid positions along each face: the flat middle plus `steps` bands into each rounded
    // edge, so shared edges of neighbouring faces land on the same points.
    std::vector<float> grid;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The cosine packs positions closer towards the edge: radius 0.1 with 2 steps gives -0.5,
        // -0.471 and -0.4.
        grid.push_back(-0.5f + r * (1.f - math::Cos(t * kPi * 0.5f)));
    }
    // Mirrored in reverse order, so the whole grid rises from -0.5 to 0.5.
    for (int i = steps; i >= 0; --i)
        grid.push_back(-grid[static_cast<std::size_t>(i)]);
    const int n = static_cast<int>(grid.size());
    const std::array<glm::vec3, 6> normals{glm::vec3{1, 0, 0}, glm::vec3{-1, 0, 0},
                                           glm::vec3{0, 1, 0}, glm::vec3{0, -1, 0},
                                           glm::vec3{0, 0, 1}, glm::vec3{0, 0, -1}};
    for (const glm::vec3& axis : normals) {
        // Two in-face axes for this face.
        const glm::vec3 u = std::abs(axis.x) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        const glm::vec3 v = glm::cross(axis, u);
        const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const glm::vec3 q = axis * 0.5f + u * grid[static_cast<std::size_t>(i)] +
                                    v * grid[static_cast<std::size_t>(j)];
                // `inner` is the nearest point of a core box shrunk by r, and the vertex lies r
                // away from it. In the flat middle that leaves q in place; on an edge, q = (0.5,
                // 0.5, 0) with r = 0.1 has inner (0.4, 0.4, 0) and moves to (0.471, 0.471, 0).
                // Neighbouring faces compute the same position and normal there, so no crease
                // shows.
                const glm::vec3 inner = glm::clamp(q, glm::vec3(-0.5f + r), glm::vec3(0.5f - r));
                const glm::vec3 out = glm::normalize(q - inner);
                Add(mesh, inner + out * r, out,
                    {grid[static_cast<std::size_t>(i)] + 0.5f,
                     grid[static_cast<std::size_t>(j)] + 0.5f});
            }
        }
        for (int j = 0; j + 1 < n; ++j) {
            for (int i = 0; i + 1 < n; ++i) {
                const auto a = static_cast<std::uint16_t>(base + j * n + i);
                const auto b = static_cast<std::uint16_t>(a + 1);
                const auto c = static_cast<std::uint16_t>(a + n);
                const auto d = static_cast<std::uint16_t>(c + 1);
                AddFacing(mesh, a, b, d, axis);
                AddFacing(mesh, a, d, c, axis);
            }
        }
    }
    return mesh;
}

// Sweeps a circle of `sides` steps round the y axis. Both loops run one step past the end to
// repeat the seam with u or v at 1. The outer radius is major + minor, so 0.35 and 0.15 match the
// half extents of 0.5 and 0.15 that PrimitiveHalfExtents gives a torus.
MeshData MakeTorus(float major, float minor, int segments, int sides) {
    MeshData mesh;
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const float a = u * 2.f * kPi;
        const glm::vec3 dir{math::Sin(a), 0.f, math::Cos(a)};
        for (int k = 0; k <= sides; ++k) {
            const float v = static_cast<float>(k) / static_cast<float>(sides);
            const float b = v * 2.f * kPi;
            // b = 0 points away from the axis, a quarter turn points up and a half turn points at
            // the axis.
            const glm::vec3 n = dir * math::Cos(b) + glm::vec3(0.f, math::Sin(b), 0.f);
            Add(mesh, dir * major + n * minor, n, {u, v});
        }
    }
    const int row = sides + 1;
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            const auto a = static_cast<std::uint16_t>(s * row + k);
            const auto b = static_cast<std::uint16_t>(a + row);
            const auto c = static_cast<std::uint16_t>(a + 1);
            const auto d = static_cast<std::uint16_t>(b + 1);
            // The sum of two opposite corners' normals points out of the tube at this quad, which
            // is all AddFacing needs.
            const glm::vec3 n = mesh.vertices[a].normal + mesh.vertices[d].normal;
            AddFacing(mesh, a, b, d, n);
            AddFacing(mesh, a, d, c, n);
        }
    }
    return mesh;
}

MeshData MakeArrow() {
    MeshData mesh;
    // The outline in xz, counter-clockwise seen from above: the shaft, then the head.
    constexpr float shaft = 0.18f, neck = 0.05f;
    const std::array<glm::vec2, 7> outline{glm::vec2{-shaft, -0.5f}, glm::vec2{shaft, -0.5f},
                                           glm::vec2{shaft, neck},   glm::vec2{0.5f, neck},
                                           glm::vec2{0.f, 0.5f},     glm::vec2{-0.5f, neck},
                                           glm::vec2{-shaft, neck}};
    // Maps x and z from -0.5..0.5 to 0..1.
    auto uv = [](glm::vec2 p) { return p + glm::vec2(0.5f); };
    for (float y : {0.5f, -0.5f}) {
        const glm::vec3 n{0.f, y > 0.f ? 1.f : -1.f, 0.f};
        std::array<std::uint16_t, 7> id{};
        for (std::size_t i = 0; i < outline.size(); ++i)
            id[i] = Add(mesh, {outline[i].x, y, outline[i].y}, n, uv(outline[i]));
        // The shaft, then the head as a fan from the tip over the neck's corners (no vertex
        // of one triangle lies on another's edge).
        AddFacing(mesh, id[0], id[1], id[2], n);
        AddFacing(mesh, id[0], id[2], id[6], n);
        // Corners 2 and 6 lie on the head's base line, so one big triangle 3-4-5 would meet the
        // shaft in the middle of its edge and could show cracks.
        AddFacing(mesh, id[2], id[3], id[4], n);
        AddFacing(mesh, id[2], id[4], id[6], n);
        AddFacing(mesh, id[6], id[4], id[5], n);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo closes the outline: the last edge runs from corner 6 back to corner 0.
        const glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const glm::vec2 d = glm::normalize(q - p);
        const glm::vec3 out{d.y, 0.f, -d.x};  // outward, as the outline runs counter-clockwise
        // Walls get four vertices of their own because their flat normals differ from those of the
        // caps and of the next wall.
        const auto a = Add(mesh, {p.x, -0.5f, p.y}, out, {0.f, 0.f});
        const auto b = Add(mesh, {q.x, -0.5f, q.y}, out, {1.f, 0.f});
        const auto c = Add(mesh, {q.x, 0.5f, q.y}, out, {1.f, 1.f});
        const auto e = Add(mesh, {p.x, 0.5f, p.y}, out, {0.f, 1.f});
        AddFacing(mesh, a, b, c, out);
        AddFacing(mesh, a, c, e, out);
    }
    return mesh;
}

}  // namespace engine::render
