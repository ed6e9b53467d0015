/*
 * Carries out scenario steps on a running engine. Apply picks the action by the step's type: some
 * act at once, while a tap, drag or rub queues the touch that puts the finger down and leaves a
 * closure in gestures_ for the rest. BeforeFrame calls each closure once a frame and drops it when
 * it has lifted its finger, so without that call fingers stay down. Each gesture takes a new
 * finger number from nextFinger_, which keeps overlapping gestures apart. Teleport and Aim go
 * round the input and set the player's transforms directly.
 */
#include "app/run/ScriptDriver.h"

#include <cmath>
#include <memory>

#include "platform/math/Elementary.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

// The collider's centre is in the object's own space; w = 1 makes the matrix apply its translation
// too. A centre of (0, 1, 0) on an unturned, unscaled object at (5, 0, 0) gives (5, 1, 0).
Vec3 ObjectCenter(const GameObject& object) {
    if (const Collider* c = object.GetComponent<Collider>()) {
        return Vec3(object.transform().WorldMatrix() * Vec4(c->center, 1.f));
    }
    return object.transform().position();
}

namespace {

// The first controller found in the engine's scene order, or null; Teleport and Aim turn null into
// an error.
RigidbodyFirstPersonController* Player(const Engine& engine) {
    for (const Scene* s : engine.Scenes()) {
        if (auto* p = s->FindComponent<RigidbodyFirstPersonController>()) return p;
    }
    return nullptr;
}

}  // namespace

// When several scenes hold the name, the first scene in the engine's order wins.
GameObject* ScriptDriver::FindObject(const std::string& name) const {
    for (const Scene* s : engine_.Scenes()) {
        if (GameObject* o = s->FindByName(name)) return o;
    }
    return nullptr;
}

Camera* ScriptDriver::ViewCamera() const {
    return MainCamera(engine_.Scenes());
}

std::string ScriptDriver::Apply(const ScriptStep& step) {
    return std::visit(
        [&](const auto& a) -> std::string {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, ScriptAxis>) {
                engine_.Input().SetAxis("script", a.axis, a.value);
            } else if constexpr (std::is_same_v<A, ScriptButton>) {
                engine_.Input().PressButton(a.button);
            } else if constexpr (std::is_same_v<A, ScriptTap>) {
                return Tap(a.object);
            } else if constexpr (std::is_same_v<A, ScriptTouch>) {
                // These keep the finger ids written in the script, unlike gestures, which number
                // their own.
                for (const TouchEvent& e : a.touches)
                    engine_.Input().QueueTouch(e);
            } else if constexpr (std::is_same_v<A, ScriptDrag>) {
                return Drag(a);
            } else if constexpr (std::is_same_v<A, ScriptRub>) {
                return Rub(a);
            } else if constexpr (std::is_same_v<A, ScriptTeleport>) {
                return Teleport(a.object);
            } else if constexpr (std::is_same_v<A, ScriptAim>) {
                return Aim(a.object);
            } else if constexpr (std::is_same_v<A, ScriptAutoplay>) {
                // With no handler set the step does nothing and still counts as applied.
                if (onAutoplay) onAutoplay(a.on);
            } else if constexpr (std::is_same_v<A, ScriptScene>) {
                // Scene, pref and size steps at t 0 of a script file are taken out by
                // GameSession::Start, so those that reach here from a file come later in the run.
                return engine_.LoadScene(a.name);
            } else if constexpr (std::is_same_v<A, ScriptPref>) {
                if (const int* i = std::get_if<int>(&a.value))
                    engine_.Prefs().SetInt(a.key, *i);
                else
                    engine_.Prefs().SetFloat(a.key, std::get<float>(a.value));
            } else if constexpr (std::is_same_v<A, ScriptSize>) {
                engine_.SetScreenSize({static_cast<float>(a.width), static_cast<float>(a.height)});
            }
            return {};
        },
        step.action);
}

void ScriptDriver::BeforeFrame() {
    // A gesture must not start another one from inside its closure: growing gestures_ would
    // invalidate this walk over it.
    std::erase_if(gestures_, [](auto& g) { return !g(); });
}

