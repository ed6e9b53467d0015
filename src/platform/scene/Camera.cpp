/*
 * Picks the camera that fills the screen and converts between world space and screen pixels. Both
 * directions go through PixelRect, ViewMatrix and ProjectionMatrix, so they agree on viewport,
 * clip planes and any override. Nothing is cached: every call works from the current transform,
 * fields and screen size.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"

namespace engine {

Camera* MainCamera(const std::vector<const Scene*>& scenes) {
    Camera* best = nullptr;
    for (const Scene* s : scenes) {
        for (Camera* c : s->ComponentsOf<Camera>()) {
            if (!c->enabled() || !c->gameObject().activeInHierarchy() || !c->FillsScreen())
                continue;
            // Strictly greater, so on a tie the camera met first stays: depths 0, 2, 2 give the
            // second.
            if (!best || c->depth > best->depth) best = c;
        }
    }
    return best;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled parent does not stretch the view.
    Mat4 world = glm::translate(Mat4(1.f), t.position()) * glm::toMat4(t.rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (override_) return *override_;
    return Perspective(glm::radians(fieldOfView), aspect > 0.f ? aspect : 1.f, nearClip, farClip);
}

Mat4 Camera::ProjectionMatrix() const {
    Vec4 r = PixelRect();
    return ProjectionMatrix(r.w > 0.f ? r.z / r.w : 1.f);
}

Vec4 Camera::PixelRect() const {
    // Without a host the screen counts as 1280 x 720: viewport (0.5, 0, 0.5, 1) becomes (640, 0,
    // 640, 720).
    Vec2 screen = HasHost() ? host().ScreenSize() : Vec2(1280.f, 720.f);
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
            viewport.w * screen.y};
}

Ray Camera::ScreenPointToRay(Vec2 p) const {
    Vec3 nearPoint = ScreenToWorldPoint({p.x, p.y, nearClip});
    Vec3 farPoint = ScreenToWorldPoint({p.x, p.y, nearClip + 1.f});
    Vec3 dir = farPoint - nearPoint;
    float len = glm::length(dir);
    return {nearPoint, len > 0.f ? dir / len : transform().forward()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec4 rect = PixelRect();
    Vec4 view = ViewMatrix() * Vec4(world, 1.f);
    Vec4 clip = ProjectionMatrix() * view;
    // Such a point has no projection; dividing by w would give infinities.
    if (clip.w == 0.f) return {0.f, 0.f, view.z};
    Vec3 ndc = Vec3(clip) / clip.w;
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.z, rect.y + (ndc.y * 0.5f + 0.5f) * rect.w,
            view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Vec4 rect = PixelRect();
    float nx = rect.z > 0.f ? ((s.x - rect.x) / rect.z) * 2.f - 1.f : 0.f;
    float ny = rect.w > 0.f ? ((s.y - rect.y) / rect.w) * 2.f - 1.f : 0.f;
    Mat4 invProj = glm::inverse(ProjectionMatrix());
    // A point on the ray through (nx, ny) in view space, scaled to the asked depth.
    Vec4 v = invProj * Vec4(nx, ny, 0.f, 1.f);
    Vec3 dir = Vec3(v) / v.w;
    if (dir.z == 0.f) dir.z = 1e-6f;
    // Stretches the ray until its z equals the asked depth: (0.1, 0, 0.5) at depth 2 is scaled by
    // 4 to (0.4, 0, 2).
    Vec3 viewPoint = dir * (s.z / dir.z);
    Mat4 world = glm::inverse(ViewMatrix());
    return Vec3(world * Vec4(viewPoint, 1.f));
}

}  // namespace engine
