// Steps that several levels run word for word.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"

namespace game {

void Level01::HandWashAtTheBasin() {
    isHandWashCompletedStep01 = true;
    SetActive(MomCharacterController, false);
    SetActive(directionArrowBathroom, false);
    SetHint("Washing hand");
    ConsumeAction();
    StartCoroutine(HandWashWaiting());
}

}  // namespace game
