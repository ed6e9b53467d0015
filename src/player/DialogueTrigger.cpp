#include "player/DialogueTrigger.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/TypeRegistry.h"
#include "player/DIalogueManager.h"

namespace game {

using namespace engine;

void DialogueTrigger::TriggerDialogue() {
    if (!HasHost()) return;
    for (const Scene* scene : host().Scenes()) {
        for (DIalogueManager* box : scene->FindComponents<DIalogueManager>()) {
            if (!box->gameObject().activeInHierarchy()) continue;
            box->StartDialogue(dialogue);
            return;
        }
    }
    log::Info("No dialogue box in the scene for " + gameObject().name);
}

void DialogueTrigger::Describe(TypeBuilder<DialogueTrigger>& type) {
    type.Field("dialogue", &DialogueTrigger::dialogue)
        .Method("TriggerDialogue", &DialogueTrigger::TriggerDialogue);
}

}  // namespace game
