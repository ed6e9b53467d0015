#pragma once
// Toast making's part of Level01: bread from the plate into the toaster, then the two slices
// back onto the plate.

#include "level/ChorePart.h"

namespace game {

class ToastMaking : protected ChorePart {
public:
    explicit ToastMaking(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "ToastMaking";
    static void Describe(engine::PartBuilder<ToastMaking>& part);

    bool breadOnPlateBlink = true;      ///< the bread is to be taken
    bool toasterBlink = false;          ///< the toaster is to be used
    bool toasterBreadBlinking = false;  ///< the toasted slices are to be taken
    bool isToastMakingDone = false;

    engine::Renderer* breadRenderer1 = nullptr;  ///< the bread on the plate ("Bread")
    engine::Renderer* toasterRenderer =
        nullptr;  ///< the toaster ("Toaster"), with its box collider
    engine::GameObject* breadOnPlate = nullptr;
    engine::GameObject* breadInHand = nullptr;
    engine::GameObject* breadsOnToaster = nullptr;
    engine::GameObject* breadsOnToaster1 = nullptr;  ///< "ToasterBread1"
    engine::GameObject* breadsOnToaster2 = nullptr;  ///< "ToasterBread2"
    engine::GameObject* breadOnPlate1 = nullptr;
    engine::GameObject* breadOnPlate2 = nullptr;

    void ToastMakingTask();
};

}  // namespace game
