/*
 * Fits a square orthographic view around the shadow casters, looking along the light. The casters'
 * world boxes, built from PrimitiveHalfExtents, are merged into one box whose enclosing sphere
 * sizes the view. Explicit settings with a positive radius skip that search. Callers must check
 * `valid` before using the matrix.
 */
#include "platform/render/ShadowCamera.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

glm::vec3 PrimitiveHalfExtents(MeshPrimitive mesh) {
    switch (mesh) {
        case MeshPrimitive::Box:
        case MeshPrimitive::Sphere:
        case MeshPrimitive::LowSphere:
            return {0.5f, 0.5f, 0.5f};
        case MeshPrimitive::Cylinder:
        case MeshPrimitive::Capsule:
        case MeshPrimitive::LowCapsule:
            return {0.5f, 1.f, 0.5f};
        case MeshPrimitive::Quad:
            return {0.5f, 0.5f, 0.f};
        case MeshPrimitive::Plane:
            return {5.f, 0.f, 5.f};
        case MeshPrimitive::Torus:
            return {0.5f, 0.15f, 0.5f};
        case MeshPrimitive::RoundedBox:
        case MeshPrimitive::Cone:
        case MeshPrimitive::Cup:
        case MeshPrimitive::Bowl:
        case MeshPrimitive::Bottle:
        case MeshPrimitive::Arrow:
            return {0.5f, 0.5f, 0.5f};
    }
    return {0.5f, 0.5f, 0.5f};
}

ShadowCamera FitShadowCamera(const DirectionalLight& light, const ShadowSettings& settings,
                             const CameraPass* pass) {
    ShadowCamera cam;
    // A direction of almost zero length can't be normalised, so it yields an invalid camera just
    // as disabled shadows do.
    if (!settings.enabled || glm::dot(light.direction, light.direction) < 1e-12f) return cam;
    glm::vec3 center = settings.center;
    float radius = settings.radius;
    if (radius <= 0.f) {
        if (!pass) return cam;
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        bool any = false;
        for (const DrawItem& item : pass->items) {
            if (!CastsShadow(item)) continue;
            glm::mat3 m(item.world);
            // Absolute matrix entries give a world box that holds the mesh at any rotation: a unit
            // box turned 45 degrees about y gets 0.707 * 0.5 + 0.707 * 0.5 = 0.707 in x and z.
            glm::mat3 absM(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
            glm::vec3 half = absM * PrimitiveHalfExtents(item.mesh);
            glm::vec3 c(item.world[3]);
            lo = glm::min(lo, c - half);
            hi = glm::max(hi, c + half);
            any = true;
        }
        if (!any) return cam;
        center = 0.5f * (lo + hi);
        // Half the diagonal covers the box from any light direction; the minimum of 0.1 keeps the
        // projection from collapsing.
        radius = std::max(0.5f * glm::length(hi - lo), 0.1f);
    }
    const glm::vec3 dir = glm::normalize(light.direction);
    // lookAtLH needs an up vector that isn't parallel to the view, so a nearly vertical light
    // takes z.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Back off past the casters; reach well behind them so the floor stays inside the depth range.
    const float backOff = radius + 1.f;
    glm::mat4 view = glm::lookAtLH(center - dir * backOff, center, up);
    glm::mat4 proj =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.05f, backOff + radius + 20.f);
    cam.viewProjection = proj * view;
    cam.valid = true;
    return cam;
}

}  // namespace engine::render
