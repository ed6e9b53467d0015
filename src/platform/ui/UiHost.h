#pragma once
// What UI elements, on-screen controls, rub-to-clean surfaces and the presentation need from the
// runtime beyond the scene's share: the UI system, and the clicks and text changes its observers
// hear about. The runtime implements it (with SceneHost).

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/SceneHost.h"

namespace engine {

class UIButton;
class UIText;
class UiSystem;

class UiHost : public SceneHost {
public:
    virtual UiSystem& Ui() = 0;
    virtual const UiSystem& Ui() const = 0;
    /// Tells the observers (the trace, the button sound, the game) that a button was clicked.
    virtual void ButtonClicked(UIButton& button) = 0;
    virtual void TextChanged(UIText& text) = 0;
    /// Hears every button click from now on.
    virtual void ListenToButtonClicks(std::function<void(UIButton&)> listener) = 0;
};

/// The UI side of the runtime that runs `c`; null outside a runtime (a bare test scene).
inline UiHost* UiHostOf(const Component& c) {
    return c.HasHost() ? dynamic_cast<UiHost*>(&c.host()) : nullptr;
}

}  // namespace engine
