#pragma once
// The controls, shown once: on the first level start of a fresh save a card tells how to walk,
// look, use and jump, on the keys or the touch controls, whichever the player has. It neither
// stops time nor takes the input: the player's first walk, look, tap or key puts it away and
// still does what it does, so scripted runs and the bot play as without it. Put away, it stays
// away under its own saved key; the pause menu can show it again.

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class ControlsCard : public engine::Behaviour {
public:
    engine::GameObject* card = nullptr;           ///< the card, hidden in the scene
    engine::GameObject* keysControls = nullptr;   ///< its page for keys, mouse and gamepad
    engine::GameObject* touchControls = nullptr;  ///< its page for the stick, swipe and buttons

    void Start() override;
    void Update() override;

    /// The pause menu's button: the card again, until the next walk, look, tap or key.
    void ShowAgain();

    bool IsShown() const { return shown_; }

    static constexpr const char* kTypeName = "ControlsCard";

    static void Describe(engine::TypeBuilder<ControlsCard>& type);

private:
    void Show();
    bool PlayerActed() const;

    bool shown_ = false;
    bool justShown_ = false;  // the input of the frame that showed it does not put it away
};

}  // namespace game
