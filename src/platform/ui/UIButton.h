#pragma once
// A button: pressed while a finger that began on it is down, clicked when that finger lifts
// over it. A click calls every bound operation in order.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class UIButton : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Bound operations ("Level01.CollectScore20" on an object), wired by the scene loader.
    std::vector<std::function<void()>> onClick;

    bool pressed() const { return pressed_; }
    /// Calls the bound operations (what a release over the button does).
    void Click();

    bool OnPointerDown(int fingerId, Vec2 position) override;
    void OnPointerDrag(int fingerId, Vec2 position, Vec2 delta) override;
    void OnPointerUp(int fingerId, Vec2 position, bool inside) override;

private:
    bool pressed_ = false;
};

}  // namespace engine
