#pragma once
// Music on the phone: the phone from the bedroom table carried to the bed, where the music
// panel opens; closing the panel brings up the reward for the chore.

#include "level/ChorePart.h"

namespace game {

class PhoneMusic : protected ChorePart {
public:
    explicit PhoneMusic(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "PhoneMusic";
    static void Describe(engine::PartBuilder<PhoneMusic>& part);

    bool isMobileBlinking = true;
    bool isMobileMusicPlaying = true;  ///< the bed not reached yet; false once the panel is open

    engine::GameObject* mobileOnTable = nullptr;  ///< "Mobile"
    engine::GameObject* mobileOnhand = nullptr;
    engine::GameObject* MobileTapPoint = nullptr;        ///< the bed's listening point
    engine::GameObject* mobileMusicPlayPanel = nullptr;  ///< plays its music while shown

    void MobilePhoneTask();
    /// The music panel's close button: the panel goes and the reward panel comes, whose
    /// collection opens the step gate again.
    void CloseMobileMusicPanel();
};

}  // namespace game
