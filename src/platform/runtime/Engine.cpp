#include "platform/runtime/Engine.h"

#include "platform/controls/OnScreenControls.h"
#include "platform/device/OperatingSystem.h"
#include "platform/log/Log.h"
#include "platform/log/MainThread.h"
#include "platform/log/MessageText.h"
#include "platform/notify/SystemNotifier.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/review/ReviewDialog.h"
#include "platform/runtime/EngineComponents.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

GameTime& Behaviour::Time() const {
    return engine().Time();
}
Input& Behaviour::Input() const {
    return engine().Input();
}
PreferenceStore& Behaviour::Prefs() const {
    return engine().Prefs();
}

// Returns 0 when the object is inactive and nothing was started.
RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        log::Warning("Coroutine couldn't be started because the game object '" + gameObject().name +
                     "' is inactive");
        return 0;
    }
    if (HasEngine()) routines_.SetTime(&engine().Time());
    return routines_.Start(std::move(routine));
}

void RegisterRuntimeTypes(TypeRegistry& types) {
    RegisterEngineComponents(types);
    RegisterInputComponents(types);
    types.Add<ReviewDialog>();
}

Engine::Engine(EngineConfig config, const std::function<void(TypeRegistry&)>& registerTypes)
    : config_(std::move(config)), screen_(config_.screenSize) {
    RegisterRuntimeTypes(types_);
    if (registerTypes) registerTypes(types_);
    auto storage = std::move(config_.prefsStorage);
    if (!storage) storage = std::make_unique<MemoryPrefsStorage>();
    prefs_ = std::make_unique<PreferenceStore>(std::move(storage), config_.prefsSettings);
    physics_ = std::make_unique<PhysicsBridge>(*this);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, this, this);
    persistent_->SetLive(true);
    WireObservers(*persistent_);

    MarkMainThread();
    osDescription_ =
        config_.osDescription.empty() ? OperatingSystemDescription() : config_.osDescription;
    http_ = std::make_unique<HttpClient>(config_.httpMode, &network_);
    links_.SetBundleFolder(config_.assetsDir.string());  // the game's own pages are in pages/
    auto schedule = std::move(config_.notificationStorage);
    if (!schedule) schedule = std::make_unique<MemoryPrefsStorage>();
    notifications_ = std::make_unique<NotificationCenter>(std::move(schedule));
    if (config_.showNotifications) {
        notifier_ = std::make_unique<SystemNotifier>(config_.notifierProgram);
        // One reminder on the desktop at a time: cancelled on the schedule, gone from there.
        notifications_->onCancelled = [this](int id) { notifier_->Withdraw(id); };
    }
    appServices_ = std::make_unique<engine::AppServices>(config_.appServicesResult);
    ads_ = AdService::Make(
        config_.adSettings, config_.adDelivery,
        [this](std::function<void()> task) { Post(std::move(task)); },
        [this] { return network_.reachable(); });
    // The one focus: a full-screen ad or a shown overlay stands over the game, whichever
    // source fed the input (keys, mouse, gamepad, touches, a script, a recording, the bot).
    input_.SetFocus([this] { return ads_->Overlay() != nullptr || ui_.OverlayShown(); },
                    [this](int finger) { return ui_.OverlayOwnsFinger(finger); });
}

Engine::~Engine() {
    ads_->Stop();  // no ad event runs while the scenes go
    // Each scene leaves the physics world before its objects are destroyed, here as in DoLoad and
    // Shutdown.
    if (active_) {
        physics_->RemoveScene(*active_);
        active_->DestroyAll();
    }
    physics_->RemoveScene(*persistent_);
    persistent_->DestroyAll();
    active_.reset();
    persistent_.reset();
}

// Returns an empty string on success. Until then build_ is empty and LoadScene refuses every
// scene.
std::string Engine::Init() {
    std::string error;
    build_ = BuildList::Load(config_.assetsDir / "scenes", error);
    return build_ ? std::string() : error;
}

