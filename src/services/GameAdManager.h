#pragma once
// The ad manager: the one behaviour through which the game shows full-screen ads. It owns an
// interstitial, a rewarded and an app-open ad of the ad service, loads each, shows it on request
// behind the internet check, and loads the next one after use. It arms the reminder
// notification when it starts. One per scene; the first live one serves, a later copy while it
// lives switches its own object off.
//
// Every SDK event is handed to the main thread (the service's executor) before its handler
// runs; the interstitial's handlers do their second half one frame later, as the SDK's
// executor runs it. Only an ad that opened changes the time scale back when it goes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/FullScreenAd.h"
#include "platform/scene/Behaviour.h"
#include "shared/ManagerCalls.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GameAdManager : public engine::Behaviour, public AdCalls {
public:
    /// The single live instance; empty when its object is gone.
    static engine::LiveInstance<GameAdManager>& _instance();
    static constexpr const char* kTypeName = "GameAdManager";
    static void Describe(engine::TypeBuilder<GameAdManager>& type);

    // --- settings (the defaults are the ad network's published sample units) ---------------
    std::string InterstitialIDAndroid = "ca-app-pub-3940256099942544/1033173712";
    std::string AppOpenAdIDAndroid = "ca-app-pub-3940256099942544/3419835294";
    std::string RewardedAdIDAndroid = "ca-app-pub-3940256099942544/5224354917";
    std::string InterstitialIDIos = "ca-app-pub-3940256099942544/1033173712";
    std::string AppOpenAdIDIos = "ca-app-pub-3940256099942544/5662855259";
    std::string RewardedAdIDIos = "ca-app-pub-3940256099942544/5224354917";
    std::vector<std::string> AdExcludedAndroidAPIVersions;
    bool EnableNetworkCheck = true;
    std::string InternetConnectionCheckUrl = "http://www.google.com/";
    int ConnectivityCheckTimeout = 1;  ///< seconds
    std::string NotificationTitle = "Take care of the Pregnant Mother!";
    std::string NotificationBody = "Hurry Up And Come to the Pregnant Mom!";
    int NotificationDelayInMinutes = 15;
    bool RepeatNotification = true;

    // --- run-time state ------------------------------------------------------------------------
    std::shared_ptr<engine::FullScreenAd> interstitialAd;
    std::shared_ptr<engine::FullScreenAd> rewardedAd;
    std::shared_ptr<engine::FullScreenAd> myAppOpenAd;
    bool isShowingAd = false;
    std::string InterstitialID, AppOpenAdID, RewardedAdID;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- what the level asks for (none returns a result, none waits) -------------------------
    void ShowInterstitialAd() override;
    void ShowRewardedAd() override;
    void ShowAppOpenAdIfAvailable() override;

    // --- the internet check -------------------------------------------------------------------
    /// True when ads may run on this operating system.
    bool isWhitelistedAPI() const;
    /// Runs `successAction` once the internet check passes (at once when the check is off).
    void ExecuteWhenConnected(std::function<void()> successAction);
    /// A HEAD request to the probe address; `action` gets whether an error-free 200 came back.
    engine::Routine CheckInternetConnectionAndExecute(std::function<void(bool)> action);
    /// The address the check asks (the runner's or the page's override, else the setting).
    std::string ProbeUrl() const;

    /// Arms the reminder notification (every start).
    void InitializeNotifications();

    /// Seconds before the next rewarded load after `failures` failed loads in a row.
    static float RewardedRetryDelay(int failures);

private:
    void InitializeAdUnits();
    void InitializeInterstitialAds();
    void InitializeAppOpenAd();
    void InitializeRewardedAd();
    engine::AdRequest CreateAdRequest() const { return {}; }

    /// Wraps a handler so it runs on the main thread, and only while this manager lives.
    template <class... A>
    std::function<void(A...)> OnMain(void (GameAdManager::*handler)(A...));
    void Later(void (GameAdManager::*step)());
    /// An open interstitial or rewarded ad holds time stopped under its own name; closing or
    /// failing lets go of its hold only, so a game paused under it stays paused.
    void HoldTime(const char* holder);
    void ReleaseTime(const char* holder);
    static constexpr const char* kInterstitialHold = "interstitial";
    static constexpr const char* kRewardedHold = "rewarded";
    void PauseMusic();
    void PlayMusic();

    // Interstitial handlers: the first half, then (one frame later) the second.
    void HandleInterstitialOpening();
    void HandleInterstitialOpeningLater();
    void HandleInterstitialFailedToShow(const engine::AdError& error);
    void HandleInterstitialFailedToShowLater();
    void HandleInterstitialFailedToLoad(const engine::AdError& error);
    void HandleInterstitialFailedToLoadLater();
    void HandleInterstitialClosed();
    void HandleInterstitialClosedLater();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const engine::AdError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::AdError& error);
    void HandleUserEarnedReward(const engine::Reward& reward);
    void HandleRewardedAdClosed();
    engine::Routine RetryRewardedLoad(float seconds);

    void HandleAppOpenLoaded(std::shared_ptr<engine::FullScreenAd> ad);
    void HandleAppOpenPresented();
    void HandleAppOpenDismissed();
    void HandleAppOpenFailedToPresent(const engine::AdError& error);
    void HandleAppOpenImpression();
    void HandleAppOpenPaid(const engine::AdValue& value);

    static void Release(std::shared_ptr<engine::FullScreenAd>& ad);

    int rewardedFailures_ = 0;
};

}  // namespace game
