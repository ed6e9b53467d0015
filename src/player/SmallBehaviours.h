#pragma once
// Small behaviours that scenes attach to objects: a spinning object, the mirrored map camera,
// the frame-rate setting and a mesh diagnostic.

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
class Camera;
}  // namespace engine

namespace game {

/// Spins its object about its own axes each frame (the oven plate while food warms).
class RotateObject : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RotateObject";
    static void Describe(engine::TypeBuilder<RotateObject>& type);
    int _rotationSpeed = 15;  ///< degrees per second
    void Update() override;
};

/// Mirrors the map camera's image left to right, once, when the scene starts.
class Minimap : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Minimap";
    static void Describe(engine::TypeBuilder<Minimap>& type);
    engine::Camera* mapCam = nullptr;
    void Start() override;
};

/// Asks the runtime for 30 frames per second (process-wide).
class TargetFPS : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TargetFPS";
    void Start() override;
};

/// Logs whether the mesh of its object can be read by the game's code.
class MestReadable : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MestReadable";
    void Start() override;
};

}  // namespace game