// The persistent scene comes first. The pointer to the active scene is good only until the next
// load replaces it.
std::vector<const Scene*> Engine::Scenes() const {
    std::vector<const Scene*> out{persistent_.get()};
    if (active_) out.push_back(active_.get());
    return out;
}

std::optional<RaycastHit> Engine::RaycastWorld(Vec3 origin, Vec3 direction,
                                               float maxDistance) const {
    return physics_->Raycast(origin, direction, maxDistance);
}

BodyPort& Engine::Bodies() {
    return *physics_;
}

// Position, then size: a 1000 x 2000 screen with insets (10, 20, 30, 40) gives (10, 20, 960,
// 1940).
Vec4 Engine::SafeArea() const {
    return {insets_.x, insets_.y, screen_.x - insets_.x - insets_.z,
            screen_.y - insets_.y - insets_.w};
}

void Engine::Post(std::function<void()> task) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

// The tasks run after the lock is released, so one that calls Post does not block on its own
// thread's lock; what it posts runs in the next frame.
void Engine::DrainPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (auto& t : tasks)
        t();
}

std::string Engine::LoadScene(const std::string& name) {
    const int index = build_ ? build_->IndexOf(name) : -1;
    if (index < 0) {
        std::string error = "Scene '" + ShortForMessage(name) +
                            "' couldn't be loaded because it is not in the build list (" +
                            (config_.assetsDir / "scenes" / "build.json").string() + ")";
        if (inFrame_) log::Error(error);  // the game asked: outside a frame the caller reports it
        return error;
    }
    return LoadScene(index);
}

std::string Engine::LoadScene(int buildIndex) {
    if (!build_ || !build_->At(buildIndex)) {
        std::string error = "Scene at build position " + std::to_string(buildIndex) +
                            " couldn't be loaded: the build list has " +
                            std::to_string(build_ ? build_->entries().size() : 0) + " scenes";
        if (inFrame_) log::Error(error);
        return error;
    }
    // Inside a frame an empty result means only that the load is noted, not that it worked. A
    // second request in the same frame replaces the first.
    if (inFrame_) {
        pendingLoad_ = buildIndex;
        return {};
    }
    return DoLoad(buildIndex);
}

void Engine::WireObservers(Scene& scene) {
    scene.SetActiveObserver(
        [this](GameObject& o, bool active) { events_.ActiveChanged(o, active); });
}

std::string Engine::DoLoad(int buildIndex) {
    const BuildEntry& entry = *build_->At(buildIndex);
    prefs_->Flush();

    // Read the new scene first: a bad file leaves the current one running.
    auto scene = std::make_unique<Scene>(entry.name, buildIndex, this, this);
    SceneLoader loader(types_, config_.assetsDir / "prefabs");
    std::string error = loader.LoadFile(build_->PathOf(entry), *scene);
    if (!error.empty()) {
        scene->DestroyAll();
        return error;
    }

    if (active_) {
        // Roots marked to survive move to the persistent scene before the rest goes.
        physics_->RemoveScene(*active_);
        for (GameObject* root : active_->roots()) {
            if (root->persistent()) persistent_->AdoptRoot(*active_, *root);
        }
        active_->DestroyAll();
        active_.reset();
    }
    ui_.Reset();
    input_.Reset();
    physics_->RemoveScene(*persistent_);

    // Roots of the new scene marked to survive go to the persistent scene at once.
    for (GameObject* root : scene->roots()) {
        if (root->persistent()) persistent_->AdoptRoot(*scene, *root);
    }
    active_ = std::move(scene);
    WireObservers(*active_);
    physics_->AddScene(*persistent_);
    physics_->AddScene(*active_);
    events_.SceneLoaded(*active_);
    StartScene(*active_);
    sounds_.ScenesChanged();
    DestroyPending();
    return {};
}

