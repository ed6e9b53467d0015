#pragma once
// The UI of the loaded scenes: draw order, hit testing and the routing of touches to the
// element they began on.
//
// Full-screen overlays (the pause menu, the store, the level-end menu, a loading overlay, the
// review dialog) are panels their owners declare with AddOverlay. While one is shown it owns
// every touch that begins: the touch reaches the overlay and what draws over it, never the UI
// or the world below, and it stays the overlay's until it lifts, also if the overlay goes
// meanwhile. A full-screen ad covers the whole UI the same way (Focus::covered).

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

/// Who owns the touches that begin in a frame.
struct UiFocus {
    bool covered = false;           ///< something over the whole UI (a full-screen ad)
    GameObject* overlay = nullptr;  ///< else the top overlay, if one is shown
};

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
    /// Only elements that draw at or over `above` count, when it is given (an overlay).
    Hit HitTest(const std::vector<const Scene*>& scenes, Vec2 point,
                const GameObject* above = nullptr) const;

    /// Declares `panel` a full-screen overlay (again: no change). It lasts as long as the panel.
    void AddOverlay(GameObject* panel);
    /// The shown overlay that draws last, or null.
    GameObject* TopOverlay(const std::vector<const Scene*>& scenes) const;
    /// Whether any declared overlay is shown (cheap: no draw order is built).
    bool OverlayShown() const;

    using Focus = UiFocus;
    /// Routes a frame's raw touch events under `focus`.
    void Route(const std::vector<const Scene*>& scenes, const std::vector<TouchEvent>& events,
               Focus focus = {});
    /// True while a touch that began on a UI element or an overlay is down, and in the frame
    /// it lifts: the look pad, dragging and rubbing must not treat it as theirs.
    bool OwnsFinger(int fingerId) const {
        return owners_.count(fingerId) > 0 || lifted_.count(fingerId) > 0;
    }
    /// True for a touch that began while an overlay or a full-screen ad was up, until it lifts
    /// and in the frame it lifts: nothing of the game below hears of it.
    bool OverlayOwnsFinger(int fingerId) const;
    /// Forgets all touches (scene load).
    void Reset() {
        owners_.clear();
        lifted_.clear();
    }

private:
    struct Owner {
        WeakRef<Component> component;
        PointerHandler* handler = nullptr;
        RectTransform* element = nullptr;
        WeakRef<Component> elementRef;
        Vec2 last{0.f};
        bool overlay = false;  ///< began while an overlay or an ad was up
    };
    /// Whether an element drawn at `element` is under what `focus` puts over the UI.
    bool Below(const std::vector<const Scene*>& scenes, const RectTransform* element,
               const Focus& focus) const;

    std::map<int, Owner> owners_;
    std::map<int, bool> lifted_;  ///< fingers lifted this frame -> began on an overlay
    std::vector<WeakRef<GameObject>> overlays_;
};

}  // namespace engine
