#include "app/registry/GameTypes.h"

#include "levels/Level01.h"
#include "menus/AudioManager.h"
#include "menus/ButtonAudioManager.h"
#include "menus/FirstScene.h"
#include "menus/LevelMenu.h"
#include "menus/LinksManager.h"
#include "menus/MainMenu.h"
#include "menus/MyReviewManager.h"
#include "menus/NextMenu.h"
#include "platform/paint/ChannelCounter.h"
#include "platform/paint/RubToClean.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "player/DIalogueManager.h"
#include "player/DetectObject.h"
#include "player/DialogueTrigger.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/HandPose.h"
#include "player/HeadTurn.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/ShowWhileNear.h"
#include "player/SmallBehaviours.h"
#include "player/SpeakingCharacter.h"
#include "services/AdInitialize.h"
#include "services/AppServicesInit.h"
#include "services/BannerAdScript.h"
#include "services/GameAdManager.h"
#include "shared/LevelSignals.h"
#include "store/StoreManageBabyPacifier.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreManageFpsHand.h"
#include "store/StoreManageHandBracelet.h"
#include "store/StoreManageHandRing.h"
#include "store/StoreManageWatchHand.h"
#include "store/StorePreviewSpin.h"
#include "store/StoreScreen.h"
#include "store/StoreSwatchBadge.h"

namespace game {

using engine::TypeRegistry;

namespace {

void RegisterLevel(TypeRegistry& types) {
    auto level = types.Register<Level01>("Level01");
    Level01::Describe(level);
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
    types.Register<HeadTurn>("HeadTurn")
        .Field("target", &HeadTurn::target)
        .Field("maxYaw", &HeadTurn::maxYaw)
        .Field("maxPitch", &HeadTurn::maxPitch)
        .Field("turnRate", &HeadTurn::turnRate);
    types.Register<SpeakingCharacter>("SpeakingCharacter")
        .Field("speaker", &SpeakingCharacter::speaker)
        .Field("parameter", &SpeakingCharacter::parameter);
    types.Register<BasketSensor>("BasketSensor");
    types.Register<BoxTopSensor>("BoxTopSensor")
        .Field("ClothBoxCapOpenPos", &BoxTopSensor::ClothBoxCapOpenPos)
        .Field("ClothBoxCapClosePos", &BoxTopSensor::ClothBoxCapClosePos)
        .Field("ClothBoxCap", &BoxTopSensor::ClothBoxCap);
    types.Register<BoxTopSensor1>("BoxTopSensor1")
        .Field("ShoeBoxCapOpenPos", &BoxTopSensor1::ShoeBoxCapOpenPos)
        .Field("ShoeBoxCapClosePos", &BoxTopSensor1::ShoeBoxCapClosePos)
        .Field("ShoeBoxCap", &BoxTopSensor1::ShoeBoxCap);
    DIalogueManager::Register(types);
    DialogueTrigger::Register(types);
    ShowWhileNear::Register(types);
    HandPose::Register(types);
}

void RegisterManagers(TypeRegistry& types) {
    GameAdManager::Register(types);
    types.Register<AdInitialize>("AdInitialize");
    BannerAdScript::Register(types);
    types.Register<AppServicesInit>("AppServicesInit");
    AudioManager::Register(types);
    ButtonAudioManager::Register(types);
}

void RegisterMenus(TypeRegistry& types) {
    FirstScene::Register(types);
    MainMenu::Register(types);
    LevelMenu::Register(types);
    LinksManager::Register(types);
    NextMenu::Register(types);
    MyReviewManager::Register(types);
}

template <class T>
void RegisterDescribed(TypeRegistry& types, const char* name) {
    auto type = types.Register<T>(name);
    T::Describe(type);
}

void RegisterStore(TypeRegistry& types) {
    RegisterDescribed<StoreManageFpsHand>(types, "StoreManageFpsHand");
    RegisterDescribed<StoreManageHandRing>(types, "StoreManageHandRing");
    RegisterDescribed<StoreManageHandBracelet>(types, "StoreManageHandBracelet");
    RegisterDescribed<StoreManageBabyPacifier>(types, "StoreManageBabyPacifier");
    RegisterDescribed<StoreManageBabySkin>(types, "StoreManageBabySkin");
    RegisterDescribed<StoreManageWatchHand>(types, "StoreManageWatchHand");
    RegisterDescribed<StoreScreen>(types, "StoreScreen");
    RegisterDescribed<StorePreviewSpin>(types, "StorePreviewSpin");
    RegisterDescribed<StoreSwatchBadge>(types, "StoreSwatchBadge");
}

}  // namespace

void RegisterGameTypes(TypeRegistry& types) {
    RegisterLevel(types);
    RegisterPaint(types);
    RegisterPlayer(types);
    RegisterManagers(types);
    RegisterMenus(types);
    RegisterStore(types);
}

void ResetGameStatics() {
    Level01::ResetStatics();
    RigidbodyFirstPersonController::ResetStatics();
    DetectObject::detectObjectName.reset();
    BasketSensor::objectCounterInBasket = 0;
    BoxTopSensor::clothCounter = 0;
    BoxTopSensor1::shoeCounter = 0;
    DoorController::isOvenDoorOpen = false;
    SpeakingCharacter::lineSpeaker.clear();
    NextMenu::ResetStatics();
    LevelSignals::Reset();
    StoreManageFpsHand::handMatValue = 0;
    StoreManageHandRing::ringMatValue = 0;
    StoreManageHandBracelet::braceletMatValue = 0;
    StoreManageBabyPacifier::pacifierMatValue = 0;
    StoreManageBabySkin::babySkinMatValue = 0;
    StoreManageWatchHand::watchModelValue = 0;
    StorePage::ResetNotes();
    LevelSignals::Reset();
}

}  // namespace game
