// The film chore, one object after the other: each due object blinks with its collider on and
// names itself in the hint; a use is its name in view with the action button pressed.

#include "activities/DvdPlayer.h"

#include "level/ObjectSwitches.h"
#include "platform/runtime/Engine.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {
constexpr float kFilmSeconds = 9.f;
constexpr float kTrayTravel = 0.5f;  // along the world z axis, which the player faces
}  // namespace

void DvdPlayer::Describe(engine::PartBuilder<DvdPlayer>& part) {
    using T = DvdPlayer;
    part.Field("isCdOnTableBlinking", &T::isCdOnTableBlinking)
        .Field("isDvdPlayerBlinking", &T::isDvdPlayerBlinking)
        .Field("isCdInDVDBlinking", &T::isCdInDVDBlinking)
        .Field("isDvdRemoteBlinking", &T::isDvdRemoteBlinking)
        .Field("isSofaSeatPointBlinking", &T::isSofaSeatPointBlinking)
        .Field("isDvdPlayTaskDone", &T::isDvdPlayTaskDone)
        .Field("cdOnTable", &T::cdOnTable)
        .Field("cdOnHand", &T::cdOnHand)
        .Field("DVDPlayer", &T::DVDPlayer)
        .Field("dvdTray", &T::dvdTray)
        .Field("cdInDVD", &T::cdInDVD)
        .Field("dvdRemote", &T::dvdRemote)
        .Field("dvdRemoteOnHand", &T::dvdRemoteOnHand)
        .Field("sofaSeatPointWatchingTv", &T::sofaSeatPointWatchingTv)
        .Field("tvVideo", &T::tvVideo);
}

void DvdPlayer::dvdPlayerBooleansValue() {
    isCdOnTableBlinking = true;
    isDvdPlayerBlinking = false;
    isCdInDVDBlinking = false;
    isDvdRemoteBlinking = false;
    isSofaSeatPointBlinking = false;
}

void DvdPlayer::MoveTray(float dz) {
    if (!dvdTray) return;
    dvdTray->transform().SetPosition(dvdTray->transform().position() + engine::Vec3{0.f, 0.f, dz});
    level_.engine().Sounds().PlayAt("dvd_tray", *dvdTray, 0.7f);
}

void DvdPlayer::DVDPlayerTask() {
    if (isCdOnTableBlinking) {  // 1
        level_.Highlight(cdOnTable);
        level_.MapPointSet(cdOnTable);
        level_.SetHint("Pick Animal Planet DVD from sofa table.");
    }
    if (LevelCore::IsUsed("CDonTable")) {  // 2: the disc taken
        isCdOnTableBlinking = false;
        LevelCore::PickUp(cdOnTable, cdOnHand);
        P::isSomethingOnHand = true;
        LevelCore::ConsumeAction();
        level_.Unhighlight(cdOnTable);
        level_.MapPointSet(DVDPlayer);
        isDvdPlayerBlinking = true;
    }
    if (isDvdPlayerBlinking) {  // 3
        level_.SetHint("Open the DVD rom tray.");
        level_.Highlight(DVDPlayer);
    }
    if (LevelCore::IsUsed("DVD_Player")) {  // 4: the tray opens
        isDvdPlayerBlinking = false;
        LevelCore::ConsumeAction();
        P::isSomethingOnHand = false;
        level_.Unhighlight(DVDPlayer);
        MoveTray(kTrayTravel);
        isCdInDVDBlinking = true;
    }
    if (isCdInDVDBlinking) {  // 5
        level_.SetHint("Put the DVD into DVD rom.");
        level_.Highlight(cdInDVD);
    }
    if (LevelCore::IsUsed("CDinDVD")) {  // 6: the disc in, the tray closes
        isCdInDVDBlinking = false;
        SetActive(cdOnHand, false);
        // The disc is in: its place takes no further press, or each one would move the closed
        // tray another half unit.
        level_.Unhighlight(cdInDVD);
        LevelCore::ConsumeAction();
        MoveTray(-kTrayTravel);
        isDvdRemoteBlinking = true;
    }
    if (isDvdRemoteBlinking) {  // 7
        level_.SetHint("Pick the remote.");
        level_.Highlight(dvdRemote);
    }
    if (LevelCore::IsUsed("Remote")) {  // 8: the remote taken
        isDvdRemoteBlinking = false;
        LevelCore::PickUp(dvdRemote, dvdRemoteOnHand);
        P::isSomethingOnHand = true;
        level_.ObjectColorReset(RendererOf(dvdRemote));
        LevelCore::ConsumeAction();
        SetActive(sofaSeatPointWatchingTv, true);
        isSofaSeatPointBlinking = true;
    }
    if (isSofaSeatPointBlinking) {  // 9
        level_.SetHint("Now seat on the couch to watch tv.");
        level_.Highlight(sofaSeatPointWatchingTv);
        level_.MapPointSet(sofaSeatPointWatchingTv);
    }
    if (LevelCore::IsUsed("SofaSeatPoint")) {  // 10: seated, the film starts
        isSofaSeatPointBlinking = false;
        SetActive(dvdRemoteOnHand, false);
        P::isSomethingOnHand = false;
        LevelCore::ConsumeAction();
        SetActive(sofaSeatPointWatchingTv, false);
        level_.StartCoroutine(TvVideoWaitingForEnd());
    }
}

Routine DvdPlayer::TvVideoWaitingForEnd() {
    isDvdPlayTaskDone = true;
    SetActive(level_.MomCharacterController, false);
    SetActive(tvVideo, true);
    co_await WaitForSeconds{kFilmSeconds};
    SetActive(tvVideo, false);
    level_.TurnOnRewardPanel();
    level_.SetHint("Watching Tv completed.");
}

}  // namespace game
