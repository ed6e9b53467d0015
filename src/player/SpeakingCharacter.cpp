/*
 * Compares the one speaker name shared by all characters with this character's own on every
 * update, and passes the result to its animator.
 */
#include "player/SpeakingCharacter.h"

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

void SpeakingCharacter::Describe(engine::TypeBuilder<SpeakingCharacter>& type) {
    type.Field("speaker", &SpeakingCharacter::speaker)
        .Field("parameter", &SpeakingCharacter::parameter)
        .Static(&lineSpeaker, std::string());
}

std::string SpeakingCharacter::lineSpeaker;

void SpeakingCharacter::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
}

void SpeakingCharacter::Update() {
    Set(IsSpeaking());
}

void SpeakingCharacter::OnDisable() {
    // No update follows while disabled, so the parameter would otherwise stay true.
    Set(false);
}

void SpeakingCharacter::Set(bool talking) {
    if (animator_ && !parameter.empty()) animator_->SetBool(parameter, talking);
}

}  // namespace game
