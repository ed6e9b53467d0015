#pragma once
// The ad manager: one per scene; the first live one takes over as the single live instance
// when the previous one has gone with its scene. Its ad cycles are built on the local ad
// service; until they are, the requests are logged and dropped (the game never waits on them).

#include "platform/scene/Behaviour.h"
#include "shared/ManagerCalls.h"

namespace game {

class GameAdManager : public engine::Behaviour, public AdCalls {
public:
    /// The single live instance; empty when its object is gone.
    static engine::LiveInstance<GameAdManager>& _instance();

    void Awake() override;
    void OnDestroy() override;

    void ShowInterstitialAd() override;
    void ShowRewardedAd() override;
    void ShowAppOpenAdIfAvailable() override;

    int interstitialRequests = 0;
    int rewardedRequests = 0;
    int appOpenRequests = 0;
};

}  // namespace game