// The object turns inactive at once but exists until DestroyPending. Asking twice does no harm:
// the weak reference is empty the second time.
void Engine::Destroy(GameObject& object) {
    pendingDestroy_.emplace_back(&object);
    object.SetActive(false);
}

void Engine::DestroyPending() {
    // Hooks that run here may ask for more; those go in the next round.
    while (!pendingDestroy_.empty()) {
        std::vector<WeakRef<GameObject>> batch;
        // Swapping first keeps this loop's list unchanged while hooks add to pendingDestroy_.
        batch.swap(pendingDestroy_);
        for (const WeakRef<GameObject>& ref : batch) {
            GameObject* o = ref.Get();
            // Already gone, for example as the child of an object destroyed earlier.
            if (!o) continue;
            Scene* scene = o->scene();
            // The physics world is rebuilt only when the object takes part in it.
            const bool physical =
                o->GetComponentInChildren<Collider>() || o->GetComponentInChildren<Rigidbody>();
            if (physical) physics_->RemoveScene(*scene);
            scene->DestroyObject(*o);
            if (physical) physics_->AddScene(*scene);
        }
    }
}

void Engine::StartScene(Scene& scene) {
    scene.SetLive(true);
    // Awake and OnEnable for every behaviour that starts active, then every Start.
    std::vector<Behaviour*> behaviours = persistent_->behaviours();
    behaviours.insert(behaviours.end(), scene.behaviours().begin(), scene.behaviours().end());
    for (Behaviour* b : behaviours) {
        if (b->awoken_ || !b->gameObject().activeInHierarchy()) continue;
        b->routines_.SetTime(&time_);
        b->awoken_ = true;
        b->Awake();
        if (b->enabled()) b->OnEnable();
    }
    for (Behaviour* b : behaviours) {
        if (b->started_ || !b->awoken_ || !b->enabled() || !b->gameObject().activeInHierarchy())
            continue;
        b->started_ = true;
        b->Start();
    }
    // Sources that play on awake start with their scene, so every front agrees on what plays.
    // (Effects start under the sound rule instead, see SoundEffects.)
    for (AudioSource* source : scene.FindComponents<AudioSource>()) {
        if (source->playOnAwake && !source->effect && source->playCount() == 0 &&
            source->enabled() && source->gameObject().activeInHierarchy())
            source->Play();
    }
}

void Engine::Frame(float unscaledSeconds) {
    inFrame_ = true;
    time_.BeginFrame(unscaledSeconds);
    DrainPosted();
    ads_->Tick(unscaledSeconds);
    http_->Poll();
    appServices_->Poll();
    ShowDueNotifications();
    review_.Tick();

    // Input: this frame's touches, and the UI's share of them.
    RouteTouches(input_.BeginFrame());

    // Physics steps in scaled game time.
    fixedAccumulator_ += static_cast<double>(unscaledSeconds) * time_.timeScale();
    constexpr double kStep = GameTime::kFixedDeltaTime;
    constexpr int kMaxStepsPerFrame = 10;  // a long stall does not become a spiral
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= kStep && steps < kMaxStepsPerFrame) {
        fixedAccumulator_ -= kStep;
        ++steps;
        RunFixedStep();
    }
    if (steps == kMaxStepsPerFrame) fixedAccumulator_ = 0.0;

    RunUpdates();
    RunRoutines(RoutineRunner::Phase::Routines);
    if (onRender) onRender();
    RunRoutines(RoutineRunner::Phase::EndOfFrame);
    inFrame_ = false;
    DestroyPending();

    if (pendingLoad_) {
        int index = *pendingLoad_;
        pendingLoad_.reset();
        std::string error = DoLoad(index);
        if (!error.empty()) {
            log::Error(error);
            fatalError_ = error;
        }
    }
    // A pause saves at once: a paused phone is often a phone about to close the game.
    sounds_.Update();
    if (time_.timeScale() == 0.f && lastTimeScale_ != 0.f) prefs_->Flush();
    lastTimeScale_ = time_.timeScale();
    prefs_->Tick(time_.unscaledTime());
}

