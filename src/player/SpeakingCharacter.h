#pragma once
// Lets a character move as it talks: while the dialogue box shows a line of its speaker, its
// animator's talking parameter is true (the clip bound to it plays), and false otherwise.
//
//   {"type": "SpeakingCharacter", "speaker": "Father", "parameter": "isTalking"}
//
// The level sets `lineSpeaker` as it shows each line and clears it when the talk ends.

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
class Animator;
}  // namespace engine

namespace game {

class SpeakingCharacter : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SpeakingCharacter";
    static void Describe(engine::TypeBuilder<SpeakingCharacter>& type);
    /// The speaker of the line the dialogue box shows now; empty while none is shown.
    static std::string lineSpeaker;

    std::string speaker;                  ///< the name the dialogue box gives this character
    std::string parameter = "isTalking";  ///< the animator's bool that plays the talking clip

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// True while the shown line is this character's.
    bool IsSpeaking() const { return !speaker.empty() && lineSpeaker == speaker; }

private:
    void Set(bool talking);

    engine::Animator* animator_ = nullptr;
};

}  // namespace game
