#pragma once
// Stands in for the ad manager where a test looks at the level alone: counts what the level
// asks for and shows nothing. Register it as "AdCallsSpy" through GameFixture::extraTypes.

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/ManagerCalls.h"

namespace testing_support {

class AdCallsSpy : public engine::Behaviour, public game::AdCalls {
public:
    static void Register(engine::TypeRegistry& types) { types.Register<AdCallsSpy>("AdCallsSpy"); }
    void Awake() override { Live().Set(this, this); }
    void ShowInterstitialAd() override { ++interstitialRequests; }
    void ShowRewardedAd() override { ++rewardedRequests; }
    void ShowAppOpenAdIfAvailable() override { ++appOpenRequests; }

    int interstitialRequests = 0;
    int rewardedRequests = 0;
    int appOpenRequests = 0;
};

}  // namespace testing_support
