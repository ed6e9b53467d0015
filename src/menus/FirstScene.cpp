#include "menus/FirstScene.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

void FirstScene::Describe(engine::TypeBuilder<FirstScene>& type) {
    type.Field("splashSeconds", &FirstScene::splashSeconds)
        .Method("StartNextScene", &FirstScene::StartNextScene);
}

void FirstScene::Start() {
    StartCoroutine(GoOnLater());
}

engine::Routine FirstScene::GoOnLater() {
    co_await engine::WaitForSeconds{splashSeconds};
    StartNextScene();
}

void FirstScene::StartNextScene() {
    if (leaving_) return;
    // A refused load (a build list of one scene) is logged by the engine; a tap may try again.
    leaving_ = engine().LoadScene(1).empty();
}

}  // namespace game
