#pragma once
// The DVD player and the television: the disc from the sofa table into the player's tray, the
// remote, a seat on the couch and nine seconds of film on the screen.

#include "level/ChorePart.h"

namespace game {

class DvdPlayer : protected ChorePart {
public:
    explicit DvdPlayer(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "DvdPlayer";
    static void Describe(engine::PartBuilder<DvdPlayer>& part);

    bool isCdOnTableBlinking = true;
    bool isDvdPlayerBlinking = false;
    bool isCdInDVDBlinking = false;
    bool isDvdRemoteBlinking = false;
    bool isSofaSeatPointBlinking = false;
    bool isDvdPlayTaskDone = false;  ///< raised when the film starts

    engine::GameObject* cdOnTable = nullptr;  ///< "CDonTable"
    engine::GameObject* cdOnHand = nullptr;
    engine::GameObject* DVDPlayer = nullptr;  ///< "DVD_Player"
    engine::GameObject* dvdTray = nullptr;
    engine::GameObject* cdInDVD = nullptr;    ///< "CDinDVD"
    engine::GameObject* dvdRemote = nullptr;  ///< "Remote"
    engine::GameObject* dvdRemoteOnHand = nullptr;
    engine::GameObject* sofaSeatPointWatchingTv = nullptr;  ///< "SofaSeatPoint"
    engine::GameObject* tvVideo = nullptr;                  ///< the film on the screen

    void DVDPlayerTask();
    engine::Routine TvVideoWaitingForEnd();
    /// Puts the chain back to the disc on the table.
    void dvdPlayerBooleansValue();

private:
    void MoveTray(float dz);
};

}  // namespace game
