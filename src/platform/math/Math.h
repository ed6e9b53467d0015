#pragma once
// Vector and rotation types of the whole game (glm). The coordinate frame is left-handed:
// x right, y up, z forward; a positive turn about y swings +z towards +x. Angles in scene data
// are Euler degrees applied z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // RGBA, each 0..1

inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

/// Rotation from Euler angles in degrees (applied about z, then x, then y).
Quat EulerDegrees(Vec3 degrees);
/// Euler angles in degrees (0..360) of a rotation; the inverse of EulerDegrees.
Vec3 ToEulerDegrees(Quat q);
/// Rotation of `degrees` about `axis` (need not be normalised).
Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation that turns kForward to look along `forward` with `up` as near up as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The left-handed perspective projection with depth -1..1 (as glm::perspective), its tangent
/// computed by the game's own functions.
Mat4 Perspective(float fovYRadians, float aspect, float nearClip, float farClip);
/// Angle between two vectors in degrees.
float AngleDegrees(Vec3 a, Vec3 b);
/// True when every component is finite.
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

}  // namespace engine
