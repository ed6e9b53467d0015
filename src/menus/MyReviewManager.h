#pragma once
// Counts the plays (each start of its scene, one second in) and, from the play after
// `ReviewTriggerGamePlayCount` on, asks the review layer for its rating dialog until one flow
// has gone through without an error ("IsRated"). The game never learns the rating.

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class MyReviewManager : public engine::Behaviour {
public:
    int ReviewTriggerGamePlayCount = 3;

    static constexpr const char* kTypeName = "MyReviewManager";
    static void Describe(engine::TypeBuilder<MyReviewManager>& type);

    void Start() override;
    /// Counts this play and starts the review flow when it is due.
    void CheckGamesPlayed();

private:
    engine::Routine CheckLater();
    engine::Routine StartReviewFlow();
};

}  // namespace game
