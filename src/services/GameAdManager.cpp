#include "services/GameAdManager.h"

namespace game {

engine::LiveInstance<GameAdManager>& GameAdManager::_instance() {
    static engine::LiveInstance<GameAdManager> slot;
    return slot;
}

void GameAdManager::Awake() {
    if (_instance().Get()) return;  // another scene's manager is still live
    _instance().Set(this, this);
    AdCalls::Live().Set(this, this);
}

void GameAdManager::OnDestroy() {
    if (_instance().Get() == this) {
        _instance().Clear();
        AdCalls::Live().Clear();
    }
}

void GameAdManager::ShowInterstitialAd() {
    ++interstitialRequests;
}
void GameAdManager::ShowRewardedAd() {
    ++rewardedRequests;
}
void GameAdManager::ShowAppOpenAdIfAvailable() {
    ++appOpenRequests;
}

}  // namespace game