void Engine::RouteTouches(const std::vector<TouchEvent>& events) {
    // The top of what stands over the game owns the touches that begin now: a full-screen ad
    // (its buttons take every touch), else the top overlay, else the UI and the world.
    // The review dialog is an overlay too, while it is open.
    if (ReviewDialog* dialog = ReviewDialog::Live().Get()) ui_.AddOverlay(dialog->panel);
    UiSystem::Focus focus;
    focus.covered = ads_->Overlay() != nullptr;
    if (!focus.covered) focus.overlay = ui_.TopOverlay(Scenes());
    if (focus.covered) {
        for (const TouchEvent& e : events) {
            if (e.phase == TouchPhase::Began)
                ads_->Touch(e.position.x, e.position.y, screen_.x, screen_.y);
        }
    }
    ui_.Route(Scenes(), events, focus);
    input_.HideOverlayFingers();
}

void Engine::ShowDueNotifications() {
    if (!config_.showNotifications || time_.unscaledTime() < nextNotificationCheck_) return;
    nextNotificationCheck_ = time_.unscaledTime() + 1.0;
    for (const ScheduledNotification& due : notifications_->TakeDue()) {
        // The service answers on the notifier's thread; the line is written on the main one.
        notifier_->Show(
            due.id, due.notification.title, due.notification.text,
            [this, id = due.id, title = due.notification.title](bool accepted,
                                                                const std::string& why) {
                Post([id, title, accepted, why] {
                    if (accepted)
                        log::Info("Reminder " + std::to_string(id) + " shown: " + title);
                    else
                        log::Warning("Reminder " + std::to_string(id) +
                                     " is due but was not shown: " + why);
                });
            });
    }
}

namespace {

// Each behaviour is tested just before its turn, so one switched off earlier in the same pass is
// skipped.
template <class F>
void ForEachLive(const std::vector<Behaviour*>& list, F&& f) {
    // The list does not change during a frame: scenes load only between frames.
    for (Behaviour* b : list) {
        if (!b->enabled() || !b->gameObject().activeInHierarchy()) continue;
        f(*b);
    }
}

}  // namespace

// Behaviours that became active after their scene started get their Awake and Start here, just
// before their first FixedUpdate. Physics steps last, so it works with what those calls have set.
void Engine::RunFixedStep() {
    time_.SetInFixedStep(true);
    auto fixed = [](Behaviour& b) {
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (!b.started_) {
            b.started_ = true;
            b.Start();
        }
        b.FixedUpdate();
    };
    ForEachLive(persistent_->behaviours(), fixed);
    if (active_) ForEachLive(active_->behaviours(), fixed);
    physics_->Step(GameTime::kFixedDeltaTime);
    time_.SetInFixedStep(false);
}

// Shares the flags with RunFixedStep, so Awake and Start run once whichever comes first; a short
// frame may have no fixed step at all.
void Engine::RunUpdates() {
    auto update = [](Behaviour& b) {
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (!b.started_) {
            b.started_ = true;
            b.Start();
        }
        b.Update();
    };
    ForEachLive(persistent_->behaviours(), update);
    if (active_) ForEachLive(active_->behaviours(), update);
}

// Unlike ForEachLive, this does not test whether a behaviour is enabled or its object active
// before resuming its coroutines.
void Engine::RunRoutines(RoutineRunner::Phase phase) {
    for (Behaviour* b : persistent_->behaviours())
        b->routines_.ResumeDue(phase);
    if (active_) {
        for (Behaviour* b : active_->behaviours())
            b->routines_.ResumeDue(phase);
    }
}

// The active scene is emptied but still held, and the persistent scene is left for the destructor.
void Engine::Shutdown() {
    prefs_->Flush();
    if (active_) {
        physics_->RemoveScene(*active_);
        active_->DestroyAll();
    }
}

}  // namespace engine
