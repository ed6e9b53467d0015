#include "platform/render/DrawBatching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>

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
    MeshDetail detail;
};

std::uint64_t GroupKey(const DrawItem& item, MeshDetail detail) {
    return (static_cast<std::uint64_t>(item.mesh) << 40) |
           (static_cast<std::uint64_t>(detail) << 36) |
           (static_cast<std::uint64_t>(IsMirrored(item)) << 32) | item.texture.value |
           (static_cast<std::uint64_t>(item.inFront) << 49);
}

// Only round meshes have a coarser cut; the others keep one batch whatever their size.
bool HasLowDetail(MeshPrimitive mesh) {
    switch (mesh) {
        case MeshPrimitive::Box:
        case MeshPrimitive::Quad:
        case MeshPrimitive::Plane:
        case MeshPrimitive::Arrow:
        case MeshPrimitive::LowSphere:  // coarse already
        case MeshPrimitive::LowCapsule:
            return false;
        default:
            return true;
    }
}

// Pixels across one metre at distance one, from the rows of a projection (or of a whole
// orthographic view-projection) and the target's size.
float PixelsPerUnit(const glm::mat4& m, glm::vec2 pixels) {
    const glm::vec3 row0{m[0][0], m[1][0], m[2][0]};
    const glm::vec3 row1{m[0][1], m[1][1], m[2][1]};
    return 0.5f * std::max(glm::length(row0) * pixels.x, glm::length(row1) * pixels.y);
}

float ViewDepth(const glm::mat4& view, const DrawItem& item) {
    return (view * item.world[3]).z;  // left-handed: larger is farther
}

void Emit(const std::vector<DrawItem>& items, const std::vector<Keyed>& order, bool transparent,
          PassBatches& out) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DrawItem& item = items[order[i].index];
        bool extend = !out.batches.empty() && i > 0 && order[i - 1].key == order[i].key &&
                      out.batches.back().transparent == transparent &&
                      out.batches.back().inFront == item.inFront;
        if (!extend) {
            DrawBatch b;
            b.mesh = item.mesh;
            b.detail = order[i].detail;
            b.texture = item.texture;
            b.mirrored = IsMirrored(item);
            b.transparent = transparent;
            b.inFront = item.inFront;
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

// The unit box that holds the mesh under `world`; flat meshes get a sliver of thickness.
glm::mat4 BoundingBox(MeshPrimitive mesh, const glm::mat4& world) {
    return glm::scale(world, glm::max(2.f * PrimitiveHalfExtents(mesh), glm::vec3(1e-3f)));
}

float BoundingRadius(MeshPrimitive mesh, const glm::mat4& world) {
    const glm::vec3 half = PrimitiveHalfExtents(mesh);
    const glm::vec3 scaled{glm::length(glm::vec3(world[0])) * half.x,
                           glm::length(glm::vec3(world[1])) * half.y,
                           glm::length(glm::vec3(world[2])) * half.z};
    return glm::length(scaled);
}

MeshDetail DetailFor(const ViewDetail& detail, float diameter, MeshPrimitive mesh) {
    // A rounded box loses its soft edges altogether, so only once they are a pixel or so wide.
    const float below =
        mesh == MeshPrimitive::RoundedBox ? detail.lowDetailBelow / 3.f : detail.lowDetailBelow;
    return HasLowDetail(mesh) && diameter < below ? MeshDetail::Low : MeshDetail::Full;
}

}  // namespace

ViewDetail ViewDetail::For(const CameraPass& pass, glm::vec2 viewportPixels) {
    ViewDetail d;
    d.pixelsPerUnit = PixelsPerUnit(pass.projection, viewportPixels);
    d.viewportPixels = viewportPixels;
    return d;
}

ViewDetail ViewDetail::ForShadowMap(const glm::mat4& lightViewProjection, float texels) {
    ViewDetail d;
    d.pixelsPerUnit = PixelsPerUnit(lightViewProjection, glm::vec2(texels));
    d.leaveOutBelow = 0.f;
    return d;
}

float ScreenDiameter(const ViewDetail& detail, const glm::mat4& viewProjection, MeshPrimitive mesh,
                     const glm::mat4& world) {
    const float radius = BoundingRadius(mesh, world);
    // Clip w is the distance along the view axis (1 for an orthographic view, where the last
    // row has no direction).
    const glm::vec4 clip = viewProjection * world[3];
    const glm::vec3 along{viewProjection[0][3], viewProjection[1][3], viewProjection[2][3]};
    if (clip.w - radius * glm::length(along) <= 0.f) return std::numeric_limits<float>::infinity();
    return 2.f * radius * detail.pixelsPerUnit / clip.w;
}

bool IsInsideView(const glm::mat4& viewProjection, MeshPrimitive mesh, const glm::mat4& world) {
    return SphereInside(ClipPlanes(viewProjection), glm::vec3(world[3]),
                        BoundingRadius(mesh, world));
}

