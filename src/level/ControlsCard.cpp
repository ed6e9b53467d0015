/*
 * Shows the controls help until the player first does something, then hides it and stores a flag
 * so that later starts skip it. Start or ShowAgain opens the card through Show, and Update watches
 * the input while shown_ is set.
 */
#include "level/ControlsCard.h"

#include <cmath>

#include "platform/device/TouchScreen.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "shared/PrefKeys.h"

namespace game {

void ControlsCard::Start() {
    if (card) card->SetActive(false);
    if (!Prefs().HasKey(keys::kControlsCardSeen)) Show();
}

void ControlsCard::ShowAgain() {
    Show();
}

void ControlsCard::Show() {
    const bool touch = engine::HasTouchScreen();
    if (keysControls) keysControls->SetActive(!touch);
    if (touchControls) touchControls->SetActive(touch);
    if (card) card->SetActive(true);
    shown_ = true;
    justShown_ = true;
}

bool ControlsCard::PlayerActed() const {
    const engine::Input& in = Input();
    for (const engine::Touch& t : in.touches())
        if (t.phase == engine::TouchPhase::Began) return true;  // a tap, a swipe, E, Esc
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        if (std::fabs(in.GetAxis(axis)) > 0.f) return true;
    return in.GetButtonDown("Jump");
}

void ControlsCard::Update() {
    if (!shown_) return;
    // The first Update after Show ignores input, so the press that opened the card does not also
    // close it.
    if (justShown_) {
        justShown_ = false;
        return;
    }
    if (!PlayerActed()) return;
    shown_ = false;
    if (card) card->SetActive(false);
    // Stored on dismissal, not on showing: a first game quit with the card still open shows it
    // again next time.
    Prefs().SetInt(keys::kControlsCardSeen, 1);
}

void ControlsCard::Describe(engine::TypeBuilder<ControlsCard>& type) {
    using T = ControlsCard;
    type.Field("card", &T::card)
        .Field("keysControls", &T::keysControls)
        .Field("touchControls", &T::touchControls)
        .Method("ShowAgain", &T::ShowAgain);
}

}  // namespace game
