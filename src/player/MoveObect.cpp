/*
 * Drags a physics body with one finger by setting its velocity rather than its position. Each
 * physics step first handles the touch, which may grab, pull or let go, and then passes the object
 * still held, if there is one, to the step that brings the task's things home. The grab lives in a
 * few fields kept between steps: touched means an object is held, dragging that the finger has
 * moved since, and weak references guard against the object or its body being destroyed meanwhile.
 */
#include "player/MoveObect.h"

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/time/GameTime.h"

namespace game {

using namespace engine;

void MoveObect::Describe(engine::TypeBuilder<MoveObect>& type) {
    type.Field("draggingTag", &MoveObect::draggingTag).Field("cam", &MoveObect::cam);
}

void MoveObect::SetDraggingProperties(Rigidbody& body) {
    body.SetUseGravity(false);
    body.SetDrag(20.f);
}

void MoveObect::SetFreeProperties(Rigidbody& body) {
    body.SetUseGravity(true);
    body.SetDrag(5.f);
}

// Clears the reference before the callback, so a second call reports nothing; an object destroyed
// while held gets no "release" either.
void MoveObect::Released() {
    GameObject* held = held_.Get();
    held_ = {};
    if (held && onDragEvent) onDragEvent(*held, "release");
}

void MoveObect::FixedUpdate() {
    Grab();
    // The task's things: this behaviour's object stands beside them in the task's group.
    if (GameObject* task = gameObject().parent()) {
        // toDrag keeps its value after a let-go, so touched decides whether it still counts as
        // held.
        const GameObject* held = touched ? toDrag : nullptr;
        homes_.Step(engine(), *task, draggingTag, cam, held, [](const GameObject& thing) {
            if (onDragEvent) onDragEvent(thing, "return");
        });
    }
}

void MoveObect::Grab() {
    const auto& touches = Input().touches();
    if (touches.size() != 1) {
        if (touched) Released();
        touched = false;
        dragging = false;
        // Runs in each step without exactly one touch, also when nothing is held; the weak
        // reference yields null once the body is gone.
        if (auto* body = static_cast<Rigidbody*>(toDragRigidbodyLife_.Get()))
            SetFreeProperties(*body);
        return;
    }
    const Touch& touch = touches.front();
    const Vec3 v3{touch.position.x, touch.position.y, 0.f};
    if (touch.phase == TouchPhase::Began && cam) {
        Ray ray = cam->ScreenPointToRay(Vec2(v3));
        auto hit = engine().Physics().Raycast(ray.origin, ray.direction,
                                              std::numeric_limits<float>::infinity());
        if (hit && hit->gameObject().tag == draggingTag) {
            toDrag = &hit->gameObject();
            previousPosition = toDrag->transform().position();
            toDragRigidbody = toDrag->GetComponent<Rigidbody>();
            toDragRigidbodyLife_ = WeakRef<Component>(toDragRigidbody);
            // Keeps the object's screen position, with its depth in z, and the finger's offset
            // from it. An object at x 400 touched at 410 gives an offset of 10, so a finger at 450
            // aims it at 440.
            dis = cam->WorldToScreenPoint(previousPosition);
            posX = v3.x - dis.x;
            posY = v3.y - dis.y;
            if (toDragRigidbody) SetDraggingProperties(*toDragRigidbody);
            // A new touch began while the last grab still held (or the same touch again in a
            // second physics step of the frame: the same grab, not a new one).
            if (held_.Get() != toDrag) {
                if (touched) Released();
                held_ = WeakRef<GameObject>(toDrag);
                if (onDragEvent) onDragEvent(*toDrag, "grab");
            }
            touched = true;
            engine().Sounds().PlayAt("pick_up", *toDrag, 0.6f);
        }
    }
    // Read after the grab above, so a grab made in this step already uses the new body.
    auto* body = static_cast<Rigidbody*>(toDragRigidbodyLife_.Get());
    if (touched && touch.phase == TouchPhase::Moved && cam && toDrag) {
        dragging = true;
        const Vec3 target = cam->ScreenToWorldPoint({v3.x - posX, v3.y - posY, dis.z});
        // With a physics step of 0.02 s, a distance of 1 gives a speed of 5. The speed is worked
        // out anew for each step in which the finger moves.
        if (body)
            body->SetVelocity((target - previousPosition) / (GameTime::kFixedDeltaTime * 10.f));
        previousPosition = toDrag->transform().position();
    }
    // A touch lifted without moving never set dragging, so its grab ends in the branch at the top
    // instead, once the touch is gone, and without the "put_down" sound.
    if (dragging && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
        Released();
        touched = false;
        dragging = false;
        previousPosition = Vec3(0.f);
        if (body) SetFreeProperties(*body);
        if (toDrag) engine().Sounds().PlayAt("put_down", *toDrag, 0.6f);
    }
}

}  // namespace game
