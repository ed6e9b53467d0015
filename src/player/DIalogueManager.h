#pragma once
// The dialogue box: slides in through its animator's "IsOpen" parameter, keeps the sentences
// still to come in a queue and types the current one out one character per frame. A button of
// the box calls DisplayNextSentences; a DialogueTrigger starts a conversation.

#include <queue>
#include <string>

#include "platform/scene/Behaviour.h"
#include "player/Dialogue.h"

namespace engine {
class Animator;
class UIText;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class DIalogueManager : public engine::Behaviour {
public:
    engine::UIText* nameText = nullptr;          ///< the speaker's name
    engine::UIText* dialogueText = nullptr;      ///< the sentence being typed
    engine::Animator* dialogAnimator = nullptr;  ///< bool parameter "IsOpen"
    std::queue<std::string> sentences;           ///< the sentences still to show

    void Start() override;
    /// Opens the box with the speaker's name and queues the dialogue's sentences (replacing a
    /// conversation that is still running), then shows the first one.
    void StartDialogue(const Dialogue& dialogue);
    /// Button: types the next sentence, cutting short one still being typed; closes the box
    /// when none is left.
    void DisplayNextSentences();

    static constexpr const char* kTypeName = "DIalogueManager";
    static void Describe(engine::TypeBuilder<DIalogueManager>& type);

private:
    engine::Routine TypeSentence(std::string sentence);
    void EndDialogue();

    std::string speaker_;  ///< whose conversation the box shows, for their talking motion
};

}  // namespace game
