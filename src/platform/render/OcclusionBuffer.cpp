#include "platform/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {
namespace {

constexpr float kOpen = std::numeric_limits<float>::max();

// Clip space points of a face, cut to the part GL keeps in front of the near plane (z >= -w).
int ClipToNearPlane(const std::array<glm::vec4, 4>& in, std::array<glm::vec4, 8>& out) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4& a = in[i];
        const glm::vec4& b = in[(i + 1) % 4];
        const float da = a.z + a.w, db = b.z + b.w;
        if (da >= 0.f) out[n++] = a;
        if ((da >= 0.f) != (db >= 0.f)) out[n++] = a + (b - a) * (da / (da - db));
    }
    return n;
}

// The corners of the unit box's six faces, each in order around the face.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                              {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
// Axis and side of each face: the -x face, +x, -y, +y, -z, +z.
constexpr int kFaceAxis[6] = {0, 0, 1, 1, 2, 2};
constexpr float kFaceSide[6] = {-1.f, 1.f, -1.f, 1.f, -1.f, 1.f};

glm::vec3 BoxCorner(int i) {
    return {(i & 4) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 1) ? 0.5f : -0.5f};
}

}  // namespace

void OcclusionBuffer::Begin(const glm::mat4& viewProjection, glm::vec3 eye,
                            glm::vec2 viewportPixels) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    width_ = kWidth;
    const float aspect = viewportPixels.x > 0.f ? viewportPixels.y / viewportPixels.x : 0.f;
    height_ = std::clamp(static_cast<int>(std::lround(kWidth * aspect)), 1, 4 * kWidth);
    depth_.assign(static_cast<std::size_t>(width_) * height_, kOpen);
}

void OcclusionBuffer::AddBox(const glm::mat4& world) {
    if (depth_.empty()) return;
    const glm::mat3 m(world);
    if (std::abs(glm::determinant(m)) < 1e-9f) return;
    // The eye in the box's own space tells which faces look at it.
    const glm::vec3 eye = glm::inverse(m) * (eye_ - glm::vec3(world[3]));
    std::array<glm::vec4, 8> clip;
    bool wholeBeyondNear = true;
    for (int i = 0; i < 8; ++i) {
        clip[i] = viewProjection_ * (world * glm::vec4(BoxCorner(i), 1.f));
        wholeBeyondNear = wholeBeyondNear && clip[i].z + clip[i].w > 0.f;
    }
    for (int f = 0; f < 6; ++f) {
        const bool facesEye = eye[kFaceAxis[f]] * kFaceSide[f] > 0.5f;
        // A far face hides what lies behind it only when nothing cuts the box open: where the
        // near plane slices it, the eye looks into it and through its far side.
        if (!facesEye && !wholeBeyondNear) continue;
        AddFace({clip[kFaces[f][0]], clip[kFaces[f][1]], clip[kFaces[f][2]], clip[kFaces[f][3]]});
    }
}

namespace {

// A face on the image: its edges as a x + b y + c >= 0 inside (w: how far a pixel's corner
// reaches past its centre), its depth as the plane z = dx x + dy y + z0, and the pixels its
// bounds touch.
struct ScreenFace {
    int n = 0;
    std::array<glm::vec4, 8> edges;
    float dx = 0.f, dy = 0.f, z0 = 0.f, reachZ = 0.f;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;

    float DepthAt(float x, float y) const { return dx * x + dy * y + z0; }
    // Every corner of the pixel centred at (x, y) lies inside: `slack` = 1; any part of it
    // may: `slack` = -1.
    bool Covers(float x, float y, float slack) const {
        for (int i = 0; i < n; ++i) {
            if (edges[i].x * x + edges[i].y * y + edges[i].z < slack * edges[i].w) return false;
        }
        return true;
    }
};

// Projects a face (clip space corners) to an image of width x height pixels, cut at the near
// plane. False when nothing of it is left in front or it is seen edge-on.
bool ProjectFace(const std::array<glm::vec4, 4>& corners, int width, int height, ScreenFace& face) {
    std::array<glm::vec4, 8> clipped;
    const int n = ClipToNearPlane(corners, clipped);
    if (n < 3) return false;
    // Depth in normalised device units is affine across the screen for a flat face, with a
    // perspective or an orthographic lens.
    std::array<glm::vec3, 8> p;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 ndc = glm::vec3(clipped[i]) / clipped[i].w;
        p[i] = {(ndc.x * 0.5f + 0.5f) * static_cast<float>(width),
                (ndc.y * 0.5f + 0.5f) * static_cast<float>(height), ndc.z};
    }
    float area = 0.f;
    int best = 1;
    float bestCross = 0.f;
    for (int i = 1; i + 1 < n; ++i) {
        const glm::vec2 a = glm::vec2(p[i]) - glm::vec2(p[0]);
        const glm::vec2 b = glm::vec2(p[i + 1]) - glm::vec2(p[0]);
        const float cross = a.x * b.y - a.y * b.x;
        area += cross;
        if (std::abs(cross) > std::abs(bestCross)) bestCross = cross, best = i;
    }
    if (std::abs(area) < 1e-3f || std::abs(bestCross) < 1e-4f) return false;
    // The depth plane through the widest triangle of the face.
    const glm::vec3 e1 = p[best] - p[0], e2 = p[best + 1] - p[0];
    face.dx = (e1.z * e2.y - e2.z * e1.y) / bestCross;
    face.dy = (e2.z * e1.x - e1.z * e2.x) / bestCross;
    face.z0 = p[0].z - face.dx * p[0].x - face.dy * p[0].y;
    face.reachZ = 0.5f * (std::abs(face.dx) + std::abs(face.dy));
    const float side = area > 0.f ? 1.f : -1.f;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    face.n = n;
    for (int i = 0; i < n; ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % n];
        const float ea = -(b.y - a.y) * side, eb = (b.x - a.x) * side;
        face.edges[i] = {ea, eb, -(ea * a.x + eb * a.y), 0.5f * (std::abs(ea) + std::abs(eb))};
        minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
    }
    face.x0 = std::max(0, static_cast<int>(std::floor(minX)));
    face.x1 = std::min(width - 1, static_cast<int>(std::floor(maxX)));
    face.y0 = std::max(0, static_cast<int>(std::floor(minY)));
    face.y1 = std::min(height - 1, static_cast<int>(std::floor(maxY)));
    return true;
}

}  // namespace