void BuildPassBatches(const CameraPass& pass, PassBatches& out, const ViewDetail& detail) {
    out.instances.clear();
    out.batches.clear();
    out.hidden = 0;
    std::vector<Keyed> opaque, blended;
    const glm::mat4 viewProjection = pass.projection * pass.view;
    const std::array<glm::vec4, 6> planes = ClipPlanes(viewProjection);
    struct InView {
        std::uint32_t index;
        float diameter;  // pixels on screen
        MeshDetail detail;
    };
    std::vector<InView> inView;
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (item.transparent && item.color.a <= 0.f) continue;
        if (!SphereInside(planes, glm::vec3(item.world[3]), BoundingRadius(item.mesh, item.world)))
            continue;
        MeshDetail cut = MeshDetail::Full;
        float diameter = std::numeric_limits<float>::infinity();
        if (detail.pixelsPerUnit > 0.f) {
            diameter = ScreenDiameter(detail, viewProjection, item.mesh, item.world);
            if (diameter < detail.leaveOutBelow) continue;
            cut = DetailFor(detail, diameter, item.mesh);
        }
        inView.push_back({i, diameter, cut});
    }
    const bool occlude = detail.cullHidden && detail.viewportPixels.x > 0.f &&
                         detail.viewportPixels.y > 0.f && detail.pixelsPerUnit > 0.f;
    if (occlude) {
        const glm::vec3 eye = glm::inverse(pass.view)[3];
        out.occlusion.Begin(viewProjection, eye, detail.viewportPixels);
        for (const InView& k : inView) {
            const DrawItem& item = pass.items[k.index];
            if (item.mesh == MeshPrimitive::Box && !item.transparent &&
                k.diameter >= detail.occluderAbove)
                out.occlusion.AddBox(item.world);
        }
    }
    for (const InView& k : inView) {
        const DrawItem& item = pass.items[k.index];
        // Big pieces are tested face by face on their bounding box (a floor's sphere would
        // reach the eye), small ones by the rectangle around their sphere.
        // What is drawn in front of the world is never behind its occluders.
        const bool tested = occlude && !item.inFront;
        bool mostlyHidden = false;
        if (tested && k.diameter >= detail.occluderAbove) {
            const float share = out.occlusion.HiddenShare(BoundingBox(item.mesh, item.world));
            if (share >= 1.f) {
                ++out.hidden;
                continue;
            }
            mostlyHidden = share >= 0.5f;
        } else if (tested && out.occlusion.IsHidden(glm::vec3(item.world[3]),
                                                    BoundingRadius(item.mesh, item.world))) {
            ++out.hidden;
            continue;
        }
        const bool blends = item.transparent && item.color.a < 1.f;
        std::uint64_t key = GroupKey(item, k.detail);
        // A big piece mostly behind others (the ground under the house) goes after the rest, so
        // the depth test turns most of its pixels away before they are shaded.
        if (mostlyHidden && !blends) key |= std::uint64_t{1} << 48;
        (blends ? blended : opaque).push_back({key, ViewDepth(pass.view, item), k.index, k.detail});
    }
    // Opaque: by group, near to far inside a group so the depth test rejects hidden pixels early.
    std::sort(opaque.begin(), opaque.end(), [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key < b.key : a.depth < b.depth;
    });
    // Transparent: far to near, those in front after the world's; equal depths keep scene order.
    std::stable_sort(blended.begin(), blended.end(), [&](const Keyed& a, const Keyed& b) {
        const bool frontA = pass.items[a.index].inFront, frontB = pass.items[b.index].inFront;
        return frontA != frontB ? frontB : a.depth > b.depth;
    });
    Emit(pass.items, opaque, false, out);
    Emit(pass.items, blended, true, out);
}

void BuildShadowCasterBatches(const CameraPass& pass, PassBatches& out,
                              const glm::mat4& lightViewProjection, const ViewDetail& detail) {
    out.instances.clear();
    out.batches.clear();
    std::vector<Keyed> casters;
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (!CastsShadow(item)) continue;
        MeshDetail cut = MeshDetail::Full;
        if (detail.pixelsPerUnit > 0.f)
            cut = DetailFor(detail,
                            ScreenDiameter(detail, lightViewProjection, item.mesh, item.world),
                            item.mesh);
        // Shadow maps ignore textures and handedness (no culling there).
        casters.push_back(
            {(static_cast<std::uint64_t>(item.mesh) << 8) | static_cast<std::uint64_t>(cut), 0.f, i,
             cut});
    }
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& item = pass.items[casters[i].index];
        if (i == 0 || casters[i - 1].key != casters[i].key) {
            DrawBatch b;
            b.mesh = item.mesh;
            b.detail = casters[i].detail;
            b.firstInstance = static_cast<std::uint32_t>(out.instances.size());
            out.batches.push_back(b);
        }
        out.instances.push_back(MakeInstance(item));
        ++out.batches.back().instanceCount;
    }
}

}  // namespace engine::render
