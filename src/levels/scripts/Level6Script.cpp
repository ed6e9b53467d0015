// Level 6: only the egg task, kept up every frame. It has no steps and no end; the pause
// menu's Home leaves it.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"

namespace game {

void Level01::RunLevel6Script() {
    SetActive(eggDragDropTask, true);
}

}  // namespace game
