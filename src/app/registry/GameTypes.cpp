#include "app/registry/GameTypes.h"

#include "levels/Level01.h"
#include "menus/SoundManagers.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ManagerCalls.h"
#include "platform/ui/UIGraphic.h"
#include "platform/scene/TypeRegistry.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/MoveObect.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/SmallBehaviours.h"
#include "services/GameAdManager.h"

namespace game {

using engine::TypeRegistry;

namespace {

void RegisterLevel(TypeRegistry& types) {
    types.Register<Level01>("Level01")
        .Field("levelIndex", &Level01::levelIndex)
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
        .Field("waterLevel", &Level01::waterLevel)
        .Field("foodLevel", &Level01::foodLevel)
        .Field("babyFoodLevel", &Level01::babyFoodLevel)
        .Method("ButtonCunter", &Level01::ButtonCunter)
        .Method("CollectScore20", &Level01::CollectScore20)
        .Method("CollectAdScore40", &Level01::CollectAdScore40)
        .Method("NextButtonAction", &Level01::NextButtonAction)
        .Method("PauseGame", &Level01::PauseGame)
        .Method("ResumeGame", &Level01::ResumeGame)
        .Method("HomeMenu", &Level01::HomeMenu)
        .Method("_LevelBtnAction", &Level01::_LevelBtnAction);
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
    types.Register<RotateObject>("RotateObject").Field("_rotationSpeed", &RotateObject::_rotationSpeed);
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
    types.Register<AudioManager>("AudioManager").Field("backgroundMusic", &AudioManager::backgroundMusic);
    types.Register<ButtonAudioManager>("ButtonAudioManager").Field("buttonSound", &ButtonAudioManager::buttonSound);
}

}  // namespace

void RegisterGameTypes(TypeRegistry& types) {
    RegisterLevel(types);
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