std::optional<Vec2> ScriptDriver::AdButtonCenter(const std::string& name) const {
    const AdOverlay* up = engine_.Ads().Overlay();
    // No ad and a name that is not an ad button give the same answer, and Tap then looks among the
    // UI elements.
    if (!up || (name != kAdCloseButton && name != kAdSkipButton)) return std::nullopt;
    const Vec2 screen = engine_.ScreenSize();
    const AdOverlayLayout layout = LayoutAdOverlay(screen.x, screen.y);
    const AdRect& r = name == kAdCloseButton ? layout.close : layout.skip;
    return Vec2(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
}

std::string ScriptDriver::Tap(const std::string& name) {
    // While an ad is up, its button wins over a UI element of the same name.
    if (std::optional<Vec2> ad = AdButtonCenter(name)) return TapAt(*ad);
    RectTransform* target = nullptr;
    for (const Scene* s : engine_.Scenes()) {
        for (RectTransform* rt : s->FindComponents<RectTransform>()) {
            // A hidden element with the right name is passed over and the search goes on.
            if (rt->gameObject().name == name && rt->gameObject().activeInHierarchy()) {
                target = rt;
                break;
            }
        }
        // The break above leaves only the inner loop; without this one a later scene's match would
        // replace the first.
        if (target) break;
    }
    if (!target) return "tap: no UI element named \"" + name + "\" is shown";
    return TapAt(target->Rect().Center());
}

std::string ScriptDriver::TapAt(Vec2 at) {
    const int finger = nextFinger_++;
    engine_.Input().QueueTouch({finger, TouchPhase::Began, at});
    // The finger lifts in the next frame, over the same point: a real press and release.
    gestures_.push_back([this, finger, at, first = true]() mutable {
        // GameSession::Frame applies steps before it calls BeforeFrame, so the first call falls in
        // the frame that put the finger down. It only lets that frame pass; otherwise press and
        // release would be queued together.
        if (first) {
            first = false;
            return true;
        }
        engine_.Input().QueueTouch({finger, TouchPhase::Ended, at});
        return false;
    });
    return {};
}

std::string ScriptDriver::Drag(const ScriptDrag& drag) {
    GameObject* from = FindObject(drag.from);
    GameObject* to = FindObject(drag.to);
    // If both are missing, the message names `from`.
    if (!from || !to) return "drag: no object named \"" + (from ? drag.to : drag.from) + "\"";
    Camera* cam = ViewCamera();
    if (!cam) return "drag: the scene has no camera to touch through";
    // The drag outlives this call by many frames and the object may be destroyed meanwhile, so the
    // closure holds a weak reference and answers nullopt once it is gone.
    WeakRef<GameObject> target(to);
    DragTo(
        *from, *cam,
        [target]() -> std::optional<Vec3> {
            if (GameObject* t = target.Get()) return ObjectCenter(*t);
            return std::nullopt;
        },
        drag.seconds);
    return {};
}

void ScriptDriver::DragTo(GameObject& from, Camera& cam,
                          std::function<std::optional<Vec3>()> target, float seconds) {
    // The start point is read once; `from` is not used after this call.
    const Vec3 a = cam.WorldToScreenPoint(ObjectCenter(from));
    const int finger = nextFinger_++;
    engine_.Input().QueueTouch({finger, TouchPhase::Began, Vec2(a)});
    // Counted at 30 frames a second, so 1 second gives 30 frames. At least 2 keeps the division
    // below away from zero.
    const int frames = std::max(2, static_cast<int>(std::lround(seconds * 30.f)));
    // Like a finger, it rests a moment over the target (still moving by a hair) before lifting,
    // so that what it carries catches up.
    constexpr int kHoldFrames = 15;
    WeakRef<Camera> camRef(&cam);
    // The finger goes down in this frame and starts moving in the next, as a real one does.
    gestures_.push_back(
        [this, finger, camRef, a, target, frames, k = -1, last = Vec2(a)]() mutable {
            if (++k == 0) return true;
            Camera* c = camRef.Get();
            // If the target or camera is gone, `last` stays where it was; the frame count still
            // runs on, so the finger is lifted in the end.
            if (auto t = target(); t && c) {
                Vec3 b = c->WorldToScreenPoint(*t);
                // With 30 frames, k = 15 is halfway. From k = 30 the weight stays at 1 and the
                // finger follows the target itself.
                float w = std::min(1.f, static_cast<float>(k) / static_cast<float>(frames));
                last = glm::mix(Vec2(a), Vec2(b), w);
            }
            // With 30 frames the finger moves for k from 1 to 45 and lifts at 46.
            if (k <= frames + kHoldFrames) {
                engine_.Input().QueueTouch({finger, TouchPhase::Moved, last});
                return true;
            }
            engine_.Input().QueueTouch({finger, TouchPhase::Ended, last});
            return false;
        });
}

std::string ScriptDriver::Rub(const ScriptRub& rub) {
    GameObject* object = FindObject(rub.object);
    if (!object) return "rub: no object named \"" + rub.object + "\"";
    Camera* cam = ViewCamera();
    if (!cam) return "rub: the scene has no camera to touch through";
    RubAcross(*object, *cam, rub.seconds);
    return {};
}

void ScriptDriver::RubAcross(GameObject& object, Camera& cam, float seconds) {
    // The object's screen rectangle, from the corners of its collider (or its unit box).
    Vec3 half(0.5f), center(0.f);
    // Only a box collider gives a size; for any other object the unit box is scaled by its matrix.
    if (const auto* box = object.GetComponent<BoxCollider>()) {
        half = box->size * 0.5f;
        center = box->center;
    }
    const Mat4& m = object.transform().WorldMatrix();
    // Starts inside out, so that the first corner sets both ends.
    Vec2 lo(1e9f), hi(-1e9f);
    // The three bits of `i` pick the sign on x, y and z: 5 is binary 101 and gives +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        Vec3 corner = center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                    i & 4 ? half.z : -half.z);
        Vec3 s = cam.WorldToScreenPoint(Vec3(m * Vec4(corner, 1.f)));
        lo = glm::min(lo, Vec2(s));
        hi = glm::max(hi, Vec2(s));
    }
    const Vec4 screen = cam.PixelRect();
    // Keeps the strokes on the visible part of the object, 2 pixels inside the camera's rectangle.
    lo = glm::max(lo, Vec2(screen.x, screen.y) + 2.f);
    hi = glm::min(hi, Vec2(screen.x + screen.z, screen.y + screen.w) - 2.f);
    // Inset a little so the strokes stay on the surface.
    const Vec2 inset = (hi - lo) * 0.08f;
    lo += inset;
    hi -= inset;
    const int finger = nextFinger_++;
    const int frames = std::max(4, static_cast<int>(std::lround(seconds * 30.f)));
    // Back and forth across while stepping down and up the surface, like a hand with a cloth:
    // eighteen passes per sweep, a sweep every two seconds.
    const float sweeps = std::max(1.f, seconds / 2.f);
    // Both axes are folded into a back-and-forth wave. For 4 seconds there are 120 frames and 2
    // sweeps: at k = 5, across is 1.5, so x is 0.5 on the way back, and y has come down from 1 to
    // about 0.92.
    auto at = [lo, hi, frames, sweeps](int k) {
        const float u = static_cast<float>(k) / static_cast<float>(frames);
        const float across = std::fmod(u * sweeps * 18.f, 2.f);
        const float x = across < 1.f ? across : 2.f - across;
        const float down = std::fmod(u * sweeps, 2.f);
        const float y = down < 1.f ? 1.f - down : down - 1.f;
        return Vec2(lo.x + (hi.x - lo.x) * x, lo.y + (hi.y - lo.y) * y);
    };
    engine_.Input().QueueTouch({finger, TouchPhase::Began, at(0)});
    // The rectangle was captured by value, so the strokes stay put even if the object moves or is
    // destroyed.
    gestures_.push_back([this, finger, frames, at, k = 0]() mutable {
        if (++k < frames) {
            engine_.Input().QueueTouch({finger, TouchPhase::Moved, at(k)});
            return true;
        }
        engine_.Input().QueueTouch({finger, TouchPhase::Ended, at(k)});
        return false;
    });
}

