/*
 * Keeps a play count in the preferences and chains two coroutines: the first waits, then counts,
 * and the second runs the review request and its launch one after the other.
 */
#include "menus/MyReviewManager.h"

#include <cstdint>

#include "platform/math/Saturating.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/review/ReviewService.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/PrefKeys.h"

namespace game {

void MyReviewManager::Describe(engine::TypeBuilder<MyReviewManager>& type) {
    type.Field("ReviewTriggerGamePlayCount", &MyReviewManager::ReviewTriggerGamePlayCount);
}

void MyReviewManager::Start() {
    StartCoroutine(CheckLater());
}

engine::Routine MyReviewManager::CheckLater() {
    // A scene left within the second counts no play.
    co_await engine::WaitForSeconds{1.f};
    CheckGamesPlayed();
}

void MyReviewManager::CheckGamesPlayed() {
    // The first play stores 1; later ones add 1 and stay at the largest int32 value instead of
    // wrapping.
    const int count =
        Prefs().HasKey(keys::kTotalGamesPlayed)
            ? engine::SaturatingAdd(Prefs().GetInt(keys::kTotalGamesPlayed), std::int32_t{1})
            : 1;
    Prefs().SetInt(keys::kTotalGamesPlayed, count);
    // With the default of 3, plays 1 to 3 only count and play 4 is the first to ask. The key's
    // presence, not its value, ends the asking.
    if (count > ReviewTriggerGamePlayCount && !Prefs().HasKey(keys::kIsRated))
        StartCoroutine(StartReviewFlow());
}

engine::Routine MyReviewManager::StartReviewFlow() {
    co_await engine::EndOfFrame{};
    engine::ReviewService& review = engine().Review();
    auto request = review.RequestReviewFlow();
    co_await engine::WaitForRequest{request.get()};
    // An error here or in the launch leaves kIsRated unwritten, so the next counted play asks
    // again.
    if (request->error != engine::ReviewError::None) co_return;
    auto launch = review.LaunchReviewFlow(request->info);
    co_await engine::WaitForRequest{launch.get()};
    if (launch->error == engine::ReviewError::None) Prefs().SetInt(keys::kIsRated, 1);
}

}  // namespace game
