#pragma once
// What a store swatch tells at a glance: a paid variant not yet owned shows its price mark, the
// variant being worn shows its worn mark, the one on the preview its outline. Reads the page's
// saved keys each frame while shown.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/PrefKeys.h"

namespace game {

class StoreSwatchBadge : public engine::Behaviour {
public:
    std::string page;  ///< the page type: "StoreManageHandRing", ...
    int variant = 0;
    engine::GameObject* priceMark = nullptr;    ///< shown while the variant is not owned
    engine::GameObject* wornMark = nullptr;     ///< shown while the variant is the current one
    engine::GameObject* previewMark = nullptr;  ///< the outline, while the preview shows it
    engine::GameObject* pageObject = nullptr;   ///< what carries the page (for the preview)

    void Update() override;

    /// The saved keys of a page type, or nullptr for a name that is no page.
    static const keys::StoreKeys* KeysOf(const std::string& pageType);
    static constexpr const char* kTypeName = "StoreSwatchBadge";
    static void Describe(engine::TypeBuilder<StoreSwatchBadge>& type);
};

}  // namespace game
