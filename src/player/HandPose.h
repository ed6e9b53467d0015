#pragma once
// Holds a bool of the first-person hands' animator on while its object is shown: a carried
// thing (the tray, a cup, a plate) puts the hands into the pose that holds it, and they let go
// when it is put down, unless another carried thing beside it (a sibling) holds the same pose.

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HandPose : public engine::Behaviour {
public:
    engine::Animator* hands = nullptr;  ///< the hands' animator (the rig's handMoveAnim)
    std::string parameter;              ///< the bool of the holding clip

    void OnEnable() override;
    void OnDisable() override;

    static constexpr const char* kTypeName = "HandPose";
    static void Describe(engine::TypeBuilder<HandPose>& type);

private:
    bool AnotherHolds() const;
};

}  // namespace game
