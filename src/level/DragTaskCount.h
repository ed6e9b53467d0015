#pragma once
// How far a counted drag task has come: "3 / 6" beside the task's view while the task is out,
// read from the drop counter the task fills (the basket, the clothes box, the shoe box).

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class UIText;
}

namespace game {

class DragTaskCount : public engine::Behaviour {
public:
    engine::GameObject* task = nullptr;   ///< the task object: the count shows while it is active
    engine::GameObject* shown = nullptr;  ///< what shows the count (the text and its panel)
    engine::UIText* countText = nullptr;
    std::string counter = "basket";  ///< "basket", "cloth" or "shoe"
    int total = 6;                   ///< how many the task waits for

    void Start() override;
    void Update() override;

    /// The count as shown: the counter, at most `total`, never below 0, over `total`.
    static std::string Format(int count, int total);
    static constexpr const char* kTypeName = "DragTaskCount";
    static void Describe(engine::TypeBuilder<DragTaskCount>& type);

private:
    int Count() const;
};

}  // namespace game