std::string ScriptDriver::Teleport(const std::string& name) {
    GameObject* target = FindObject(name);
    if (!target) return "teleport: no object named \"" + name + "\"";
    auto* player = Player(engine_);
    if (!player) return "teleport: the scene has no player";
    player->transform().SetPosition(ObjectCenter(*target));
    // The old velocity would carry the player on from the new place, and physics is told the
    // position as well as the transform. A player without a body is moved by its transform alone.
    if (auto* body = player->gameObject().GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3(0.f));
        engine_.Physics().Teleport(*body, player->transform().position());
    }
    return {};
}

std::string ScriptDriver::Aim(const std::string& name) {
    GameObject* target = FindObject(name);
    if (!target) return "aim: no object named \"" + name + "\"";
    auto* player = Player(engine_);
    if (!player || !player->cam) return "aim: the scene has no player camera";
    Vec3 eye = player->cam->transform().position();
    Vec3 dir = ObjectCenter(*target) - eye;
    // With the eye practically at the target there is no direction to normalize; the view stays as
    // it is and the step succeeds.
    if (glm::length(dir) < 1e-4f) return {};
    dir = glm::normalize(dir);
    // A target straight along +z gives yaw 0 and one along +x gives 90. Height is negated for the
    // pitch, so a target above gives a negative angle.
    const float yaw = glm::degrees(math::Atan2(dir.x, dir.z));
    // Rounding can leave a component just past 1, where the arcsine is undefined.
    const float pitch = glm::degrees(math::Asin(std::clamp(-dir.y, -1.f, 1.f)));
    Quat body = AngleAxis(yaw, kUp);
    Quat head = AngleAxis(pitch, kRight);
    // Yaw turns the body and pitch only the camera. The mouse look keeps target rotations of its
    // own, which are set to match, or they would still hold the old view.
    player->transform().SetLocalRotation(body);
    player->mouseLook.characterTargetRot = body;
    player->cam->transform().SetLocalRotation(head);
    player->mouseLook.cameraTargetRot = head;
    return {};
}

}  // namespace game
