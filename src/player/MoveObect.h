#pragma once
// One-finger dragging of loose objects: a touch that begins on an object with `draggingTag`
// grabs it; while the finger moves, the object is sent towards the finger (keeping its grab
// offset and depth) at a speed that covers the distance in ten physics steps; lifting the
// finger after moving lets it fall. A second finger ends the grab at once. The things of the
// task this drag belongs to (beside its camera) come back when they end up out of reach
// (PropHomes).

#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"
#include "player/PropHomes.h"

namespace engine {
template <class T>
class TypeBuilder;
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

class MoveObect : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MoveObect";
    static void Describe(engine::TypeBuilder<MoveObect>& type);
    std::string draggingTag;
    engine::Camera* cam = nullptr;
    engine::Vec3 dis{0.f};
    float posX = 0.f;
    float posY = 0.f;
    bool touched = false;
    bool dragging = false;
    engine::GameObject* toDrag = nullptr;
    engine::Rigidbody* toDragRigidbody = nullptr;
    engine::Vec3 previousPosition{0.f};

    /// Hears each grab ("grab"), let-go ("release") and homecoming ("return") of a draggable
    /// thing, whoever moves it (the trace's drag lines).
    static inline std::function<void(const engine::GameObject&, const char*)> onDragEvent;

    static void SetDraggingProperties(engine::Rigidbody& body);
    static void SetFreeProperties(engine::Rigidbody& body);

    void FixedUpdate() override;

private:
    void Grab();
    void Released();

    engine::WeakRef<engine::Component> toDragRigidbodyLife_;
    engine::WeakRef<engine::GameObject> held_;  // what this finger holds, for its let-go
    PropHomes homes_;  // the task's things, brought back when they come to rest out of reach
};

}  // namespace game
