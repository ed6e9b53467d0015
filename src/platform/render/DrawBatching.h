#pragma once
// Turns a camera pass into instanced draw batches: opaque items grouped by mesh, texture and
// handedness (front to back inside a group), then transparent items back to front. CPU only.
//
//   engine::render::PassBatches batches;
//   engine::render::BuildPassBatches(pass, batches);
//   for (const engine::render::DrawBatch& b : batches.batches) { /* one instanced draw each */ }

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// Per-instance data as the vertex shader reads it (8 x vec4).
struct InstanceData {
    glm::vec4 world[4];   ///< columns of the world matrix
    glm::vec4 normal[3];  ///< columns of the inverse-transpose of its 3x3 part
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

/// Batches every item of `pass` (viewed through `pass.view`).
void BuildPassBatches(const CameraPass& pass, PassBatches& out);

/// Batches the opaque shadow casters of `pass` (no order needed).
void BuildShadowCasterBatches(const CameraPass& pass, PassBatches& out);

}  // namespace engine::render
