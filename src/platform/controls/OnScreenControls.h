#pragma once
// The on-screen controls that feed the virtual axes: a movement stick at the lower left, a look
// pad over the rest of the screen and a jump button. Each sits on a UI element (a RectTransform
// with an Image that catches touches); a finger that begins on one belongs to it until it lifts,
// so walking and looking work together with two fingers.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Camera;

/// Drag from the stick's centre: "Horizontal" and "Vertical" follow the finger, -1..1 at the rim.
class MovementStick : public Component, public PointerHandler {
public:
    /// Finger offset (as a share of the stick's radius) below which the stick reads 0.
    float deadZone = 0.08f;

    Vec2 value() const { return value_; }
    bool held() const { return finger_ >= 0; }

    bool OnPointerDown(int fingerId, Vec2 position) override;
    void OnPointerDrag(int fingerId, Vec2 position, Vec2 delta) override;
    void OnPointerUp(int fingerId, Vec2 position, bool inside) override;

private:
    void Set(Vec2 v);
    int finger_ = -1;
    Vec2 value_{0.f};
};

/// A finger moving over the pad turns the view: "Mouse X" and "Mouse Y" for that frame. A
/// finger that comes down on a loose object that can be dragged (one of `ignoreTags`, seen
/// through `viewCamera`) is left to the dragging and does not turn the view.
class LookPad : public Component, public PointerHandler {
public:
    /// Axis units per reference pixel of finger travel (the player turns 2 degrees per unit).
    float sensitivity = 0.12f;
    Camera* viewCamera = nullptr;
    std::vector<std::string> ignoreTags;

    bool OnPointerDown(int fingerId, Vec2 position) override;
    void OnPointerDrag(int fingerId, Vec2 position, Vec2 delta) override;
    void OnPointerUp(int fingerId, Vec2 position, bool inside) override;
};

/// Presses the virtual button "Jump" when a finger comes down on it.
class JumpButton : public Component, public PointerHandler {
public:
    bool OnPointerDown(int fingerId, Vec2 position) override;
    void OnPointerDrag(int, Vec2, Vec2) override {}
    void OnPointerUp(int, Vec2, bool) override {}
};

class TypeRegistry;
/// Registers the three controls under "MovementStick", "LookPad" and "JumpButton".
void RegisterInputComponents(TypeRegistry& types);

}  // namespace engine
