#pragma once
// Cleaning's part of Level01: how clean the surface being rubbed is, and the rubbing step the
// level scripts run each frame until the reading passes the step's threshold. The reading
// itself lives on the core (`percentage`, `value`), which clears it at the level's start.

#include <string_view>

#include "level/ChorePart.h"

namespace game {

class CleaningProgress : protected ChorePart {
public:
    explicit CleaningProgress(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "CleaningProgress";
    static void Describe(engine::PartBuilder<CleaningProgress>&) {}  // no fields of its own

    void CleaningCalculations();
    /// One frame of a rubbing step: hides the destination point and the player, shows the
    /// surface, measures it and logs `label` with the reading. True once the reading passes
    /// `threshold`.
    bool CleaningCheck(engine::GameObject* point, engine::GameObject* task, std::string_view label,
                       float threshold);
};

}  // namespace game
