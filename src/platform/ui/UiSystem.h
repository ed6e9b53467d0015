#pragma once
// The UI of the loaded scenes: draw order, hit testing and the routing of touches to the
// element they began on.

#include <map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Component;
class GameObject;
class PointerHandler;
class Scene;

class UiSystem {
public:
    /// UI elements of the scenes in draw order (canvases by sort order, then depth first);
    /// later elements are drawn over earlier ones. Inactive elements are included.
    std::vector<RectTransform*> DrawOrder(const std::vector<const Scene*>& scenes) const;

    struct Hit {
        RectTransform* element = nullptr;   ///< topmost touchable element under the point
        PointerHandler* handler = nullptr;  ///< the handler on it or above it, if any
        Component* handlerComponent = nullptr;
    };
    /// What a touch at `point` lands on; an empty hit when it reaches the 3D view.
    Hit HitTest(const std::vector<const Scene*>& scenes, Vec2 point) const;

    /// Routes a frame's raw touch events. Returns the finger ids the UI owns (blocked or
    /// handled), which the look pad and dragging must not treat as theirs.
    void Route(const std::vector<const Scene*>& scenes, const std::vector<TouchEvent>& events);
    /// True while a touch that began on a UI element is down.
    bool OwnsFinger(int fingerId) const { return owners_.count(fingerId) > 0; }
    /// Forgets all touches (scene load).
    void Reset() { owners_.clear(); }

private:
    struct Owner {
        WeakRef<Component> component;
        PointerHandler* handler = nullptr;
        RectTransform* element = nullptr;
        WeakRef<Component> elementRef;
        Vec2 last{0.f};
    };
    std::map<int, Owner> owners_;
};

}  // namespace engine
