/*
 * Copies IsSpeaking into the animator's bool each frame, so a change of the shared lineSpeaker
 * reaches a character at its next Update, without a call between them.
 */
#include "player/SpeakingCharacter.h"

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

namespace game {

std::string SpeakingCharacter::lineSpeaker;

void SpeakingCharacter::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
}

void SpeakingCharacter::Update() {
    Set(IsSpeaking());
}

void SpeakingCharacter::OnDisable() {
    Set(false);
}

void SpeakingCharacter::Set(bool talking) {
    if (animator_ && !parameter.empty()) animator_->SetBool(parameter, talking);
}

}  // namespace game
