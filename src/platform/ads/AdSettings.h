#pragma once
// How the local ad service behaves: whether each format fills, how long a load takes, whether
// showing fails, whether a rewarded ad pays, how long the overlays run. Tests and players set
// these in a file beside the prefs ("ads.json") or with the runner's --ads option.
//
//   engine::AdServiceSettings s;                       // every ad fills after 0.5 s
//   ApplyAdSettingsText(s, "rewarded.fill=0,loadDelay=2");
//
// Keys: fill, loadDelay, failShow (all formats) or "<format>.<key>" with format one of
// interstitial, rewarded, appOpen, banner; rewardEarned, interstitialCloseAfter,
// rewardedSeconds, initializeDelay. Booleans are 0/1/true/false, delays are seconds (0 to 600).

#include <string>
#include <string_view>

namespace engine {

struct AdFormatSettings {
    bool fill = true;               ///< false: every load fails with "No fill."
    float loadDelaySeconds = 0.5f;  ///< from the load request to its result
    bool failShow = false;          ///< true: a loaded ad fails when shown
};

struct AdServiceSettings {
    AdFormatSettings interstitial;
    AdFormatSettings rewarded;
    AdFormatSettings appOpen;
    AdFormatSettings banner;
    float initializeDelaySeconds = 0.2f;  ///< from Initialize to its completion
    bool rewardEarned = true;             ///< a rewarded ad watched to its end pays its reward
    float interstitialCloseAfterSeconds = 3.f;  ///< the interstitial's close button appears
    float rewardedSeconds = 5.f;  ///< the rewarded ad runs this long, then pays and may close
};

/// Sets one key; returns "" or what was wrong.
std::string ApplyAdSetting(AdServiceSettings& settings, std::string_view key,
                           std::string_view value);
/// Applies "key=value,key=value"; returns "" or the first error.
std::string ApplyAdSettingsText(AdServiceSettings& settings, std::string_view text);
/// Applies a JSON object of keys to values (numbers, booleans or strings); returns "" or the
/// first error, naming the key.
std::string ApplyAdSettingsJson(AdServiceSettings& settings, std::string_view json);

}  // namespace engine