void OcclusionBuffer::AddFace(const std::array<glm::vec4, 4>& corners) {
    ScreenFace face;
    if (!ProjectFace(corners, width_, height_, face)) return;
    for (int y = face.y0; y <= face.y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        for (int x = face.x0; x <= face.x1; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            if (!face.Covers(cx, cy, 1.f)) continue;
            // The farthest the face gets inside this pixel.
            float& d = depth_[static_cast<std::size_t>(y) * width_ + x];
            d = std::min(d, face.DepthAt(cx, cy) + face.reachZ);
        }
    }
}

float OcclusionBuffer::HiddenShare(const glm::mat4& world) const {
    if (depth_.empty()) return 0.f;
    const glm::mat3 m(world);
    if (std::abs(glm::determinant(m)) < 1e-12f) return 0.f;
    const glm::vec3 eye = glm::inverse(m) * (eye_ - glm::vec3(world[3]));
    std::array<glm::vec4, 8> clip;
    for (int i = 0; i < 8; ++i)
        clip[i] = viewProjection_ * (world * glm::vec4(BoxCorner(i), 1.f));
    // A closed box shows only through the faces that look at the eye. From inside, none do:
    // GL draws none of it, but what is around the eye is not hidden by that.
    int touched = 0, hidden = 0;
    bool anyFace = false;
    for (int f = 0; f < 6; ++f) {
        if (eye[kFaceAxis[f]] * kFaceSide[f] <= 0.5f) continue;
        ScreenFace face;
        if (!ProjectFace(
                {clip[kFaces[f][0]], clip[kFaces[f][1]], clip[kFaces[f][2]], clip[kFaces[f][3]]},
                width_, height_, face))
            continue;
        anyFace = true;
        for (int y = face.y0; y <= face.y1; ++y) {
            const float cy = static_cast<float>(y) + 0.5f;
            const float* row = depth_.data() + static_cast<std::size_t>(y) * width_;
            for (int x = face.x0; x <= face.x1; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                if (!face.Covers(cx, cy, -1.f)) continue;
                ++touched;
                // Behind what is there even at the nearest the face comes inside this pixel.
                hidden += row[x] < face.DepthAt(cx, cy) - face.reachZ;
            }
        }
    }
    if (!anyFace) return 0.f;
    return touched == 0 ? 1.f : static_cast<float>(hidden) / static_cast<float>(touched);
}

bool OcclusionBuffer::IsHidden(glm::vec3 center, float radius) const {
    if (depth_.empty()) return false;
    float minX = kOpen, maxX = -kOpen, minY = kOpen, maxY = -kOpen, nearest = kOpen;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 c = viewProjection_ * glm::vec4(center + 2.f * radius * BoxCorner(i), 1.f);
        if (c.z + c.w <= 0.f) return false;  // reaches the near plane
        const glm::vec3 ndc = glm::vec3(c) / c.w;
        const float x = (ndc.x * 0.5f + 0.5f) * static_cast<float>(width_);
        const float y = (ndc.y * 0.5f + 0.5f) * static_cast<float>(height_);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        nearest = std::min(nearest, ndc.z);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(maxY)));
    if (x0 > x1 || y0 > y1) return false;  // off the image: the view volume decides
    for (int y = y0; y <= y1; ++y) {
        const float* row = depth_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = x0; x <= x1; ++x) {
            if (row[x] >= nearest) return false;
        }
    }
    return true;
}

int OcclusionBuffer::CoveredPixels() const {
    return static_cast<int>(
        std::count_if(depth_.begin(), depth_.end(), [](float d) { return d != kOpen; }));
}

}  // namespace engine::render
