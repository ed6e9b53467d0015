#pragma once
// Base of the chore parts Level01 is assembled from (activities/). A part carries its own fields,
// operations and registration; it reaches the hint line, the highlights, the reward panel and
// the routines through the level core it belongs to.
//
//   class ToastMaking : protected ChorePart {
//   public:
//       explicit ToastMaking(LevelCore& level) : ChorePart(level) {}
//       void ToastMakingTask();   // level_.SetHint(...), level_.Highlight(...)
//       static void Describe(engine::PartBuilder<ToastMaking>& part);
//   };

#include "level/LevelCore.h"

namespace game {

class ChorePart {
protected:
    explicit ChorePart(LevelCore& level) : level_(level) {}
    ~ChorePart() = default;
    ChorePart(const ChorePart&) = delete;
    ChorePart& operator=(const ChorePart&) = delete;

    LevelCore& level_;
};

}  // namespace game
