/*
 * Start replaces the banner with a new one and starts a routine that loads it after a wait.
 * DestroyAds runs before each creation and again from OnDestroy, and the pointer it empties is
 * what the routine tests on waking.
 */
#include "services/BannerAdScript.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

engine::LiveInstance<BannerAdScript>& BannerAdScript::instance() {
    static engine::LiveInstance<BannerAdScript> slot;
    return slot;
}

void BannerAdScript::Describe(engine::TypeBuilder<BannerAdScript>& type) {
    type.Method("DestroyAds", &BannerAdScript::DestroyAds);
}

void BannerAdScript::Awake() {
    instance().Set(this, this);
}

void BannerAdScript::Start() {
    RequestBanner();
}

void BannerAdScript::OnDestroy() {
    DestroyAds();
}

void BannerAdScript::DestroyAds() {
    // Emptied as well, so a later load never goes into a destroyed view.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
}

void BannerAdScript::RequestBanner() {
    DestroyAds();
    bannerView = engine().Ads().CreateBanner(kBannerUnitId, engine::AdPosition::Top);
    StartCoroutine(LoadBannerLater());
}

engine::Routine BannerAdScript::LoadBannerLater() {
    const engine::AdRequest request;
    co_await engine::WaitForSeconds{5.f};
    // A DestroyAds during the wait leaves the pointer null, and the load is then skipped.
    if (bannerView) bannerView->LoadAd(request);
}

}  // namespace game
