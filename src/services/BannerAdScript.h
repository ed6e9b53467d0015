#pragma once
// A banner at the top of the screen, loaded five seconds of game time after its scene starts.
// It is destroyed with its behaviour (a banner of one scene does not stay over the next).

#include <memory>

#include "platform/ads/BannerView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/LiveInstance.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class BannerAdScript : public engine::Behaviour {
public:
    /// The ad network's published sample banner unit.
    static constexpr const char* kBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    /// The banner behaviour created last.
    static engine::LiveInstance<BannerAdScript>& instance();
    static constexpr const char* kTypeName = "BannerAdScript";
    static void Describe(engine::TypeBuilder<BannerAdScript>& type);

    std::shared_ptr<engine::BannerView> bannerView;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Destroys the banner and lets go of it (a control may call this).
    void DestroyAds();

private:
    void RequestBanner();
    engine::Routine LoadBannerLater();
};

}  // namespace game
