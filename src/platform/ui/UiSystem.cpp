/*
 * Orders the UI elements of the loaded scenes, finds the one under a point and sends each finger's
 * events to the element it first touched. HitTest walks the draw order backwards, and Route calls
 * it when a touch begins. From then on the finger's entry in owners_ decides who hears about it,
 * wherever the finger moves. Entries hold weak references beside raw pointers, because an element
 * may be destroyed while a finger is still down.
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
            for (GameObject* p = o->parent(); p; p = p->parent())
                nested |= p->GetComponent<Canvas>() != nullptr;
            if (!nested) roots.push_back({c, o.get(), roots.size()});
        }
    }
    // A stable sort keeps canvases with equal sortOrder in scene and object order, so their
    // overlap does not change between calls.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return a.canvas->sortOrder < b.canvas->sortOrder;
    });
    std::vector<RectTransform*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
        for (GameObject* c : o.children())
            walk(*c);
    };
    for (const Root& r : roots)
        walk(*r.object);
    return out;
}

UiSystem::Hit UiSystem::HitTest(const std::vector<const Scene*>& scenes, Vec2 point) const {
    std::vector<RectTransform*> order = DrawOrder(scenes);
    // Last drawn is topmost, so the first match from the back wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        RectTransform* rt = *it;
        GameObject& o = rt->gameObject();
        if (!o.activeInHierarchy()) continue;
        const UIGraphic* g = o.GetComponent<UIGraphic>();
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        if (!rt->Rect().Contains(point)) continue;
        Hit hit;
        hit.element = rt;
        // The handler may sit on a parent, as with a label inside a button. The search takes the
        // nearest enabled one and goes no higher than the first canvas, whose own components are
        // still tried.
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
        // A hit without a handler still counts: a plain panel takes the touch and keeps it from
        // the world.
        return hit;
    }
    return {};
}

void UiSystem::Route(const std::vector<const Scene*>& scenes,
                     const std::vector<TouchEvent>& events) {
    for (const TouchEvent& e : events) {
        if (e.phase == TouchPhase::Began) {
            Hit hit = HitTest(scenes, e.position);
            if (!hit.element) {
                // Drops an entry left from an earlier touch with the same finger id, or OwnsFinger
                // would still report it.
                owners_.erase(e.fingerId);
                continue;
            }
            Owner owner;
            owner.component = WeakRef<Component>(hit.handlerComponent);
            owner.handler = hit.handler;
            owner.element = hit.element;
            owner.elementRef = WeakRef<Component>(hit.element);
            owner.last = e.position;
            if (hit.handler && !hit.handler->OnPointerDown(e.fingerId, e.position)) {
                owners_.erase(e.fingerId);  // declined: the touch goes to the world
                continue;
            }
            owners_[e.fingerId] = owner;
            continue;
        }
        auto it = owners_.find(e.fingerId);
        if (it == owners_.end()) continue;
        Owner& owner = it->second;
        // The raw handler pointer is used only while its component is alive; otherwise the
        // remaining events are tracked but not delivered.
        PointerHandler* handler = owner.component ? owner.handler : nullptr;
        if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
            const Vec2 delta = e.position - owner.last;
            owner.last = e.position;
            if (handler) handler->OnPointerDrag(e.fingerId, e.position, delta);
            continue;
        }
        // Ended or cancelled: a release over the element it began on clicks.
        bool inside = false;
        if (owner.elementRef && e.phase == TouchPhase::Ended) {
            inside = owner.element->gameObject().activeInHierarchy() &&
                     owner.element->Rect().Contains(e.position);
        }
        // The entry goes before the callback runs, since a click may load a scene and Reset() the
        // map. `handler` and `inside` are local copies, so they outlast it. A cancelled touch
        // still gets its OnPointerUp, with inside false.
        owners_.erase(it);
        if (handler) handler->OnPointerUp(e.fingerId, e.position, inside);
    }
}

}  // namespace engine
