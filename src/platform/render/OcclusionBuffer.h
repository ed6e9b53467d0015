#pragma once
// A coarse depth image of the big opaque boxes of one view (walls, doors, cupboards) and the
// test whether a piece lies wholly behind them, so the rooms behind a corridor's walls cost
// neither vertices nor pixels. It only ever errs towards drawing: a pixel of the image counts
// as covered when one face of a box covers all of it, and it keeps the farthest depth that face
// has over the pixel; a piece is hidden when every pixel its bounds touch is covered nearer
// than the piece's nearest point. CPU only.
//
//   engine::render::OcclusionBuffer occlusion;
//   occlusion.Begin(projection * view, eye, {1280.f, 720.f});
//   for (const glm::mat4& wall : walls) occlusion.AddBox(wall);
//   if (occlusion.IsHidden(center, radius)) { /* leave it out */ }

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

class OcclusionBuffer {
public:
    static constexpr int kWidth = 160;  ///< pixels across; the height follows the aspect

    /// Starts an empty image for a view with the camera at `eye` (world space).
    void Begin(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 viewportPixels);
    /// Adds the unit box (MeshPrimitive::Box) under `world` as an occluder.
    void AddBox(const glm::mat4& world);
    /// True when the sphere cannot show past the occluders added so far.
    bool IsHidden(glm::vec3 center, float radius) const;
    /// The share of the pixels of the unit box under `world` that lie behind the occluders,
    /// face by face: 1 when all of it is hidden (tighter than a sphere for long and flat pieces:
    /// the walls of other rooms), 0 when none is or the eye is inside it.
    float HiddenShare(const glm::mat4& world) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Pixels covered by some occluder (for tests and measurements).
    int CoveredPixels() const;

private:
    void AddFace(const std::array<glm::vec4, 4>& corners);

    glm::mat4 viewProjection_{1.f};
    glm::vec3 eye_{0.f};
    int width_ = 0;
    int height_ = 0;
    std::vector<float> depth_;  // normalised device depth per pixel; open pixels hold kOpen
};

}  // namespace engine::render
