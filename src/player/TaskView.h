#pragma once
// Whether a task's camera covers the whole view while the player's rig is live (level 6 keeps
// the rig walking under its egg camera): the player's own eye is then out of sight, and the
// controls that act through it (the movement stick, jump, the action button) hide.

#include <cstdint>

#include "platform/scene/Camera.h"
#include "platform/scene/SceneHost.h"

namespace game {

/// True when the full-screen camera on top is not `eye`. Looked up once per frame.
inline bool TaskCameraCoversView(const engine::SceneHost& host, const engine::Camera* eye,
                                 std::int64_t frame) {
    static std::int64_t cachedFrame = -1;
    static const engine::SceneHost* cachedHost = nullptr;
    static const engine::Camera* top = nullptr;
    if (frame != cachedFrame || &host != cachedHost) {
        cachedFrame = frame;
        cachedHost = &host;
        top = engine::MainCamera(host.Scenes());
    }
    return eye && top && top != eye;
}

}  // namespace game
