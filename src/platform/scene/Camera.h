#pragma once
// A camera: perspective view from its object, a viewport rectangle (normalised, origin at the
// lower left) and the conversions between screen pixels and the world. Screen points are pixels
// with the origin at the lower left of the screen, as touches are.

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< unit length
};

class Camera : public Component {
public:
    float fieldOfView = 60.f;  ///< vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200.f;
    float depth = 0.f;                  ///< the active camera of highest depth fills the screen
    Vec4 viewport{0.f, 0.f, 1.f, 1.f};  ///< x, y, width, height in 0..1 of the screen
    Color background{0.55f, 0.7f, 0.85f, 1.f};

    Mat4 ViewMatrix() const;
    /// The projection for the given aspect (width / height), or the override if one is set.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ProjectionMatrix() const;
    void SetProjectionOverride(const Mat4& m) { override_ = m; }
    bool HasProjectionOverride() const { return override_.has_value(); }

    /// Pixel rectangle of the viewport on the current screen.
    Vec4 PixelRect() const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// x, y in pixels and z the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Inverse of WorldToScreenPoint.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// Covers the whole screen (not a corner view such as the map).
    bool FillsScreen() const { return viewport.z >= 0.99f && viewport.w >= 0.99f; }

private:
    std::optional<Mat4> override_;
};

class Scene;
/// What the player sees through: the enabled, active full-screen camera of highest depth (a
/// chore's own camera while the player rig is frozen, else the player's eye); null if none.
Camera* MainCamera(const std::vector<const Scene*>& scenes);

}  // namespace engine
