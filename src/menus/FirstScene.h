#pragma once
// The title screen at build position 0: it goes on to position 1 (the main menu) by itself
// after a short while, or at once when the player taps it.

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class FirstScene : public engine::Behaviour {
public:
    float splashSeconds = 3.f;  ///< game time the title shows before it goes on by itself

    static constexpr const char* kTypeName = "FirstScene";
    static void Describe(engine::TypeBuilder<FirstScene>& type);

    void Start() override;
    /// Loads the scene at build position 1 (by position, not by name).
    void StartNextScene();

private:
    engine::Routine GoOnLater();
    bool leaving_ = false;  // a tap and the timer in one frame load once
};

}  // namespace game
