#pragma once
// The dialogue box: slides in through its animator's "IsOpen" parameter, keeps the sentences
// still to come in a queue and types the current one out one character per frame. A button of
// the box calls DisplayNextSentences; a DialogueTrigger starts a conversation. One conversation
// shows at a time: a box that opens closes every other open box, and the level's own
// conversations close them all (CloseEveryOpenBox).

#include <queue>
#include <string>
#include <vector>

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

    ~DIalogueManager() override;
    void Start() override;
    void OnDestroy() override;
    /// Opens the box with the speaker's name and queues the dialogue's sentences (replacing a
    /// conversation that is still running), then shows the first one.
    void StartDialogue(const Dialogue& dialogue);
    /// Button: types the next sentence, cutting short one still being typed; closes the box
    /// when none is left.
    void DisplayNextSentences();

    /// The box is open ("IsOpen" holds) and shows the conversation of `speaker`.
    bool IsOpen() const { return open_; }
    const std::string& speaker() const { return speaker_; }
    /// Closes the box now, as its last sentence would.
    void Close() { EndDialogue(); }
    /// Closes every dialogue box that is open (another conversation begins).
    static void CloseEveryOpenBox();

    static constexpr const char* kTypeName = "DIalogueManager";
    static void Describe(engine::TypeBuilder<DIalogueManager>& type);

private:
    engine::Routine TypeSentence(std::string sentence);
    void EndDialogue();

    std::string speaker_;  ///< whose conversation the box shows, for their talking motion
    bool open_ = false;
    static inline std::vector<DIalogueManager*> openBoxes_;
};

}  // namespace game
