/*
 * Runs three ad cycles, each of which requests an ad, attaches handlers and requests the next
 * after a close. Start must set the unit ids before InitializeAdUnits, whose completion begins the
 * loads. SDK events pass through OnMain, which queues the matching handler on the service's
 * executor; interstitial handlers queue a second step through Later. The handlers share the ad
 * pointers (null means nothing to show), two named time holds and the music calls. The show
 * methods test their pointer before the internet check and again after it, since the ad can be
 * released in between.
 */
#include "services/GameAdManager.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "platform/ads/AdService.h"
#include "platform/log/Assert.h"
#include "platform/log/Log.h"
#include "platform/log/MainThread.h"
#include "platform/math/Saturating.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelSignals.h"

namespace game {

namespace log = engine::log;
using engine::AdError;
using engine::FullScreenAd;

namespace {

// The reward amount as the log prints numbers: "40", "2.5".
std::string AmountText(double amount) {
    // The round trip through long long drops any fraction: 40.0 comes back equal and prints "40",
    // while 2.5 comes back as 2 and goes on to the decimal form.
    if (amount == static_cast<double>(static_cast<long long>(amount)))
        return std::to_string(static_cast<long long>(amount));
    std::string text = std::to_string(amount);
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and loses its five closing
    // zeros.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    return text;
}

}  // namespace

engine::LiveInstance<GameAdManager>& GameAdManager::_instance() {
    static engine::LiveInstance<GameAdManager> slot;
    return slot;
}

void GameAdManager::Describe(engine::TypeBuilder<GameAdManager>& type) {
    type.Field("InterstitialIDAndroid", &GameAdManager::InterstitialIDAndroid)
        .Field("AppOpenAdIDAndroid", &GameAdManager::AppOpenAdIDAndroid)
        .Field("RewardedAdIDAndroid", &GameAdManager::RewardedAdIDAndroid)
        .Field("InterstitialIDIos", &GameAdManager::InterstitialIDIos)
        .Field("AppOpenAdIDIos", &GameAdManager::AppOpenAdIDIos)
        .Field("RewardedAdIDIos", &GameAdManager::RewardedAdIDIos)
        .Field("AdExcludedAndroidAPIVersions", &GameAdManager::AdExcludedAndroidAPIVersions)
        .Field("EnableNetworkCheck", &GameAdManager::EnableNetworkCheck)
        .Field("InternetConnectionCheckUrl", &GameAdManager::InternetConnectionCheckUrl)
        .Field("ConnectivityCheckTimeout", &GameAdManager::ConnectivityCheckTimeout)
        .Field("NotificationTitle", &GameAdManager::NotificationTitle)
        .Field("NotificationBody", &GameAdManager::NotificationBody)
        .Field("NotificationDelayInMinutes", &GameAdManager::NotificationDelayInMinutes)
        .Static(&LevelSignals::rewardAdShown, false)
        .Field("RepeatNotification", &GameAdManager::RepeatNotification);
}

// --- life ----------------------------------------------------------------------------------------

void GameAdManager::Awake() {
    if (GameAdManager* live = _instance().Get(); live && live != this) {
        // Another scene's manager still serves: this copy takes no part.
        gameObject().SetActive(false);
        // Returning before both Set calls keeps the slots on the first manager.
        return;
    }
    _instance().Set(this, this);
    // The same object is also registered as AdCalls, the interface that declares the show methods;
    // the two slots are set and cleared together.
    AdCalls::Live().Set(this, this);
}

void GameAdManager::Start() {
    // This build runs the Android units.
    InterstitialID = InterstitialIDAndroid;
    // The ids have to be in place before InitializeAdUnits below, because the loads it leads to
    // read them.
    AppOpenAdID = AppOpenAdIDAndroid;
    RewardedAdID = RewardedAdIDAndroid;
    InitializeNotifications();
    InitializeAdUnits();
}

void GameAdManager::OnDestroy() {
    // An ad that goes with its scene no longer stands over the game.
    Time().Release(kInterstitialHold);
    // Both holds are let go by name without asking whether an ad is open, so a scene that ends
    // under an open ad does not leave time stopped.
    Time().Release(kRewardedHold);
    Release(interstitialAd);
    Release(rewardedAd);
    Release(myAppOpenAd);
    // A switched-off copy also gets here when it is destroyed; without this test it would
    // unregister the manager that still serves.
    if (_instance().Get() == this) {
        _instance().Clear();
        AdCalls::Live().Clear();
    }
}

// Takes the pointer by reference so the member itself ends up null, which the show methods and
// handlers test. Destroy is called explicitly because another shared_ptr to the ad may still
// exist. Null is accepted. Time holds and isShowingAd are left to the caller.
void GameAdManager::Release(std::shared_ptr<FullScreenAd>& ad) {
    if (ad) ad->Destroy();
    ad.reset();
}

// Builds two nested functions: the outer one is what the SDK calls, the inner one is what the
// executor runs later. Arguments are stored by decayed type, so a `const AdError&` is kept as an
// AdError of its own and does not depend on the SDK's object outliving the event.
template <class... A>
std::function<void(A...)> GameAdManager::OnMain(void (GameAdManager::*handler)(A...)) {
    engine::AdService* ads = &engine().Ads();
    // A weak reference rather than `this`, since an event can arrive, or wait in the queue, after
    // the manager is destroyed.
    engine::WeakRef<engine::Component> self(this);
    return [ads, self, handler](A... args) {
        // May run on the service's worker thread: only copy and hand over.
        ads->ExecuteInUpdate(
            [self, handler, copied = std::make_tuple(std::decay_t<A>(args)...)]() mutable {
                HL_ASSERT(engine::OnMainThread(), "ad handlers change game state");
                // The cast down from Component holds because the reference was made from this
                // class's own `this`.
                auto* me = static_cast<GameAdManager*>(self.Get());
                if (!me) return;  // the manager went with its scene meanwhile
                // The handler gets references to the copies in the tuple, not to the arguments the
                // SDK passed.
                std::apply([&](auto&... a) { (me->*handler)(a...); }, copied);
            });
    };
}

// Queues one more executor pass for a handler's second half. The manager is looked up again when
// the step runs, as it may have gone since the first half.
void GameAdManager::Later(void (GameAdManager::*step)()) {
    engine().Ads().ExecuteInUpdate([self = engine::WeakRef<engine::Component>(this), step] {
        HL_ASSERT(engine::OnMainThread(), "ad handlers change game state");
        if (auto* me = static_cast<GameAdManager*>(self.Get())) (me->*step)();
    });
}

void GameAdManager::HoldTime(const char* holder) {
    HL_ASSERT(engine::OnMainThread(), "the time scale is game state");
    Time().Hold(holder);
}

void GameAdManager::ReleaseTime(const char* holder) {
    HL_ASSERT(engine::OnMainThread(), "the time scale is game state");
    Time().Release(holder);
}

void GameAdManager::PauseMusic() {
    // With no live music manager the call does nothing; PlayMusic behaves the same way.
    if (MusicCalls* music = MusicCalls::Live().Get()) music->PauseBackgroundMusic();
}

void GameAdManager::PlayMusic() {
    if (MusicCalls* music = MusicCalls::Live().Get()) music->PlayBackgroundMusic();
}

// --- start-up
// --------------------------------------------------------------------------------------

void GameAdManager::InitializeAdUnits() {
    // On an excluded system the service is not initialised and no ad is created, so all three
    // pointers stay null and every show request returns at its first test.
    if (!isWhitelistedAPI()) return;
    engine::AdService* ads = &engine().Ads();
    engine::WeakRef<engine::Component> self(this);
    ads->Initialize([ads, self] {
        // The completion only queues the loads, so they start on the main thread whichever thread
        // it was called on.
        ads->ExecuteInUpdate([self] {
            HL_ASSERT(engine::OnMainThread(), "ad loads start on the main thread");
            auto* me = static_cast<GameAdManager*>(self.Get());
            if (!me) return;
            // The interstitial waits for the internet check before it is created; the other two
            // are requested at once.
            me->InitializeInterstitialAds();
            me->InitializeAppOpenAd();
            me->InitializeRewardedAd();
        });
    });
}

// --- shows ---------------------------------------------------------------------------------------

void GameAdManager::ShowInterstitialAd() {
    // This first test spares a network probe when there is no ad. The one inside the lambda is
    // needed as well: the check can take several frames, and the ad may be gone or still loading
    // when it passes.
    if (!interstitialAd) return;
    ExecuteWhenConnected([this] {
        if (interstitialAd && interstitialAd->IsLoaded()) {
            interstitialAd->Show();
            log::Info("Interstitial Ad showing from GameAdManager.");
        }
    });
}

void GameAdManager::ShowRewardedAd() {
    if (!rewardedAd) return;
    ExecuteWhenConnected([this] {
        // A failed load can release the ad during the check and leave the pointer null until the
        // retry.
        if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
    });
}

void GameAdManager::ShowAppOpenAdIfAvailable() {
    if (!myAppOpenAd || isShowingAd) return;
    // The handlers were attached once, when the ad arrived.
    ExecuteWhenConnected([this] {
        // No IsLoaded test is needed, because myAppOpenAd is filled only with an ad that has
        // loaded. The flag is read again because an earlier request may have opened the ad during
        // the check.
        if (myAppOpenAd && !isShowingAd) myAppOpenAd->Show();
    });
}

// --- interstitial cycle
// ----------------------------------------------------------------------------

void GameAdManager::InitializeInterstitialAds() {
    ExecuteWhenConnected([this] {
        // Overwriting the pointer alone would drop the old ad without its Destroy call.
        Release(interstitialAd);
        interstitialAd = engine().Ads().CreateInterstitial(InterstitialID);
        engine::AdEvents events;
        events.failedToLoad = OnMain(&GameAdManager::HandleInterstitialFailedToLoad);
        events.opening = OnMain(&GameAdManager::HandleInterstitialOpening);
        events.failedToShow = OnMain(&GameAdManager::HandleInterstitialFailedToShow);
        events.closed = OnMain(&GameAdManager::HandleInterstitialClosed);
        // The handlers go on before LoadAd so that an early failure finds them attached.
        interstitialAd->SetEvents(std::move(events));
        interstitialAd->LoadAd(CreateAdRequest());
    });
}

void GameAdManager::HandleInterstitialOpening() {
    HoldTime(kInterstitialHold);
    // Time stops in this step and the music pauses in the next.
    Later(&GameAdManager::HandleInterstitialOpeningLater);
}
void GameAdManager::HandleInterstitialOpeningLater() {
    PauseMusic();
}

void GameAdManager::HandleInterstitialFailedToShow(const AdError&) {
    // Only the ad's own hold goes: an ad that never opened held nothing, and a game paused
    // under it stays paused.
    ReleaseTime(kInterstitialHold);
    Later(&GameAdManager::HandleInterstitialFailedToShowLater);
}
void GameAdManager::HandleInterstitialFailedToShowLater() {
    PlayMusic();
    // The failed ad is destroyed in the queued second half, not inside the first handler.
    Release(interstitialAd);
}

void GameAdManager::HandleInterstitialFailedToLoad(const AdError&) {
    // An ad that failed to load never opened, so there is no hold to release and no music to
    // restart.
    Later(&GameAdManager::HandleInterstitialFailedToLoadLater);
}
void GameAdManager::HandleInterstitialFailedToLoadLater() {
    Release(interstitialAd);
}

void GameAdManager::HandleInterstitialClosed() {
    ReleaseTime(kInterstitialHold);
    Later(&GameAdManager::HandleInterstitialClosedLater);
}
void GameAdManager::HandleInterstitialClosedLater() {
    PlayMusic();
    // Destroys the closed ad and requests the next one, once the internet check passes.
    InitializeInterstitialAds();
}

// --- rewarded cycle
// --------------------------------------------------------------------------------

void GameAdManager::InitializeRewardedAd() {
    Release(rewardedAd);  // an ad replaced is an ad destroyed
    rewardedAd = engine().Ads().CreateRewarded(RewardedAdID);
    engine::AdEvents events;
    events.loaded = OnMain(&GameAdManager::HandleRewardedAdLoaded);
    events.failedToLoad = OnMain(&GameAdManager::HandleRewardedAdFailedToLoad);
    events.opening = OnMain(&GameAdManager::HandleRewardedAdOpening);
    events.failedToShow = OnMain(&GameAdManager::HandleRewardedAdFailedToShow);
    events.userEarnedReward = OnMain(&GameAdManager::HandleUserEarnedReward);
    events.closed = OnMain(&GameAdManager::HandleRewardedAdClosed);
    rewardedAd->SetEvents(std::move(events));
    rewardedAd->LoadAd(CreateAdRequest());
}

float GameAdManager::RewardedRetryDelay(int failures) {
    // 1, 2, 4, ... seconds, at most a minute: offline, a retry every frame would spin.
    const int doublings = std::clamp(failures - 1, 0, 6);
    // One failure gives 0 doublings and 1 second, four give 3 and 8 seconds, seven give 6 and 64,
    // cut to 60. The clamp also keeps the shift count in range: 0 failures still yields 1 second,
    // and a huge count stays at 60.
    return std::min(60.f, static_cast<float>(1 << doublings));
}

engine::Routine GameAdManager::RetryRewardedLoad(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    InitializeRewardedAd();
}

void GameAdManager::HandleRewardedAdLoaded() {
    // A successful load ends the run of failures, so the next failure starts again at 1 second.
    rewardedFailures_ = 0;
    log::Info("HandleRewardedAdLoaded event received");
}

void GameAdManager::HandleRewardedAdFailedToLoad(const AdError& error) {
    // A failure that arrives after the ad was released is only logged; it neither counts nor
    // starts another retry.
    if (rewardedAd) {
        Release(rewardedAd);
        // Counted before the delay is computed, so the first failure passes 1. Saturating, so a
        // long time offline cannot overflow the count.
        engine::SaturatingIncrement(rewardedFailures_);
        StartCoroutine(RetryRewardedLoad(RewardedRetryDelay(rewardedFailures_)));
    }
    log::Info("HandleRewardedAdFailedToLoad event received with message: " + error.message);
}

void GameAdManager::HandleRewardedAdOpening() {
    log::Info("HandleRewardedAdOpening event received");
    // Unlike the interstitial, the rewarded ad stops time and music in a single step.
    HoldTime(kRewardedHold);
    PauseMusic();
}

void GameAdManager::HandleRewardedAdFailedToShow(const AdError& error) {
    Release(rewardedAd);
    ReleaseTime(kRewardedHold);
    log::Info("HandleRewardedAdFailedToShow event received with message: " + error.message);
}

void GameAdManager::HandleUserEarnedReward(const engine::Reward& reward) {
    // Only logs; the flag that the level reads is raised in HandleRewardedAdClosed.
    log::Info("HandleRewardedAdRewarded event received for " + AmountText(reward.amount) + " " +
              reward.type);
}

void GameAdManager::HandleRewardedAdClosed() {
    log::Info("HandleRewardedAdClosed event received");
    // Destroys the ad just closed and begins loading its successor.
    InitializeRewardedAd();
    ReleaseTime(kRewardedHold);
    HL_ASSERT(engine::OnMainThread(), "the bonus flag is game state");
    // A plain flag, not a count: two ads closed before the level collects still make one bonus.
    LevelSignals::rewardAdShown = true;
    PlayMusic();
}

// --- app-open cycle
// --------------------------------------------------------------------------------

void GameAdManager::InitializeAppOpenAd() {
    log::Info("App open ad loaded.");
    engine::AdService* ads = &engine().Ads();
    engine::WeakRef<engine::Component> self(this);
    ads->LoadAppOpen(AppOpenAdID, engine::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                     [ads, self](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
                         // The text is copied here and the pointer reduced to a bool, so the
                         // queued step does not rely on `error` outliving this callback.
                         std::string message = error ? error->message : "";
                         ads->ExecuteInUpdate([self, ad, failed = error != nullptr, message] {
                             HL_ASSERT(engine::OnMainThread(), "the app-open ad is game state");
                             auto* me = static_cast<GameAdManager*>(self.Get());
                             if (!me) {
                                 // With the manager gone nothing would take the ad over, so it is
                                 // destroyed here.
                                 if (ad) ad->Destroy();
                                 return;
                             }
                             if (failed) {
                                 log::Info("Failed to load the ad. (reason: " + message + ")");
                                 return;
                             }
                             me->HandleAppOpenLoaded(ad);
                         });
                     });
}

void GameAdManager::HandleAppOpenLoaded(std::shared_ptr<FullScreenAd> ad) {
    // Destroys any earlier ad before the pointer is replaced.
    Release(myAppOpenAd);
    myAppOpenAd = std::move(ad);
    // Attached once per loaded ad: each event runs its handler once.
    engine::AdEvents events;
    events.presented = OnMain(&GameAdManager::HandleAppOpenPresented);
    events.dismissed = OnMain(&GameAdManager::HandleAppOpenDismissed);
    events.failedToPresent = OnMain(&GameAdManager::HandleAppOpenFailedToPresent);
    events.impressionRecorded = OnMain(&GameAdManager::HandleAppOpenImpression);
    events.paid = OnMain(&GameAdManager::HandleAppOpenPaid);
    myAppOpenAd->SetEvents(std::move(events));
}

void GameAdManager::HandleAppOpenPresented() {
    log::Info("Displayed app open ad");
    // Set when the ad appears, not when Show is called; until dismissal it turns away further show
    // requests.
    isShowingAd = true;
}

void GameAdManager::HandleAppOpenDismissed() {
    log::Info("Closed app open ad");
    Release(myAppOpenAd);
    isShowingAd = false;
    // The pointer stays null until the new ad arrives, so show requests in the meantime do
    // nothing.
    InitializeAppOpenAd();
}

void GameAdManager::HandleAppOpenFailedToPresent(const AdError& error) {
    log::Info("Failed to present the ad (reason: " + error.message + ")");
    // isShowingAd needs no reset, since only the presented event raises it.
    Release(myAppOpenAd);
    InitializeAppOpenAd();
}

void GameAdManager::HandleAppOpenImpression() {
    // This handler and the paid one below only log; ad, flag and time stay as they are.
    log::Info("Recorded ad impression");
}

void GameAdManager::HandleAppOpenPaid(const engine::AdValue& value) {
    log::Info("Received paid event. (currency: " + value.currencyCode +
              ", value: " + std::to_string(value.value));
}

}  // namespace game
