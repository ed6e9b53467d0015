/*
 * Looks a scene name up in one list and shows the text at the same index of the other.
 */
#include "menus/LoadingCaption.h"

#include "platform/ui/UIGraphic.h"

namespace game {

void LoadingCaption::ShowFor(const std::string& sceneName) {
    if (!caption) return;
    // Stopping at the shorter list keeps the index valid in both; if a name appears twice, its
    // first entry wins.
    for (std::size_t i = 0; i < scenes.size() && i < captions.size(); ++i)
        if (scenes[i] == sceneName) {
            caption->SetText(captions[i]);
            return;
        }
}

void LoadingCaption::Describe(engine::TypeBuilder<LoadingCaption>& type) {
    using T = LoadingCaption;
    type.Field("caption", &T::caption)
        .Field("scenes", &T::scenes)
        .Field("captions", &T::captions)
        .Validate([](const T& c) {
            return c.scenes.size() == c.captions.size()
                       ? std::string()
                       : std::string("scenes and captions must pair up, one caption a scene");
        });
}

}  // namespace game
