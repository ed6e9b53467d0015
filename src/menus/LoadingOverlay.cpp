/*
 * Runs the timed change to another scene as a coroutine, and tells whether the build list holds a
 * scene.
 */
#include "menus/LoadingOverlay.h"

#include "menus/LoadingCaption.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace game {

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// before the wait ends.
engine::Routine LoadBehindOverlay(engine::Behaviour& owner, engine::GameObject* overlay,
                                  std::string sceneName, float seconds) {
    if (overlay) {
        owner.engine().Ui().AddOverlay(overlay);  // nothing under it takes input meanwhile
        if (auto* caption = overlay->GetComponent<LoadingCaption>()) caption->ShowFor(sceneName);
        overlay->SetActive(true);
    }
    co_await engine::WaitForSeconds{seconds};
    // The engine logs why a load is refused.
    if (!owner.engine().LoadScene(sceneName).empty() && overlay) overlay->SetActive(false);
}

bool IsBuilt(const engine::Behaviour& anyBehaviour, const std::string& sceneName) {
    // Position 0 is a valid place in the list, so only a negative index means absent.
    return anyBehaviour.engine().Build().IndexOf(sceneName) >= 0;
}

}  // namespace game
