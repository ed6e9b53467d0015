#pragma once
// The engine runtime: owns the loaded scenes and the services behaviours use, and runs the
// frame loop in a fixed order:
//
//   input -> physics steps of 0.02 s game time (FixedUpdate, simulation, trigger callbacks)
//   -> Update of active behaviours in scene order -> timed routines whose waits have ended
//   -> rendering (onRender) -> end-of-frame waits -> a requested scene load -> prefs write-behind
//
//   Engine engine({.assetsDir = "assets", .prefsStorage = std::move(storage)}, RegisterGameTypes);
//   if (auto error = engine.Init(); !error.empty()) ...
//   if (auto error = engine.LoadScene(0); !error.empty()) ...
//   while (running) engine.Frame(1.f / 30.f);
//
// The fronts (desktop, web, headless) differ only in how they feed input and present frames.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/appservices/AppServices.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebOpener.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/notify/SystemNotifier.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/review/ReviewService.h"
#include "platform/runtime/RuntimeEvents.h"
#include "platform/runtime/SoundEffects.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiSystem.h"

namespace engine {

class PhysicsBridge;

/// Registers every type the runtime itself provides (renderer, colliders, UI, on-screen
/// controls, ...); the Engine does this before the game's own types.
void RegisterRuntimeTypes(TypeRegistry& types);

struct EngineConfig {
    std::filesystem::path assetsDir = "assets";
    /// Where the prefs live; a memory store when empty.
    std::unique_ptr<PrefsStorage> prefsStorage;
    PreferenceStoreSettings prefsSettings;
    Vec2 screenSize{1280.f, 720.f};

    // --- device and SDK services (headless defaults: simulated and deterministic) ----------
    AdServiceSettings adSettings;
    AdEventQueue::Mode adDelivery = AdEventQueue::Mode::Frames;
    HttpClient::Mode httpMode = HttpClient::Mode::Simulated;
    /// When set, the internet check asks this address instead of the game's own setting.
    std::string probeUrl;
    /// Where the notification schedule lives; in memory when null.
    std::unique_ptr<PrefsStorage> notificationStorage;
    /// Hand reminders that come due to the desktop or the browser (the window and the page).
    bool showNotifications = false;
    /// The tool that hands them to the desktop's notification service.
    std::string notifierProgram = "gdbus";
    DependencyStatus appServicesResult = DependencyStatus::Available;
    /// The operating system as the game sees it; the device's own when empty.
    std::string osDescription;
};

/// The engine is the host of its scenes' components: they see it through the narrow SceneHost
/// and UiHost, the game's behaviours through all of it.
class Engine final : public UiHost {
public:
    Engine(EngineConfig config, const std::function<void(TypeRegistry&)>& registerTypes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Reads the build list; returns "" or the error.
    [[nodiscard]] std::string Init();

    // --- scenes ------------------------------------------------------------------------------
    /// Loads a scene of the build list by name or position: at once outside a frame, at the end
    /// of the frame inside one. Returns "" or why it was refused (also logged when the game
    /// asked from inside a frame).
    [[nodiscard]] std::string LoadScene(const std::string& name);
    [[nodiscard]] std::string LoadScene(int buildIndex);
    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    /// The persistent scene and the active one, in update order.
    std::vector<const Scene*> Scenes() const override;
    const BuildList& Build() const { return *build_; }
    /// Hides `object` at once and destroys it (with its children) when the frame or the scene
    /// start in progress is over; its behaviours get OnDestroy then.
    void Destroy(GameObject& object);
    /// A load that failed at the end of a frame (bad scene data): the front stops with it.
    const std::string& fatalError() const { return fatalError_; }

    // --- the frame loop ------------------------------------------------------------------------
    void Frame(float unscaledSeconds);
    bool inFrame() const { return inFrame_; }
    /// Called in the render phase of each frame.
    std::function<void()> onRender;
    /// Saves prefs and ends the scenes (exit).
    void Shutdown();

    // --- services ------------------------------------------------------------------------------
    GameTime& Time() { return time_; }
    engine::Input& Input() override { return input_; }
    PreferenceStore& Prefs() { return *prefs_; }
    UiSystem& Ui() override { return ui_; }
    const UiSystem& Ui() const override { return ui_; }
    PhysicsBridge& Physics() { return *physics_; }
    Reachability& Network() { return network_; }
    AdService& Ads() { return *ads_; }
    HttpClient& Http() { return *http_; }
    /// The address the internet check asks instead of the game's own, or "".
    const std::string& ProbeUrlOverride() const { return config_.probeUrl; }
    NotificationCenter& Notifications() { return *notifications_; }
    /// The one-line description of the operating system and its version.
    const std::string& OsDescription() const { return osDescription_; }
    engine::AppServices& AppServices() { return *appServices_; }
    /// Opens web addresses (http and https only).
    WebOpener& Links() { return links_; }
    /// The in-app review flow.
    ReviewService& Review() { return review_; }
    RuntimeEvents& Events() { return events_; }
    /// The sound rule and the starts of the game's sounds.
    SoundEffects& Sounds() { return sounds_; }
    const TypeRegistry& Types() const { return types_; }

    Vec2 ScreenSize() const override { return screen_; }
    /// Safe area in pixels (x, y, w, h); the whole screen unless a phone reports insets.
    Vec4 SafeArea() const override;
    std::optional<RaycastHit> RaycastWorld(Vec3 origin, Vec3 direction,
                                           float maxDistance) const override;
    BodyPort& Bodies() override;
    void ButtonClicked(UIButton& button) override { events_.ButtonClicked(button); }
    void TextChanged(UIText& text) override { events_.TextChanged(text); }
    void ListenToButtonClicks(std::function<void(UIButton&)> listener) override {
        events_.onButtonClicked.push_back(std::move(listener));
    }
    void SetScreenSize(Vec2 size) { screen_ = size; }
    void SetSafeAreaInsets(Vec4 leftBottomRightTop) { insets_ = leftBottomRightTop; }

    /// Runs `task` on the main thread at the start of the next frame (callable from any thread):
    /// the ad service's main-thread executor.
    void Post(std::function<void()> task);

private:
    std::string DoLoad(int buildIndex);
    void StartScene(Scene& scene);
    void RunFixedStep();
    void RunUpdates();
    void RunRoutines(RoutineRunner::Phase phase);
    void DrainPosted();
    void WireObservers(Scene& scene);
    void RouteTouches(const std::vector<TouchEvent>& events);
    void ShowDueNotifications();
    void DestroyPending();

    EngineConfig config_;
    TypeRegistry types_;
    std::optional<BuildList> build_;
    GameTime time_;
    engine::Input input_;
    std::unique_ptr<PreferenceStore> prefs_;
    UiSystem ui_;
    std::unique_ptr<PhysicsBridge> physics_;
    Reachability network_;
    WebOpener links_;
    ReviewService review_{network_, links_};
    RuntimeEvents events_;
    SoundEffects sounds_{*this};
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Vec2 screen_;
    Vec4 insets_{0.f};
    double fixedAccumulator_ = 0.0;
    float lastTimeScale_ = 1.f;
    bool inFrame_ = false;
    std::optional<int> pendingLoad_;
    std::vector<WeakRef<GameObject>> pendingDestroy_;
    std::string fatalError_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::string osDescription_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<SystemNotifier> notifier_;  // before the posted tasks go: it posts
    double nextNotificationCheck_ = 0.0;
    std::unique_ptr<engine::AppServices> appServices_;
    std::shared_ptr<AdService> ads_;  // last: its worker stops first
};

}  // namespace engine
