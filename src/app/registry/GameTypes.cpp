/*
 * Holds the one list of behaviour types that the game adds to a type registry, and uses that same
 * list to reset their static values. RegisterGameTypes fills whatever registry the caller passes,
 * which lets the schema dump combine these types with the runtime's. ResetGameStatics keeps a
 * private registry of its own, filled the first time it is called.
 */
#include "app/registry/GameTypes.h"

#include "level/ControlsCard.h"
#include "level/DestinationBeacon.h"
#include "level/DragTaskCount.h"
#include "level/FollowWhileShown.h"
#include "level/HiddenUnderPanels.h"
#include "level/MinimapZoom.h"
#include "levels/Level01.h"
#include "menus/AudioManager.h"
#include "menus/ButtonAudioManager.h"
#include "menus/FirstScene.h"
#include "menus/LevelMenu.h"
#include "menus/LinksManager.h"
#include "menus/LoadingCaption.h"
#include "menus/MainMenu.h"
#include "menus/MusicButtonLabel.h"
#include "menus/MyReviewManager.h"
#include "menus/NextMenu.h"
#include "platform/paint/ChannelCounter.h"
#include "platform/paint/RubToClean.h"
#include "platform/scene/TypeRegistry.h"
#include "player/DIalogueManager.h"
#include "player/DetectObject.h"
#include "player/DialogueTrigger.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/Footsteps.h"
#include "player/HandPose.h"
#include "player/HeadTurn.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/ShowWhileNear.h"
#include "player/ShutDoorWhenShown.h"
#include "player/SmallBehaviours.h"
#include "player/SpeakingCharacter.h"
#include "services/AdInitialize.h"
#include "services/AppServicesInit.h"
#include "services/BannerAdScript.h"
#include "services/GameAdManager.h"
#include "store/BabySkinWearer.h"
#include "store/StoreManageBabyPacifier.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreManageFpsHand.h"
#include "store/StoreManageHandBracelet.h"
#include "store/StoreManageHandRing.h"
#include "store/StoreManageWatchHand.h"
#include "store/StorePreviewSpin.h"
#include "store/StoreScreen.h"
#include "store/StoreSwatchBadge.h"
#include "store/UnlockShortfall.h"

namespace game {

// A new behaviour type needs its header included above and its name in one of these calls. Without
// that, ResetGameStatics does not reach its statics through this list, and SchemaDump does not get
// it from here.
void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Add<Level01>();
    // These two come from the engine namespace but are registered along with the game's own types.
    types.Add<engine::RubToClean, engine::ChannelCounter>();
    types.Add<RigidbodyFirstPersonController, DetectObject, MoveObect, DoorController, RotateObject,
              Minimap, TargetFPS, MestReadable, HeadTurn, SpeakingCharacter, BasketSensor,
              BoxTopSensor, BoxTopSensor1, DIalogueManager, DialogueTrigger, ShowWhileNear,
              FloorSurface, Footsteps, HandPose, ShutDoorWhenShown>();
    types.Add<GameAdManager, AdInitialize, BannerAdScript, AppServicesInit, AudioManager,
              ButtonAudioManager>();
    types.Add<FirstScene, MainMenu, LevelMenu, LinksManager, NextMenu, MyReviewManager>();
    types.Add<StoreManageFpsHand, StoreManageHandRing, StoreManageHandBracelet,
              StoreManageBabyPacifier, StoreManageBabySkin, StoreManageWatchHand, StoreScreen,
              StorePreviewSpin, StoreSwatchBadge, UnlockShortfall, BabySkinWearer>();
    types.Add<ControlsCard, DestinationBeacon, DragTaskCount, FollowWhileShown, HiddenUnderPanels,
              MinimapZoom, LoadingCaption, MusicButtonLabel>();
}

void ResetGameStatics() {
    // The statics are those the types declare where they register; the addresses never change,
    // so one registry serves every reset.
    static const engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        RegisterGameTypes(t);
        return t;
    }();
    // The registry holds only what RegisterGameTypes added, so types registered by
    // RegisterRuntimeTypes alone are not covered by this reset.
    types.ResetStatics();
}

}  // namespace game
