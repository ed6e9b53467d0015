/*
 * Starts the conversation in the first active box, then watches that box every frame through a
 * weak reference until the talk ends, passes to another speaker or the player walks away.
 */
#include "player/DialogueTrigger.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/TypeRegistry.h"
#include "player/DIalogueManager.h"
#include "player/ShowWhileNear.h"

namespace game {

using namespace engine;

void DialogueTrigger::TriggerDialogue() {
    if (!HasHost()) return;
    for (const Scene* scene : host().Scenes()) {
        for (DIalogueManager* box : scene->FindComponents<DIalogueManager>()) {
            if (!box->gameObject().activeInHierarchy()) continue;
            box->StartDialogue(dialogue);
            box_ = WeakRef<Component>(box);
            return;
        }
    }
    log::Info("No dialogue box in the scene for " + gameObject().name);
}

void DialogueTrigger::Update() {
    // Only TriggerDialogue fills box_, and with a DIalogueManager, which makes this cast valid.
    auto* box = static_cast<DIalogueManager*>(box_.Get());
    if (!box) return;
    const auto* near = gameObject().GetComponent<ShowWhileNear>();
    // Ownership is checked before distance: walking away from this person must not close a box
    // that now shows someone else's talk.
    if (!box->IsOpen() || box->speaker() != dialogue.name) {
        box_ = {};  // ended, or another talk took the box over
    } else if (near && !near->near()) {
        box->Close();
        box_ = {};
    }
}

void DialogueTrigger::Describe(TypeBuilder<DialogueTrigger>& type) {
    type.Field("dialogue", &DialogueTrigger::dialogue)
        .Method("TriggerDialogue", &DialogueTrigger::TriggerDialogue);
}

}  // namespace game
