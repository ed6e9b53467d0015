#pragma once
// A baby of the scene in the current baby skin, every skin part of it: the baby in the cradle,
// in the mother's arms, at the clinic. The baby skin page dresses its one wearer; every baby
// carries one of these, which reads the current variant from the page's saved key and puts on
// the page's own look for it, so all babies wear what the store's preview shows. The darker
// skin (the nose) takes the look a shade darker.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class BabySkinWearer : public engine::Behaviour {
public:
    engine::GameObject* pageObject = nullptr;  ///< what carries the baby skin page
    std::vector<engine::GameObject*> skinParts;
    std::vector<engine::GameObject*> shadedParts;
    float shade = 0.82f;  ///< the shaded parts' colour, as a share of the look's

    void Start() override;
    void Update() override;

    static constexpr const char* kTypeName = "BabySkinWearer";

    static void Describe(engine::TypeBuilder<BabySkinWearer>& type);

private:
    int worn_ = -1;
};

}  // namespace game
