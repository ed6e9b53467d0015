#pragma once
// Turns a camera pass into instanced draw batches: opaque items grouped by mesh, detail,
// texture and handedness (front to back inside a group), then transparent items back to front.
// Given the size of the viewport in pixels, round pieces that come out small on screen take
// the low-detail mesh, and pieces smaller than a pixel are left out. CPU only.
//
//   engine::render::PassBatches batches;
//   engine::render::BuildPassBatches(pass, batches, engine::render::ViewDetail::For(pass, size));
//   for (const auto& b : batches.batches) { /* one instanced draw each */ }

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/OcclusionBuffer.h"
#include "platform/render/PrimitiveMesh.h"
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
    MeshDetail detail = MeshDetail::Full;
    TextureId texture{};
    bool mirrored = false;     ///< world matrix flips handedness: front faces wind the other way
    bool transparent = false;  ///< blended, no depth writes
    bool inFront = false;      ///< drawn in the depth range in front of the world
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

/// The share of the depth range, at its near end, kept for the items drawn in front.
inline constexpr float kInFrontDepthShare = 0.02f;

/// Instances and batches of one pass (opaque batches first, the items in front last in each).
struct PassBatches {
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    OcclusionBuffer occlusion;  ///< the last pass's occluders, kept to reuse its memory
    int hidden = 0;             ///< pieces in the view volume left out behind occluders
};

/// How big things come out on screen, and which sizes get less detail. The sizes are the
/// diameters of the pieces' bounding spheres in pixels. With the viewport's size known, the big
/// boxes (walls, doors, cupboards) also hide what lies wholly behind them (OcclusionBuffer.h).
struct ViewDetail {
    float pixelsPerUnit = 0.f;  ///< pixels across one metre at a distance of one (0: all full)
    float lowDetailBelow = 48.f;
    float leaveOutBelow = 1.f;
    glm::vec2 viewportPixels{0.f};  ///< 0: nothing is hidden behind occluders
    bool cullHidden = true;
    float occluderAbove = 40.f;  ///< boxes at least this many pixels across hide others

    /// The figures for `pass` drawn into a viewport of `viewportPixels`.
    static ViewDetail For(const CameraPass& pass, glm::vec2 viewportPixels);
    /// For a shadow map of `texels` per side seen through `lightViewProjection`; nothing is
    /// left out (a thin caster still darkens the texels it crosses).
    static ViewDetail ForShadowMap(const glm::mat4& lightViewProjection, float texels);
};

/// The bounding sphere's diameter in pixels of `mesh` under `world`, seen through
/// `viewProjection` (infinite when the camera is inside the sphere).
float ScreenDiameter(const ViewDetail& detail, const glm::mat4& viewProjection, MeshPrimitive mesh,
                     const glm::mat4& world);

/// Batches the items of `pass` that its camera can see (bounding spheres against the view
/// volume of projection * view, and, given `detail`, against the occluders).
void BuildPassBatches(const CameraPass& pass, PassBatches& out, const ViewDetail& detail = {});

/// True when the primitive's bounding sphere under `world` touches the clip volume of
/// `viewProjection` (GL clip space).
bool IsInsideView(const glm::mat4& viewProjection, MeshPrimitive mesh, const glm::mat4& world);

/// Batches the opaque shadow casters of `pass` (no order needed).
void BuildShadowCasterBatches(const CameraPass& pass, PassBatches& out,
                              const glm::mat4& lightViewProjection = glm::mat4(1.f),
                              const ViewDetail& detail = {});

}  // namespace engine::render
