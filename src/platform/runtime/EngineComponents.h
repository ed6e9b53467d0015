#pragma once
// Registers the engine's own component types (renderer, colliders, rigid body, animator, audio
// source, camera and the UI elements) under the names scene data uses.

namespace engine {

class TypeRegistry;

void RegisterEngineComponents(TypeRegistry& types);

}  // namespace engine
