#pragma once
// CPU geometry of the generated primitives, shared by the renderer and its tests.
//
//   auto box = engine::render::MakePrimitiveMesh(engine::render::MeshPrimitive::Box);
//
// Triangles wind so that cross(b - a, c - a) points out of the surface.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// One vertex: position (metres), unit normal, texture coordinate.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

/// An indexed triangle list.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// How finely round primitives are cut: Low has about half the segments around and fewer rings,
/// for pieces that cover a few dozen pixels (the map, the far end of a room); a low rounded box
/// is a plain box, for pieces smaller still. Boxes, quads, planes, arrows and the coarse sphere
/// and capsule are the same in both.
enum class MeshDetail : std::uint8_t { Full, Low };
inline constexpr int kMeshDetailCount = 2;

/// Builds the mesh of a primitive in the sizes RenderFrame.h lists.
MeshData MakePrimitiveMesh(MeshPrimitive primitive, MeshDetail detail = MeshDetail::Full);

}  // namespace engine::render
