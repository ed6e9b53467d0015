#include "platform/ui/UIButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiHost.h"

namespace engine {

void UIButton::Click() {
    if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return;
    // A handler may hide this button or load a scene; copy the list first.
    auto handlers = onClick;
    for (auto& handler : handlers)
        handler();
}

bool UIButton::OnPointerDown(int, Vec2) {
    pressed_ = interactable;
    return true;
}
void UIButton::OnPointerDrag(int, Vec2, Vec2) {}

void UIButton::OnPointerUp(int, Vec2, bool inside) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && inside) {
        if (UiHost* ui = UiHostOf(*this)) ui->ButtonClicked(*this);
        Click();
    }
}

}  // namespace engine
