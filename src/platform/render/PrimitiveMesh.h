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

/// Builds the mesh of a primitive in the sizes RenderFrame.h lists.
MeshData MakePrimitiveMesh(MeshPrimitive primitive);

}  // namespace engine::render
