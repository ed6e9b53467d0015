#pragma once
// Shows an object (an on-screen talk button) only while the player stands within `radius`
// metres of this behaviour's object, and hides it otherwise.

#include "platform/scene/Behaviour.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class ShowWhileNear : public engine::Behaviour {
public:
    engine::GameObject* player = nullptr;  ///< whose nearness counts (the mother's rig)
    engine::GameObject* shown = nullptr;   ///< what appears while she is near
    float radius = 2.f;                    ///< metres, between the two objects' origins

    /// The player stood within `radius` at the last look (this frame's, or the last one's).
    bool near() const { return near_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static constexpr const char* kTypeName = "ShowWhileNear";
    static void Describe(engine::TypeBuilder<ShowWhileNear>& type);

private:
    void Show(bool on);

    bool near_ = false;
};

}  // namespace game
