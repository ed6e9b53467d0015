#pragma once
// Trigger volumes that count what the player drops into containers: the basket counts
// potatoes and tomatoes that enter; the box lids count clothes and shoes that pass through,
// opening while one is inside and closing as it vanishes into the box.

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace engine

namespace game {

class BasketSensor : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "BasketSensor";
    static void Describe(engine::TypeBuilder<BasketSensor>& type);
    static inline int objectCounterInBasket = 0;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class BoxTopSensor : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "BoxTopSensor";
    static void Describe(engine::TypeBuilder<BoxTopSensor>& type);
    static inline int clothCounter = 0;
    engine::GameObject* ClothBoxCapOpenPos = nullptr;
    engine::GameObject* ClothBoxCapClosePos = nullptr;
    engine::GameObject* ClothBoxCap = nullptr;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class BoxTopSensor1 : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "BoxTopSensor1";
    static void Describe(engine::TypeBuilder<BoxTopSensor1>& type);
    static inline int shoeCounter = 0;
    engine::GameObject* ShoeBoxCapOpenPos = nullptr;
    engine::GameObject* ShoeBoxCapClosePos = nullptr;
    engine::GameObject* ShoeBoxCap = nullptr;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
