#include "app/registry/GameTypes.h"

#include "levels/Level01.h"
#include "menus/SoundManagers.h"
#include "platform/paint/ChannelCounter.h"
#include "platform/paint/RubToClean.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ManagerCalls.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/SmallBehaviours.h"
#include "services/GameAdManager.h"

namespace game {

using engine::TypeRegistry;

namespace {

using LevelBuilder = engine::TypeBuilder<Level01>;

// The level-1 script: step flags, points, arrows, the bedroom talks, the tasks, the kids.
void RegisterLevel1ScriptFields(LevelBuilder& level) {
    level.Field("isMorningTalkDone", &Level01::isMorningTalkDone)
        .Field("isBrushingTeethCompletedStep01", &Level01::isBrushingTeethCompletedStep01)
        .Field("level01_state01", &Level01::level01_state01)
        .Field("level01_state02", &Level01::level01_state02)
        .Field("level01_state03", &Level01::level01_state03)
        .Field("level01_state04", &Level01::level01_state04)
        .Field("level01_state05", &Level01::level01_state05)
        .Field("isMorningTalkDoneRepeat", &Level01::isMorningTalkDoneRepeat)
        .Field("toastMakingDoneState01", &Level01::toastMakingDoneState01)
        .Field("coffeeMakingState02", &Level01::coffeeMakingState02)
        .Field("isBreakfastServedState01", &Level01::isBreakfastServedState01)
        .Field("fridgeCleaningState01", &Level01::fridgeCleaningState01)
        .Field("fridgeCleaningState02", &Level01::fridgeCleaningState02)
        .Field("isHandWashCompletedStep01", &Level01::isHandWashCompletedStep01)
        .Field("isVegetableCutState", &Level01::isVegetableCutState)
        .Field("isKidsTalkingDoneState01", &Level01::isKidsTalkingDoneState01)
        .Field("isMomSonTalkDone", &Level01::isMomSonTalkDone)
        .Field("nearBedRoomPoint", &Level01::nearBedRoomPoint)
        .Field("kitchenPoint", &Level01::kitchenPoint)
        .Field("fridgeCleaningPoint", &Level01::fridgeCleaningPoint)
        .Field("kidsRoomPoint", &Level01::kidsRoomPoint)
        .Field("kidsRoomSonPoint", &Level01::kidsRoomSonPoint)
        .Field("directionArrowBedRoom", &Level01::directionArrowBedRoom)
        .Field("directionArrowBathroom", &Level01::directionArrowBathroom)
        .Field("directionArrowKitchen", &Level01::directionArrowKitchen)
        .Field("directionArrowKidsRoom", &Level01::directionArrowKidsRoom)
        .Field("talkCameraBedroom", &Level01::talkCameraBedroom)
        .Field("motherConversatonCharacterBed", &Level01::motherConversatonCharacterBed)
        .Field("fatherConversatonCharacterBed", &Level01::fatherConversatonCharacterBed)
        .Field("potatoDragDropTask", &Level01::potatoDragDropTask)
        .Field("tomatoDragDropTask", &Level01::tomatoDragDropTask)
        .Field("fridgeCleaningTask", &Level01::fridgeCleaningTask)
        .Field("idleBoyKids", &Level01::idleBoyKids)
        .Field("idleGirlKids", &Level01::idleGirlKids)
        .Field("momDaughterAnimTask", &Level01::momDaughterAnimTask)
        .Field("momSonAnimTask", &Level01::momSonAnimTask);
}

// The timed chores: animation objects, props, completion flags.
void RegisterTimedActivityFields(LevelBuilder& level) {
    level.Field("motherBrushTeethTask", &Level01::motherBrushTeethTask)
        .Field("handWashAnimTask", &Level01::handWashAnimTask)
        .Field("vegetableCuttingAnimTask", &Level01::vegetableCuttingAnimTask)
        .Field("treadmillTask", &Level01::treadmillTask)
        .Field("showerAnimTask", &Level01::showerAnimTask)
        .Field("facewashTask", &Level01::facewashTask)
        .Field("motherPerfumeTask", &Level01::motherPerfumeTask)
        .Field("toothPaste", &Level01::toothPaste)
        .Field("basinTap", &Level01::basinTap)
        .Field("carrotVegetable", &Level01::carrotVegetable)
        .Field("facewash", &Level01::facewash)
        .Field("perfume", &Level01::perfume)
        .Field("isBrushingTeethCompletedStep02", &Level01::isBrushingTeethCompletedStep02)
        .Field("isHandWashCompletedStep02", &Level01::isHandWashCompletedStep02)
        .Field("isVegetableCutComplete", &Level01::isVegetableCutComplete)
        .Field("isTreadmillExeCompleted", &Level01::isTreadmillExeCompleted)
        .Field("isShowerCompleted", &Level01::isShowerCompleted)
        .Field("isWashingFaceCompleted02", &Level01::isWashingFaceCompleted02)
        .Field("isPerfumeAppliedSuccess", &Level01::isPerfumeAppliedSuccess);
}

// Toast making.
void RegisterToastMakingFields(LevelBuilder& level) {
    level.Field("breadOnPlateBlink", &Level01::breadOnPlateBlink)
        .Field("toasterBlink", &Level01::toasterBlink)
        .Field("toasterBreadBlinking", &Level01::toasterBreadBlinking)
        .Field("isToastMakingDone", &Level01::isToastMakingDone)
        .Field("breadRenderer1", &Level01::breadRenderer1)
        .Field("toasterRenderer", &Level01::toasterRenderer)
        .Field("breadOnPlate", &Level01::breadOnPlate)
        .Field("breadInHand", &Level01::breadInHand)
        .Field("breadsOnToaster", &Level01::breadsOnToaster)
        .Field("breadsOnToaster1", &Level01::breadsOnToaster1)
        .Field("breadsOnToaster2", &Level01::breadsOnToaster2)
        .Field("breadOnPlate1", &Level01::breadOnPlate1)
        .Field("breadOnPlate2", &Level01::breadOnPlate2);
}

// Coffee making.
void RegisterCoffeeMakingFields(LevelBuilder& level) {
    level.Field("isKattleOntableBlinking", &Level01::isKattleOntableBlinking)
        .Field("isCoffeeMachineBlinking", &Level01::isCoffeeMachineBlinking)
        .Field("isSugarPotBlinking", &Level01::isSugarPotBlinking)
        .Field("isCoffeePotBlinking", &Level01::isCoffeePotBlinking)
        .Field("isMilkPotBlinking", &Level01::isMilkPotBlinking)
        .Field("isCoffeeMaking", &Level01::isCoffeeMaking)
        .Field("isKattleOnMachineBlinking", &Level01::isKattleOnMachineBlinking)
        .Field("isCupBlinking", &Level01::isCupBlinking)
        .Field("isCupFull", &Level01::isCupFull)
        .Field("isCoffeePrepared", &Level01::isCoffeePrepared)
        .Field("kattleOnTable", &Level01::kattleOnTable)
        .Field("kattleOnHand", &Level01::kattleOnHand)
        .Field("kattleOnCoffeeMachine", &Level01::kattleOnCoffeeMachine)
        .Field("kattleOnCup", &Level01::kattleOnCup)
        .Field("coffeeMachine", &Level01::coffeeMachine)
        .Field("coffeeMakingLight", &Level01::coffeeMakingLight)
        .Field("sugarPotOnTable", &Level01::sugarPotOnTable)
        .Field("sugarPotOnCoffeeMachine", &Level01::sugarPotOnCoffeeMachine)
        .Field("coffeePotOnTable", &Level01::coffeePotOnTable)
        .Field("coffeePotOnCoffeeMachine", &Level01::coffeePotOnCoffeeMachine)
        .Field("milkContainerOnTable", &Level01::milkContainerOnTable)
        .Field("milkContainerOnCoffeeMachine", &Level01::milkContainerOnCoffeeMachine)
        .Field("coffeeCup", &Level01::coffeeCup)
        .Field("coffeeTexture", &Level01::coffeeTexture);
}

// Serving breakfast on the tray.
void RegisterBreakfastTrayFields(LevelBuilder& level) {
    level.Field("isCupBlinkingTrayArrange", &Level01::isCupBlinkingTrayArrange)
        .Field("isCupPointBlinking", &Level01::isCupPointBlinking)
        .Field("isPlateBlinkingTrayArrange", &Level01::isPlateBlinkingTrayArrange)
        .Field("isPlatePointBlinking", &Level01::isPlatePointBlinking)
        .Field("isTrayBlinking", &Level01::isTrayBlinking)
        .Field("isTrayPointBlinking", &Level01::isTrayPointBlinking)
        .Field("isBreakfastServed", &Level01::isBreakfastServed)
        .Field("cupKitchen", &Level01::cupKitchen)
        .Field("cupOnHand", &Level01::cupOnHand)
        .Field("cupPointOnTray", &Level01::cupPointOnTray)
        .Field("cupOnTray", &Level01::cupOnTray)
        .Field("platekitchen", &Level01::platekitchen)
        .Field("plateOnHand", &Level01::plateOnHand)
        .Field("platePointOnTray", &Level01::platePointOnTray)
        .Field("plateOnTray", &Level01::plateOnTray)
        .Field("trayKitchen", &Level01::trayKitchen)
        .Field("trayOnHand", &Level01::trayOnHand)
        .Field("diningTableTrayPoint", &Level01::diningTableTrayPoint)
        .Field("diningTray", &Level01::diningTray)
        .Field("FatherSittlingIdleCharacter", &Level01::FatherSittlingIdleCharacter);
}

// Needs meters and baby care.
void RegisterNeedsMeterFields(LevelBuilder& level) {
    level.Field("percentage", &Level01::percentage)
        .Field("value", &Level01::value)
        .Field("waterLevelSlider", &Level01::waterLevelSlider)
        .Field("foodLevelSlider", &Level01::foodLevelSlider)
        .Field("babyFoodLevelSlider", &Level01::babyFoodLevelSlider)
        .Field("waterLowLevelIndicator", &Level01::waterLowLevelIndicator)
        .Field("foodLowLevelIndicator", &Level01::foodLowLevelIndicator)
        .Field("babyFoodLowIndicator", &Level01::babyFoodLowIndicator)
        .Field("waterBottleTable", &Level01::waterBottleTable)
        .Field("waterInBottle", &Level01::waterInBottle)
        .Field("foodOnTable", &Level01::foodOnTable)
        .Field("babyAnimator", &Level01::babyAnimator)
        .Field("babyCollider", &Level01::babyCollider)
        .Field("pacifierOnTable", &Level01::pacifierOnTable)
        .Field("pacifierOnHand", &Level01::pacifierOnHand)
        .Field("pacifierInMouth", &Level01::pacifierInMouth)
        .Field("isPacifierOnHand", &Level01::isPacifierOnHand)
        .Field("babyCradle", &Level01::babyCradle)
        .Field("babyOnHand", &Level01::babyOnHand)
        .Field("BabyOnCradle", &Level01::BabyOnCradle)
        .Field("isCradleBlinking", &Level01::isCradleBlinking)
        .Field("isBabyOnCradle", &Level01::isBabyOnCradle)
        .Field("isBabyManagementActive", &Level01::isBabyManagementActive);
}

void RegisterLevel(TypeRegistry& types) {
    LevelBuilder level = types.Register<Level01>("Level01");
    level.Field("levelIndex", &Level01::levelIndex)
        .Field("direcionalText", &Level01::direcionalText)
        .Field("nameText", &Level01::nameText)
        .Field("dialogueText", &Level01::dialogueText)
        .Field("dialoguePanel", &Level01::dialoguePanel)
        .Field("RewardPanel", &Level01::RewardPanel)
        .Field("button20", &Level01::button20)
        .Field("rewardBonusBtn", &Level01::rewardBonusBtn)
        .Field("gemsAnimation", &Level01::gemsAnimation)
        .Field("totalScoreTxt", &Level01::totalScoreTxt)
        .Field("levelEndPanel", &Level01::levelEndPanel)
        .Field("pausePanel", &Level01::pausePanel)
        .Field("checkInternetConnectionPanel", &Level01::checkInternetConnectionPanel)
        .Field("checkInternetConnectionPanelPlayer", &Level01::checkInternetConnectionPanelPlayer)
        .Field("MomCharacterController", &Level01::MomCharacterController)
        .Field("mapObjectPoint", &Level01::mapObjectPoint)
        .Field("colorStart", &Level01::colorStart)
        .Field("colorEnd", &Level01::colorEnd)
        .Field("percentage", &Level01::percentage)
        .Field("value", &Level01::value)
        .Method("ButtonCunter", &Level01::ButtonCunter)
        .Method("CollectScore20", &Level01::CollectScore20)
        .Method("CollectAdScore40", &Level01::CollectAdScore40)
        .Method("NextButtonAction", &Level01::NextButtonAction)
        .Method("PauseGame", &Level01::PauseGame)
        .Method("ResumeGame", &Level01::ResumeGame)
        .Method("HomeMenu", &Level01::HomeMenu)
        .Method("_LevelBtnAction", &Level01::_LevelBtnAction);
    RegisterLevel1ScriptFields(level);
    RegisterTimedActivityFields(level);
    RegisterToastMakingFields(level);
    RegisterCoffeeMakingFields(level);
    RegisterBreakfastTrayFields(level);
    RegisterNeedsMeterFields(level);
}

void RegisterPaint(TypeRegistry& types) {
    using engine::RubToClean;
    types.Register<RubToClean>("RubToClean")
        .Field("cam", &RubToClean::cam)
        .Field("resolution", &RubToClean::resolution)
        .Field("dirtColor", &RubToClean::dirtColor)
        .Field("brushRadius", &RubToClean::brushRadius)
        .Field("brushHardness", &RubToClean::brushHardness)
        .Field("brushStrength", &RubToClean::brushStrength)
        .Field("maxDistance", &RubToClean::maxDistance)
        .Validate([](const RubToClean& r) {
            if (r.resolution < RubToClean::kMinResolution ||
                r.resolution > RubToClean::kMaxResolution)
                return std::string("a RubToClean resolution must be 8 to 1024 texels");
            if (!(r.brushRadius > 0.f && r.brushRadius <= 1.f))
                return std::string("brushRadius must be above 0, at most 1");
            if (!(r.brushHardness >= 0.f && r.brushHardness <= 1.f))
                return std::string("brushHardness must be 0 to 1");
            if (!(r.brushStrength > 0.f && r.brushStrength <= 1.f))
                return std::string("brushStrength must be above 0, at most 1");
            if (!(r.maxDistance > 0.f)) return std::string("maxDistance must be above 0");
            return std::string();
        });
    types.Register<engine::ChannelCounter>("ChannelCounter")
        .Field("threshold", &engine::ChannelCounter::threshold)
        .Validate([](const engine::ChannelCounter& c) {
            return c.threshold >= 0.f && c.threshold < 1.f
                       ? std::string()
                       : std::string("a ChannelCounter threshold must be 0 to below 1");
        });
}

void RegisterPlayer(TypeRegistry& types) {
    types.Register<RigidbodyFirstPersonController>("RigidbodyFirstPersonController")
        .Field("handMoveAnim", &RigidbodyFirstPersonController::handMoveAnim)
        .Field("cam", &RigidbodyFirstPersonController::cam)
        .Field("movementSettings", &RigidbodyFirstPersonController::movementSettings)
        .Field("mouseLook", &RigidbodyFirstPersonController::mouseLook)
        .Field("advancedSettings", &RigidbodyFirstPersonController::advancedSettings)
        .Method("StartAction", &RigidbodyFirstPersonController::StartAction);
    types.Register<DetectObject>("DetectObject")
        .Field("range", &DetectObject::range)
        .Field("fpsCam", &DetectObject::fpsCam)
        .Field("objectNameText", &DetectObject::objectNameText)
        .Field("ActionButton", &DetectObject::ActionButton);
    types.Register<MoveObect>("MoveObect")
        .Field("draggingTag", &MoveObect::draggingTag)
        .Field("cam", &MoveObect::cam);
    types.Register<DoorController>("DoorController")
        .Field("myFPSCharacter", &DoorController::myFPSCharacter)
        .Field("kidsRoomDoor", &DoorController::kidsRoomDoor)
        .Field("bathRoomDoor", &DoorController::bathRoomDoor)
        .Field("studyRoomDoor", &DoorController::studyRoomDoor)
        .Field("babyRoomDoor", &DoorController::babyRoomDoor)
        .Field("bedRoomDoor", &DoorController::bedRoomDoor)
        .Field("fridgeDoor", &DoorController::fridgeDoor)
        .Field("ovenDoor", &DoorController::ovenDoor)
        .Field("doctorRoomDoor", &DoorController::doctorRoomDoor);
    types.Register<RotateObject>("RotateObject")
        .Field("_rotationSpeed", &RotateObject::_rotationSpeed);
    types.Register<Minimap>("Minimap").Field("mapCam", &Minimap::mapCam);
    types.Register<TargetFPS>("TargetFPS");
    types.Register<MestReadable>("MestReadable");
    types.Register<BasketSensor>("BasketSensor");
    types.Register<BoxTopSensor>("BoxTopSensor")
        .Field("ClothBoxCapOpenPos", &BoxTopSensor::ClothBoxCapOpenPos)
        .Field("ClothBoxCapClosePos", &BoxTopSensor::ClothBoxCapClosePos)
        .Field("ClothBoxCap", &BoxTopSensor::ClothBoxCap);
    types.Register<BoxTopSensor1>("BoxTopSensor1")
        .Field("ShoeBoxCapOpenPos", &BoxTopSensor1::ShoeBoxCapOpenPos)
        .Field("ShoeBoxCapClosePos", &BoxTopSensor1::ShoeBoxCapClosePos)
        .Field("ShoeBoxCap", &BoxTopSensor1::ShoeBoxCap);
}

void RegisterManagers(TypeRegistry& types) {
    types.Register<GameAdManager>("GameAdManager");
    types.Register<AudioManager>("AudioManager")
        .Field("backgroundMusic", &AudioManager::backgroundMusic);
    types.Register<ButtonAudioManager>("ButtonAudioManager")
        .Field("buttonSound", &ButtonAudioManager::buttonSound);
}

}  // namespace

void RegisterGameTypes(TypeRegistry& types) {
    RegisterLevel(types);
    RegisterPaint(types);
    RegisterPlayer(types);
    RegisterManagers(types);
}

void ResetGameStatics() {
    Level01::ResetStatics();
    RigidbodyFirstPersonController::ResetStatics();
    DetectObject::detectObjectName.reset();
    BasketSensor::objectCounterInBasket = 0;
    BoxTopSensor::clothCounter = 0;
    BoxTopSensor1::shoeCounter = 0;
    DoorController::isOvenDoorOpen = false;
}

}  // namespace game
