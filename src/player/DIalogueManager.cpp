#include "player/DIalogueManager.h"

#include "platform/scene/Animator.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "player/SpeakingCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kIsOpen = "IsOpen";

/// The byte length of the UTF-8 character that starts at `at`: a letter such as "é" is typed
/// whole, never as half a glyph.
std::size_t CharacterLength(const std::string& s, std::size_t at) {
    std::size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

}  // namespace

DIalogueManager::~DIalogueManager() {
    std::erase(openBoxes_, this);
}

void DIalogueManager::OnDestroy() {
    std::erase(openBoxes_, this);
}

void DIalogueManager::CloseEveryOpenBox() {
    const std::vector<DIalogueManager*> open = openBoxes_;  // each closing leaves the list
    for (DIalogueManager* box : open)
        box->EndDialogue();
}

void DIalogueManager::Start() {
    sentences = {};
}

void DIalogueManager::StartDialogue(const Dialogue& dialogue) {
    // One conversation at a time: whatever other box is open closes as this one opens.
    const std::vector<DIalogueManager*> open = openBoxes_;
    for (DIalogueManager* box : open) {
        if (box != this) box->EndDialogue();
    }
    if (!open_) openBoxes_.push_back(this);
    open_ = true;
    if (dialogAnimator) dialogAnimator->SetBool(kIsOpen, true);
    if (nameText) nameText->SetText(dialogue.name);
    // The speaker moves as they talk while their conversation is open.
    speaker_ = dialogue.name;
    SpeakingCharacter::lineSpeaker = speaker_;
    sentences = {};
    for (const std::string& sentence : dialogue.sentences)
        sentences.push(sentence);
    DisplayNextSentences();
}

void DIalogueManager::DisplayNextSentences() {
    if (sentences.empty()) {
        EndDialogue();
        return;
    }
    std::string sentence = std::move(sentences.front());
    sentences.pop();
    StopAllCoroutines();
    StartCoroutine(TypeSentence(std::move(sentence)));
}

Routine DIalogueManager::TypeSentence(std::string sentence) {
    if (dialogueText) dialogueText->SetText("");
    for (std::size_t at = 0; at < sentence.size();) {
        const std::size_t n = CharacterLength(sentence, at);
        if (dialogueText) dialogueText->SetText(dialogueText->text() + sentence.substr(at, n));
        at += n;
        co_await NextFrame{};
    }
}

void DIalogueManager::EndDialogue() {
    open_ = false;
    std::erase(openBoxes_, this);
    if (dialogAnimator) dialogAnimator->SetBool(kIsOpen, false);
    // A level's conversation may have taken the speaker over meanwhile: leave that one be.
    if (SpeakingCharacter::lineSpeaker == speaker_) SpeakingCharacter::lineSpeaker.clear();
}

void DIalogueManager::Describe(TypeBuilder<DIalogueManager>& type) {
    type.Field("nameText", &DIalogueManager::nameText)
        .Field("dialogueText", &DIalogueManager::dialogueText)
        .Field("dialogAnimator", &DIalogueManager::dialogAnimator)
        .Method("DisplayNextSentences", &DIalogueManager::DisplayNextSentences);
}

}  // namespace game
