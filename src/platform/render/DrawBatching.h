#pragma once
// Turns a camera pass into instanced draw batches: opaque items grouped by mesh, texture and
// handedness (front to back inside a group), then transparent items back to front. CPU only.
//
//   engine::render::PassBatches batches;
//   engine::render::BuildPassBatches(pass, batches);
//   for (const auto& b : batches.batches) { /* one instanced draw each */ }

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// Per-instance data as the vertex shader reads it (8 x vec4).
struct InstanceData {
    glm::vec4 world[4];   ///< columns of the world matrix
    glm::vec4 normal[3];  ///< columns of the inverse-transpose of its 3x3 part; normal[0].w = unlit
    glm::vec4 color;      ///< sRGB + alpha
};

/// A run of instances drawn with one call.
struct DrawBatch {
    MeshPrimitive mesh = MeshPrimitive::Box;
    TextureId texture{};
    bool mirrored = false;     ///< world matrix flips handedness: front faces wind the other way
    bool transparent = false;  ///< blended, no depth writes
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

/// Instances and batches of one pass (opaque batches first).
struct PassBatches {
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
};

/// Batches the items of `pass` that its camera can see (bounding spheres against the view
/// volume of projection * view).
void BuildPassBatches(const CameraPass& pass, PassBatches& out);

/// True when the primitive's bounding sphere under `world` touches the clip volume of
/// `viewProjection` (GL clip space).
bool IsInsideView(const glm::mat4& viewProjection, MeshPrimitive mesh, const glm::mat4& world);

/// Batches the opaque shadow casters of `pass` (no order needed).
void BuildShadowCasterBatches(const CameraPass& pass, PassBatches& out);

}  // namespace engine::render
