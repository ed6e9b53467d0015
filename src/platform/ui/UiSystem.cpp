/*
 * Flattens the scenes' canvases into one back-to-front list and reads from it which element a
 * touch lands on and which overlay is on top. Route runs HitTest when a touch begins and files an
 * Owner under its finger id; later events of that finger go to that owner without a new search for
 * a target. On lift the finger moves to lifted_, which the next Route call clears, so a frame's
 * events belong in a single call.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "platform/scene/Scene.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIGraphic.h"

namespace engine {

std::vector<RectTransform*> UiSystem::DrawOrder(const std::vector<const Scene*>& scenes) const {
    struct Root {
        const Canvas* canvas;
        GameObject* object;
        std::size_t order;
    };
    std::vector<Root> roots;
    for (const Scene* scene : scenes) {
        for (const auto& o : scene->objects()) {
            const Canvas* c = o->GetComponent<Canvas>();
            if (!c) continue;
            // Nested canvases draw as part of their parent canvas.
            bool nested = false;
            // The walk from the outer canvas already reaches a nested one, so making it a root as
            // well would list its elements twice.
            for (GameObject* p = o->parent(); p; p = p->parent())
                nested |= p->GetComponent<Canvas>() != nullptr;
            if (!nested) roots.push_back({c, o.get(), roots.size()});
        }
    }
    // Stable, so canvases with equal sortOrder keep the order of the scenes and their objects.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return a.canvas->sortOrder < b.canvas->sortOrder;
    });
    std::vector<RectTransform*> out;
    // Parents go in before their children, so children draw over them. An object without a
    // RectTransform adds nothing, but its children are still visited.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
        for (GameObject* c : o.children())
            walk(*c);
    };
    for (const Root& r : roots)
        walk(*r.object);
    return out;
}

namespace {

/// Position of `object`'s element in `order`, or the end.
std::size_t IndexOf(const std::vector<RectTransform*>& order, const GameObject* object) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (&order[i]->gameObject() == object) return i;
    }
    // For a panel that has no place in the draw order this result makes TopOverlay rank it over
    // the listed ones, HitTest find nothing, and Below count each listed element as under it.
    return order.size();
}

}  // namespace

void UiSystem::AddOverlay(GameObject* panel) {
    if (!panel) return;
    // Destroyed panels are dropped here; the other methods just skip their empty references.
    std::erase_if(overlays_, [](const WeakRef<GameObject>& o) { return !o; });
    for (const WeakRef<GameObject>& o : overlays_) {
        if (o.Get() == panel) return;
    }
    overlays_.emplace_back(panel);
}

bool UiSystem::OverlayShown() const {
    return std::any_of(overlays_.begin(), overlays_.end(), [](const WeakRef<GameObject>& o) {
        return o && o.Get()->activeInHierarchy();
    });
}

GameObject* UiSystem::TopOverlay(const std::vector<const Scene*>& scenes) const {
    if (!OverlayShown()) return nullptr;
    std::vector<RectTransform*> order = DrawOrder(scenes);
    GameObject* top = nullptr;
    std::size_t topIndex = 0;
    for (const WeakRef<GameObject>& o : overlays_) {
        GameObject* panel = o.Get();
        if (!panel || !panel->activeInHierarchy()) continue;
        const std::size_t index = IndexOf(order, panel);
        if (!top || index >= topIndex) {
            top = panel;
            topIndex = index;
        }
    }
    return top;
}

bool UiSystem::OverlayOwnsFinger(int fingerId) const {
    if (auto it = owners_.find(fingerId); it != owners_.end()) return it->second.overlay;
    if (auto it = lifted_.find(fingerId); it != lifted_.end()) return it->second;
    return false;
}

bool UiSystem::Below(const std::vector<const Scene*>& scenes, const RectTransform* element,
                     const Focus& focus) const {
    if (focus.covered) return true;
    if (!focus.overlay || !element) return false;
    std::vector<RectTransform*> order = DrawOrder(scenes);
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == element) at = i;
    }
    // With a button at 1, the overlay at 2 and the overlay's own button at 3, only the first is
    // below; the overlay itself is not. An element missing from the order keeps at = order.size()
    // and is never below.
    return at < IndexOf(order, focus.overlay);
}

UiSystem::Hit UiSystem::HitTest(const std::vector<const Scene*>& scenes, Vec2 point,
                                const GameObject* above) const {
    std::vector<RectTransform*> order = DrawOrder(scenes);
    const std::size_t lowest = above ? IndexOf(order, above) : 0;
    // Topmost first. The test runs before the decrement, so 5 elements with lowest 2 visit 4, 3,
    // 2, and the unsigned index cannot wrap when lowest is 0.
    for (std::size_t i = order.size(); i-- > lowest;) {
        RectTransform* rt = order[i];
        GameObject& o = rt->gameObject();
        if (!o.activeInHierarchy()) continue;
        const UIGraphic* g = o.GetComponent<UIGraphic>();
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        if (!rt->Rect().Contains(point)) continue;
        Hit hit;
        hit.element = rt;
        // Climbs from the touched graphic, so a label inside a button presses the button. The
        // search ends after the nearest canvas object; without a handler the hit still carries its
        // element, which keeps the touch from the world.
        for (GameObject* p = &o; p; p = p->parent()) {
            for (const auto& c : p->components()) {
                if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled()) {
                    hit.handler = h;
                    hit.handlerComponent = c.get();
                    return hit;
                }
            }
            if (p->GetComponent<Canvas>()) break;
        }
        return hit;
    }
    return {};
}

void UiSystem::Route(const std::vector<const Scene*>& scenes, const std::vector<TouchEvent>& events,
                     Focus focus) {
    lifted_.clear();
    const bool overlayUp = focus.covered || focus.overlay;
    for (const TouchEvent& e : events) {
        if (e.phase == TouchPhase::Began) {
            // A finger id can lift and press again within one frame; the old record would
            // otherwise claim the new touch.
            lifted_.erase(e.fingerId);
            // Under a full-screen ad no element is reached: the ad takes the touch.
            Hit hit = focus.covered ? Hit{} : HitTest(scenes, e.position, focus.overlay);
            if (!hit.element) {
                owners_.erase(e.fingerId);
                // Off every element of an overlay: still the overlay's, never the world's.
                if (overlayUp) owners_[e.fingerId].overlay = true;
                continue;
            }
            Owner owner;
            owner.overlay = overlayUp;
            owner.component = WeakRef<Component>(hit.handlerComponent);
            owner.handler = hit.handler;
            owner.element = hit.element;
            owner.elementRef = WeakRef<Component>(hit.element);
            owner.last = e.position;
            // The weak references above are taken before this call, so they read empty later if
            // the handler destroys its own component here.
            if (hit.handler && !hit.handler->OnPointerDown(e.fingerId, e.position)) {
                owners_.erase(e.fingerId);  // declined: the touch goes to the world
                if (overlayUp) owners_[e.fingerId].overlay = true;
                continue;
            }
            owners_[e.fingerId] = owner;
            continue;
        }
        auto it = owners_.find(e.fingerId);
        if (it == owners_.end()) continue;
        Owner& owner = it->second;
        // The raw handler pointer is only used while the component's weak reference is live;
        // elementRef guards element in the same way.
        PointerHandler* handler = owner.component ? owner.handler : nullptr;
        if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
            const Vec2 delta = e.position - owner.last;
            owner.last = e.position;
            if (handler) handler->OnPointerDrag(e.fingerId, e.position, delta);
            continue;
        }
        // Ended or cancelled: a release over the element it began on clicks.
        // A finger that went down on an element below an overlay that has come up since lifts
        // without clicking it.
        bool inside = false;
        // A cancelled touch leaves inside false, yet the handler still gets OnPointerUp and can
        // drop its pressed state.
        if (owner.elementRef && e.phase == TouchPhase::Ended) {
            inside = owner.element->gameObject().activeInHierarchy() &&
                     owner.element->Rect().Contains(e.position) &&
                     !Below(scenes, owner.element, focus);
        }
        // The bookkeeping is finished before OnPointerUp, since a click may run code that calls
        // Reset or destroys the element. From there on only local values are used, not owner or
        // it.
        lifted_[e.fingerId] = owner.overlay;
        owners_.erase(it);
        if (handler) handler->OnPointerUp(e.fingerId, e.position, inside);
    }
}

}  // namespace engine
