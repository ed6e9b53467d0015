#pragma once
// The loading overlay says where it goes: on the overlay, a caption per scene it can lead to
// ("The level menu", "Level 2: the mother's morning", ...). The menus' loading wait hands it the
// scene's name as it shows the overlay; a scene it has no caption for keeps the overlay's text.

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class UIText;
}

namespace game {

class LoadingCaption : public engine::Behaviour {
public:
    engine::UIText* caption = nullptr;
    std::vector<std::string> scenes;    ///< scene names ...
    std::vector<std::string> captions;  ///< ... and what the overlay says on the way to each

    void ShowFor(const std::string& sceneName);

    static constexpr const char* kTypeName = "LoadingCaption";

    static void Describe(engine::TypeBuilder<LoadingCaption>& type);
};

}  // namespace game
