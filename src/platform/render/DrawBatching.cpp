#include "platform/render/DrawBatching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/render/ShadowCamera.h"

namespace engine::render {
namespace {

InstanceData MakeInstance(const DrawItem& item) {
    InstanceData d;
    for (int c = 0; c < 4; ++c)
        d.world[c] = item.world[c];
    glm::mat3 m(item.world);
    float det = glm::determinant(m);
    glm::mat3 n = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(m)) : m;
    for (int c = 0; c < 3; ++c)
        d.normal[c] = glm::vec4(n[c], 0.f);
    // Read by the vertex shader: unlit, the material's layer, the baked occlusion.
    d.normal[0].w = item.unlit ? 1.f : 0.f;
    d.normal[1].w = static_cast<float>(item.material);
    d.normal[2].w = item.occlusion;
    d.color = item.color;
    if (!item.transparent) d.color.a = 1.f;
    return d;
}

bool IsMirrored(const DrawItem& item) {
    return glm::determinant(glm::mat3(item.world)) < 0.f;
}

struct Keyed {
    std::uint64_t key;
    float depth;
    std::uint32_t index;
};

std::uint64_t GroupKey(const DrawItem& item) {
    return (static_cast<std::uint64_t>(item.mesh) << 40) |
           (static_cast<std::uint64_t>(IsMirrored(item)) << 32) | item.texture.value;
}

float ViewDepth(const glm::mat4& view, const DrawItem& item) {
    return (view * item.world[3]).z;  // left-handed: larger is farther
}

void Emit(const std::vector<DrawItem>& items, const std::vector<Keyed>& order, bool transparent,
          PassBatches& out) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DrawItem& item = items[order[i].index];
        bool extend = !out.batches.empty() && i > 0 && order[i - 1].key == order[i].key &&
                      out.batches.back().transparent == transparent;
        if (!extend) {
            DrawBatch b;
            b.mesh = item.mesh;
            b.texture = item.texture;
            b.mirrored = IsMirrored(item);
            b.transparent = transparent;
            b.firstInstance = static_cast<std::uint32_t>(out.instances.size());
            out.batches.push_back(b);
        }
        out.instances.push_back(MakeInstance(item));
        ++out.batches.back().instanceCount;
    }
}

// The six planes of the clip volume (Gribb and Hartmann), normalised so distances are metres.
std::array<glm::vec4, 6> ClipPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) {
        const float len = glm::length(glm::vec3(p));
        if (len > 0.f) p /= len;
    }
    return planes;
}

bool SphereInside(const std::array<glm::vec4, 6>& planes, glm::vec3 center, float radius) {
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    }
    return true;
}

float BoundingRadius(MeshPrimitive mesh, const glm::mat4& world) {
    const glm::vec3 half = PrimitiveHalfExtents(mesh);
    const glm::vec3 scaled{glm::length(glm::vec3(world[0])) * half.x,
                           glm::length(glm::vec3(world[1])) * half.y,
                           glm::length(glm::vec3(world[2])) * half.z};
    return glm::length(scaled);
}

}  // namespace

bool IsInsideView(const glm::mat4& viewProjection, MeshPrimitive mesh, const glm::mat4& world) {
    return SphereInside(ClipPlanes(viewProjection), glm::vec3(world[3]),
                        BoundingRadius(mesh, world));
}

void BuildPassBatches(const CameraPass& pass, PassBatches& out) {
    out.instances.clear();
    out.batches.clear();
    std::vector<Keyed> opaque, blended;
    const std::array<glm::vec4, 6> planes = ClipPlanes(pass.projection * pass.view);
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        const bool blends = item.transparent && item.color.a < 1.f;
        if (item.transparent && item.color.a <= 0.f) continue;
        if (!SphereInside(planes, glm::vec3(item.world[3]), BoundingRadius(item.mesh, item.world)))
            continue;
        Keyed k{GroupKey(item), ViewDepth(pass.view, item), i};
        (blends ? blended : opaque).push_back(k);
    }
    // Opaque: by group, near to far inside a group so the depth test rejects hidden pixels early.
    std::sort(opaque.begin(), opaque.end(), [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.depth < b.depth;
    });
    // Transparent: far to near; equal depths keep scene order.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Keyed& a, const Keyed& b) { return a.depth > b.depth; });
    Emit(pass.items, opaque, false, out);
    Emit(pass.items, blended, true, out);
}

void BuildShadowCasterBatches(const CameraPass& pass, PassBatches& out) {
    out.instances.clear();
    out.batches.clear();
    std::vector<Keyed> casters;
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (!CastsShadow(item)) continue;
        // Shadow maps ignore textures and handedness (no culling there).
        casters.push_back({static_cast<std::uint64_t>(item.mesh), 0.f, i});
    }
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& item = pass.items[casters[i].index];
        if (i == 0 || casters[i - 1].key != casters[i].key) {
            DrawBatch b;
            b.mesh = item.mesh;
            b.firstInstance = static_cast<std::uint32_t>(out.instances.size());
            out.batches.push_back(b);
        }
        out.instances.push_back(MakeInstance(item));
        ++out.batches.back().instanceCount;
    }
}

}  // namespace engine::render
