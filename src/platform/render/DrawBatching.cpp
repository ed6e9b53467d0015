#include "platform/render/DrawBatching.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::render {
namespace {

InstanceData MakeInstance(const DrawItem& item) {
    InstanceData d;
    for (int c = 0; c < 4; ++c) d.world[c] = item.world[c];
    glm::mat3 m(item.world);
    float det = glm::determinant(m);
    glm::mat3 n = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(m)) : m;
    for (int c = 0; c < 3; ++c) d.normal[c] = glm::vec4(n[c], 0.f);
    d.color = item.color;
    return d;
}

bool IsMirrored(const DrawItem& item) { return glm::determinant(glm::mat3(item.world)) < 0.f; }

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

}  // namespace

void BuildPassBatches(const CameraPass& pass, PassBatches& out) {
    out.instances.clear();
    out.batches.clear();
    std::vector<Keyed> opaque, blended;
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (item.color.a <= 0.f) continue;
        Keyed k{GroupKey(item), ViewDepth(pass.view, item), i};
        (item.color.a < 1.f ? blended : opaque).push_back(k);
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
        if (!item.castsShadow || item.color.a < 0.5f) continue;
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
