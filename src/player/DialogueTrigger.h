#pragma once
// Holds one conversation; a button calls TriggerDialogue to start it in the scene's dialogue
// box. A person who talks only while the player stands near (a ShowWhileNear beside the
// trigger) ends the talk when she walks away: the box closes.

#include "platform/scene/Behaviour.h"
#include "player/Dialogue.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class DialogueTrigger : public engine::Behaviour {
public:
    Dialogue dialogue;

    /// Button: starts `dialogue` in the first active dialogue box of the loaded scenes. A scene
    /// without one has nobody to show it: nothing happens.
    void TriggerDialogue();
    void Update() override;

    static constexpr const char* kTypeName = "DialogueTrigger";
    static void Describe(engine::TypeBuilder<DialogueTrigger>& type);

private:
    engine::WeakRef<engine::Component> box_;  ///< the box this trigger opened last
};

}  // namespace game
