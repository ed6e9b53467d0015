#pragma once
// An unlock button the score cannot pay for looks disabled, and a text beside it says how much
// is missing. The button stays shown, its label is the page's price label untouched, and a press
// still does nothing (the page's own rule); this only changes how it looks. Sits beside the page
// it watches, on the object that carries the pages.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UnlockShortfall : public engine::Behaviour {
public:
    std::string page;                           ///< the page type: "StoreManageHandRing", ...
    engine::UIImage* buttonImage = nullptr;     ///< the unlock button's face
    engine::GameObject* missingMark = nullptr;  ///< shown while the score falls short
    engine::UIText* missingText = nullptr;
    engine::Color disabledColor{0.6f, 0.6f, 0.62f, 1.f};

    void Start() override;
    void Update() override;

    /// The text for a shortfall of `missing` (above 0).
    static std::string MissingLabel(int missing);
    static constexpr const char* kTypeName = "UnlockShortfall";
    static void Describe(engine::TypeBuilder<UnlockShortfall>& type);

private:
    engine::Color shownColor_{1.f};
};

}  // namespace game
