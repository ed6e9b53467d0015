#include "app/bot/AutoplayBot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/run/ScriptDriver.h"
#include "levels/Level01.h"
#include "menus/FirstScene.h"
#include "menus/LevelMenu.h"
#include "menus/MainMenu.h"
#include "platform/math/Elementary.h"
#include "platform/paint/ChannelCounter.h"
#include "platform/paint/RubToClean.h"
#include "platform/review/ReviewDialog.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/LocationFlags.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"
#include "shared/LevelTable.h"

namespace game {

using namespace engine;
using P = RigidbodyFirstPersonController;

namespace {

constexpr int kBlinkMemoryFrames = 20;
/// The input source of everything the bot presses.
constexpr const char* kSource = "bot";
constexpr int kListenFrames = 90;  // three seconds of the phone's music
constexpr int kAimFrames = 150;    // every part of a thing looked at from one place
constexpr int kSideFrames = 300;   // the longest walk to another side of it

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0.f, v.z};
}

/// Signed turn in degrees from `from` to `to` about the vertical (positive: to the right).
float YawBetween(Vec3 from, Vec3 to) {
    from = Flat(from);
    to = Flat(to);
    if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return 0.f;
    return glm::degrees(math::Atan2(glm::cross(from, to).y, glm::dot(from, to)));
}

/// The world box of a box trigger, as min and max corners.
bool InsideBox(const BoxCollider& box, Vec3 p) {
    const Mat4 inv = glm::inverse(box.gameObject().transform().WorldMatrix());
    const Vec3 local = Vec3(inv * Vec4(p, 1.f)) - box.center;
    const Vec3 h = box.size * 0.5f;
    return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y && std::abs(local.z) <= h.z;
}

template <class T>
std::vector<T*> Live(SceneIndex& index) {
    std::vector<T*> out;
    for (T* c : index.All<T>()) {
        if (c->enabled() && c->gameObject().activeInHierarchy()) out.push_back(c);
    }
    return out;
}

/// The component of type T in `scene`, looked up in the index rather than the scene's objects.
template <class T>
T* FindIn(SceneIndex& index, const Scene& scene) {
    for (T* c : index.All<T>()) {
        if (c->gameObject().scene() == &scene) return c;
    }
    return nullptr;
}

/// Another container for the same tag stands nearer `thing` (the egg rack beside the basket):
/// a player carries each thing to the container set out for it, the one next to it.
template <class Target>
bool NearerContainer(const std::vector<Target>& targets, const Target& mine,
                     const GameObject& thing) {
    const Vec3 at = thing.transform().position();
    const float own = glm::length(mine.sensor->transform().position() - at);
    for (const Target& other : targets) {
        if (&other == &mine || std::string_view(other.tag) != mine.tag) continue;
        if (glm::length(other.sensor->transform().position() - at) < own) return true;
    }
    return false;
}

}  // namespace

AutoplayBot::AutoplayBot(Engine& engine, ScriptDriver& driver)
    : engine_(engine), driver_(driver), navigator_(engine), index_(engine) {
    // The handler only counts into a number it shares: it outlives the bot harmlessly.
    engine_.Events().onSceneLoaded.push_back([loads = sceneLoads_](Scene&) { ++*loads; });
    seenLoads_ = *sceneLoads_;
}

void AutoplayBot::ForgetScene() {
    route_.clear();
    routeGoal_ = Vec3(1e9f);
    routeAge_ = 0;
    stillFrames_ = 0;
    unstick_ = 0;
    colours_.clear();
    colourSlots_.clear();
    colourGeneration_ = -1;
    dragTries_.clear();
    dragFrom_.clear();
    aimObject_ = nullptr;
    aimFrames_ = 0;
    endFrames_ = -1;
    nextPresses_ = 0;
    navigator_.Reset();
    wait_ = 20;  // a look at the new screen first, as a player would
}

bool AutoplayBot::TapShown(const std::string& name) {
    return driver_.Tap(name).empty();
}

bool AutoplayBot::Menus() {
    Scene* scene = engine_.ActiveScene();
    if (!scene) return false;
    if (FindIn<FirstScene>(index_, *scene)) {
        SetDoing("start");
        TapShown("TapToStart");
        wait_ = 30;
        return true;
    }
    // The rating prompt, wherever it comes up (the scenes of levels 2 to 6): "Not now".
    if (ReviewDialog* dialog = FindIn<ReviewDialog>(index_, *scene); dialog && dialog->isOpen()) {
        SetDoing("not now");
        TapShown("NotNowButton");
        wait_ = 30;
        return true;
    }
    if (MainMenu* menu = FindIn<MainMenu>(index_, *scene)) {
        if (!Shown(menu->loadingPanel)) {
            SetDoing("play");
            TapShown("PlayButton");
        }
        wait_ = 30;
        return true;
    }
    if (LevelMenu* menu = FindIn<LevelMenu>(index_, *scene)) {
        if (Shown(menu->loadingPanel)) return true;
        const LevelRow* row = FindLevel(nextLevel_);
        if (!row || !menu->IsUnlocked(nextLevel_) ||
            engine_.Build().IndexOf(std::string(row->sceneName)) < 0) {
            finished_ = true;  // nothing further to play in this build
            SetDoing("done");
            return true;
        }
        SetDoing("choose level " + std::to_string(nextLevel_));
        TapShown("Level" + std::to_string(nextLevel_) + "Button");
        wait_ = 30;
        return true;
    }
    return false;
}

bool AutoplayBot::LevelEnd(Level01& level) {
    // A level with no end of its own (level 6) keeps only the egg task: it is played once the
    // eggs are in their holder, and the run ends there, as there is nothing after it to play.
    if (const LevelRow* row = FindLevel(level.levelIndex); row && !row->hasEnd) {
        constexpr int kEggsInHolder = 6;
        if (BasketSensor::objectCounterInBasket < kEggsInHolder) return false;
        finished_ = true;
        SetDoing("done");
        return true;
    }
    if (!Shown(level.levelEndPanel)) return false;
    if (!playOn) {
        finished_ = true;
        SetDoing("done");
        return true;
    }
    nextLevel_ = level.levelIndex + 1;
    if (endFrames_ < 0) {
        SetDoing("next level");
        if (TapShown("NextLevelButton")) endFrames_ = 0;
    } else if (++endFrames_ > 150) {
        // The level end's own ad may have come up over the panel and taken the tap: as a
        // player would, press "Next" again, a few times, before giving up.
        if (++nextPresses_ < 3) {
            endFrames_ = -1;
        } else {
            finished_ = true;  // "Next" led nowhere
            SetDoing("done");
        }
    }
    return true;
}

AutoplayBot::~AutoplayBot() {
    engine_.Input().ReleaseSource(kSource);
}

void AutoplayBot::SetDoing(std::string what) {
    if (what == doing_) return;
    doing_ = std::move(what);
    if (onDoing) onDoing(doing_);
}

void AutoplayBot::Idle() {
    engine_.Input().SetAxis(kSource, "Horizontal", 0.f);
    engine_.Input().SetAxis(kSource, "Vertical", 0.f);
    engine_.Input().SetAxis(kSource, "Mouse X", 0.f);
    engine_.Input().SetAxis(kSource, "Mouse Y", 0.f);
    engine_.Input().SetButtonHeld(kSource, "Jump", false);
}

void AutoplayBot::WatchBlinking() {
    ++frame_;
    const std::vector<Renderer*>& renderers = index_.All<Renderer>();
    // Rebuilt from the live renderers whenever the index gathers again, so that no entry
    // outlives its object (a scene load destroys them); in between, the same renderers in the
    // same order, updated in place.
    if (index_.generation() != colourGeneration_) {
        colourGeneration_ = index_.generation();
        FirstSeenMap<const GameObject*, std::pair<Vec4, long>> seen;
        for (Renderer* r : renderers) {
            const GameObject* object = &r->gameObject();
            auto& entry = seen[object];
            if (const auto* before = colours_.Find(object)) entry = *before;
        }
        colours_ = std::move(seen);
        colourSlots_.clear();
        for (Renderer* r : renderers)
            colourSlots_.push_back(&colours_[&r->gameObject()]);
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        auto& [colour, changed] = *colourSlots_[i];
        if (colour != renderers[i]->color) {
            if (frame_ > 1) changed = frame_;
            colour = renderers[i]->color;
        }
    }
}

void AutoplayBot::BeforeFrame() {
    if (*sceneLoads_ != seenLoads_) {
        seenLoads_ = *sceneLoads_;
        ForgetScene();
    }
    index_.Refresh();
    WatchBlinking();
    Idle();
    if (driver_.busy()) return;
    if (const engine::AdOverlay* ad = engine_.Ads().Overlay()) {
        // A player waits for the close button and presses it.
        if (!ad->closeVisible) return SetDoing("watch ad");
        SetDoing("close ad");
        driver_.Tap(ScriptDriver::kAdCloseButton);
        return;
    }
    if (finished_) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (Menus()) return;
    Level01* level =
        engine_.ActiveScene() ? FindIn<Level01>(index_, *engine_.ActiveScene()) : nullptr;
    if (level && LevelEnd(*level)) return;
    if (level && TapPanels(*level)) return;
    P* player = nullptr;
    for (P* p : Live<P>(index_))
        player = p;
    // A walking player first goes where the game points; loose things and dirt come after (in
    // a level their task freezes the player and shows them through its own camera).
    if (player && level &&
        (FeedBaby(*player, *level) || CloseDoor(*player, *level) || TakeAsked(*player, *level)))
        return;
    if (player && (Use(*player) || Go(*player))) return;
    if (Drag(player) || Rub(player)) return;
    SetDoing("wait");
}

bool AutoplayBot::TapPanels(Level01& level) {
    // Taking over a paused game (someone else pressed pause, perhaps opened the store): close
    // what is open over the level and play on.
    if (TapShown("StoreCloseButton") || (Shown(level.pausePanel) && TapShown("ResumeButton"))) {
        SetDoing("resume");
        wait_ = 10;
        return true;
    }
    if (Shown(level.button20) && Shown(level.RewardPanel)) {
        SetDoing("collect");
        driver_.Tap(level.button20->name);
        wait_ = 10;
        return true;
    }
    // Whatever button the dialogue box shows moves the talk on.
    if (Shown(level.dialoguePanel) && TapButtonIn(*level.dialoguePanel, "talk")) {
        wait_ = 12;
        return true;
    }
    // The music on the phone: listen a while, then close the player.
    if (Shown(level.mobileMusicPlayPanel)) {
        if (++listened_ < kListenFrames) {
            SetDoing("listen");
            return true;
        }
        if (TapButtonIn(*level.mobileMusicPlayPanel, "done listening")) {
            listened_ = 0;
            wait_ = 10;
            return true;
        }
    }
    return false;
}

bool AutoplayBot::TapButtonIn(const GameObject& panel, const std::string& doing) {
    for (const Scene* s : engine_.Scenes()) {
        for (UIButton* b : s->FindComponents<UIButton>()) {
            GameObject& o = b->gameObject();
            bool inPanel = false;
            for (GameObject* p = &o; p; p = p->parent())
                inPanel |= p == &panel;
            if (!inPanel || !o.activeInHierarchy()) continue;
            SetDoing(doing);
            driver_.Tap(o.name);
            return true;
        }
    }
    return false;
}

bool AutoplayBot::Rub(P* player) {
    Camera* cam = driver_.ViewCamera();
    if (!cam) return false;
    for (RubToClean* surface : Live<RubToClean>(index_)) {
        GameObject* o = &surface->gameObject();
        // Clean enough: its own counter shows hardly any dirt left.
        if (auto* counter = o->GetComponent<ChannelCounter>()) {
            const ChannelCounter::Count n = counter->CountA();
            if (n.total > 0 && n.passing * 20 < n.total) continue;
        }
        const Vec3 at = ObjectCenter(*o);
        const Vec3 sp = cam->WorldToScreenPoint(at);
        const Vec4 px = cam->PixelRect();
        const bool inView = sp.z > 0.f && sp.z < 5.f && sp.x > px.x && sp.y > px.y &&
                            sp.x < px.x + px.z && sp.y < px.y + px.w;
        if (inView) {
            SetDoing("rub " + o->name);
            driver_.RubAcross(*o, *cam, 2.f);
            wait_ = 3;
            return true;
        }
        if (!player) continue;
        // Walk up to it and look at it.
        SetDoing("fetch " + o->name);
        const Vec3 me = player->transform().position();
        Vec3 back = Flat(me - at);
        back = glm::length(back) > 1e-3f ? glm::normalize(back) : kForward;
        Vec3 stand = at + back * 1.4f;
        stand.y = me.y;
        if (WalkTo(*player, stand, 0.3f)) LookAt(*player, at);
        return true;
    }
    return false;
}

bool AutoplayBot::Drag(P* player) {
    struct Target {
        const char* tag;
        GameObject* sensor;
        BoxCollider* volume;
        bool vanishes;  // the lids: counted things disappear into the box
    };
    std::vector<Target> targets;
    for (BasketSensor* s : Live<BasketSensor>(index_))
        targets.push_back(
            {"MovingObject", &s->gameObject(), s->gameObject().GetComponent<BoxCollider>(), false});
    for (BoxTopSensor* s : Live<BoxTopSensor>(index_))
        targets.push_back(
            {"MovingCloth", &s->gameObject(), s->gameObject().GetComponent<BoxCollider>(), true});
    for (BoxTopSensor1* s : Live<BoxTopSensor1>(index_))
        targets.push_back(
            {"MovingShoe", &s->gameObject(), s->gameObject().GetComponent<BoxCollider>(), true});
    GameObject* farthest = nullptr;  // something left to carry that is out of reach
    Vec3 farTarget{0.f};
    for (const Target& t : targets) {
        if (!t.volume) continue;
        // A finger can carry this tag only where a drag behaviour looks through a live camera.
        Camera* cam = nullptr;
        // (The player's own camera may carry the tag too, under a task's camera that shows.)
        for (MoveObect* m : Live<MoveObect>(index_)) {
            if (m->draggingTag == t.tag && m->cam && m->cam->gameObject().activeInHierarchy() &&
                cam != driver_.ViewCamera())
                cam = m->cam;
        }
        if (!cam || cam != driver_.ViewCamera()) continue;
        Vec3 volumeCenter = Vec3(t.sensor->transform().WorldMatrix() * Vec4(t.volume->center, 1.f));
        float above =
            t.volume->size.y * std::abs(t.sensor->transform().WorldMatrix()[1][1]) * 0.5f + 0.45f;
        // Where a finger lets go over the container, if the scene marks it ("BasketTop").
        if (GameObject* parent = t.sensor->parent()) {
            for (const Scene* sc : engine_.Scenes()) {
                if (GameObject* mark = sc->FindByName(parent->name + "Top")) {
                    volumeCenter = mark->transform().position();
                    above = 0.f;
                }
            }
        }
        for (GameObject* o : index_.Tagged(t.tag)) {
            if (!o->activeInHierarchy()) continue;
            if (!t.vanishes && InsideBox(*t.volume, o->transform().position())) continue;
            if (NearerContainer(targets, t, *o)) continue;
            // Only what is on screen and within a finger's reach of the eye.
            const Vec3 sp = cam->WorldToScreenPoint(ObjectCenter(*o));
            const Vec4 px = cam->PixelRect();
            // A carried thing keeps its distance from the eye: carry it only from where it
            // and the drop point are about as far away.
            const Vec3 dropOnScreen = cam->WorldToScreenPoint(volumeCenter + kUp * above);
            const bool onScreen = sp.z > 0.f && sp.x >= px.x && sp.y >= px.y &&
                                  sp.x <= px.x + px.z && sp.y <= px.y + px.w;
            // A frozen player (or one whose view a task's camera covers) carries from the
            // chore's own view, however it is placed.
            const bool walking = player && cam == player->cam;
            const bool reachable =
                onScreen && (!walking || (sp.z <= 4.f && std::abs(dropOnScreen.z - sp.z) < 0.35f));
            if (!reachable) {
                if (!farthest && dragTries_[o] < 3) {
                    farthest = o;
                    farTarget = volumeCenter;
                }
                continue;
            }
            int& tries = dragTries_[o];
            auto& [from, again] = dragFrom_[o];
            // Given up on it, but it lies somewhere else now: worth another go from there (a
            // few times at most).
            if (tries >= 3 && again < 2 && glm::length(o->transform().position() - from) > 0.3f) {
                tries = 0;
                ++again;
            }
            if (tries >= 3) continue;
            from = o->transform().position();
            ++tries;
            SetDoing("carry " + o->name);
            const Vec3 drop = volumeCenter + kUp * above;
            driver_.DragTo(
                *o, *cam, [drop]() -> std::optional<Vec3> { return drop; }, 1.f);
            wait_ = 25;
            return true;
        }
    }
    // A walking player goes up to what is left and looks at it and where it goes.
    if (farthest && player && player->cam == driver_.ViewCamera()) {
        SetDoing("fetch " + farthest->name);
        // Stand where both are equally far: on the line square to the one between them, on this
        // side, looking at the middle.
        const Vec3 thing = ObjectCenter(*farthest);
        const Vec3 between = (thing + farTarget) * 0.5f;
        const Vec3 me = player->transform().position();
        Vec3 across = glm::cross(kUp, Flat(farTarget - thing));
        across = glm::length(across) > 1e-3f ? glm::normalize(across) : kForward;
        if (glm::dot(across, Flat(me - between)) < 0.f) across = -across;
        Vec3 stand = between + across * 2.6f;
        stand.y = me.y;
        if (!WalkTo(*player, stand, 0.25f)) return true;
        LookAt(*player, between);
        return true;
    }
    return false;
}

bool AutoplayBot::LookAt(P& player, Vec3 target) {
    if (!player.cam) return false;
    const Transform& eye = player.cam->transform();
    const Vec3 to = target - eye.position();
    const float yaw = YawBetween(eye.forward(), to);
    const float pitchNow = glm::degrees(math::Asin(std::clamp(-eye.forward().y, -1.f, 1.f)));
    const float pitchWanted =
        glm::degrees(math::Asin(std::clamp(-glm::normalize(to).y, -1.f, 1.f)));
    const float pitch = pitchWanted - pitchNow;
    engine_.Input().SetAxis(kSource, "Mouse X", std::clamp(yaw / 2.f, -6.f, 6.f));
    engine_.Input().SetAxis(kSource, "Mouse Y", std::clamp(-pitch / 2.f, -6.f, 6.f));
    return std::abs(yaw) < 3.f && std::abs(pitch) < 3.f;
}

bool AutoplayBot::Use(P& player) {
    // The highlighted object: a usable name whose colour changed lately, with its collider on.
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    const Vec3 me = player.transform().position();
    const auto& names = DetectObject::DetectNames();
    const auto& views = DetectObject::RaycastNames();
    auto usable = [&](const GameObject* o) {
        if (!o || !o->activeInHierarchy()) return false;
        const Collider* c = o->GetComponent<Collider>();
        if (!c || !c->enabled() || c->isTrigger) return false;
        return std::find(names.begin(), names.end(), o->name) != names.end() ||
               (o->tag == "RaycastHitObject" &&
                std::find(views.begin(), views.end(), Upper(o->name)) != views.end());
    };
    for (const auto& [object, entry] : colours_) {
        if (frame_ - entry.second > kBlinkMemoryFrames || entry.second == 0) continue;
        if (!object->activeInHierarchy()) continue;
        // The highlight may sit on the usable object, on a part of it, or around it: look at it,
        // its parent and its children (a highlight at the scene root has no parent).
        const GameObject* o = nullptr;
        const GameObject* above = object->parent() ? object->parent()->parent() : nullptr;
        for (const GameObject* up = object; up && !o && up != above; up = up->parent()) {
            if (usable(up)) o = up;
        }
        for (const GameObject* child : object->children()) {
            if (!o && usable(child)) o = child;
        }
        if (!o) continue;
        const float d = glm::length(Flat(o->transform().position() - me));
        if (d < bestDistance) {
            bestDistance = d;
            best = const_cast<GameObject*>(o);
        }
    }
    if (!best) return false;
    SetDoing("use " + best->name);
    Operate(player, *best);
    return true;
}

void AutoplayBot::Operate(P& player, GameObject& target) {
    GameObject* best = &target;
    Vec3 at = ObjectCenter(*best);
    if (best != aimObject_) {
        aimObject_ = best;
        aimFrames_ = 0;
        side_ = 0;
        sideFrames_ = 0;
        closeFrames_ = 0;
    }
    // From where it stands now, or, once that failed, from one side of it after the other.
    bool reached = side_ == 0 ? WalkTo(player, at, 1.4f) : WalkTo(player, sideStand_, 0.3f);
    // Within reach with a counter's edge in the way (the microwave's inside): stop pushing.
    if (side_ == 0 && glm::length(Flat(at - player.transform().position())) <= 1.4f)
        reached |= ++closeFrames_ > 15;
    else
        closeFrames_ = 0;
    if (!reached && (side_ == 0 || ++sideFrames_ < kSideFrames)) return;
    const bool named = DetectObject::detectObjectName == best->name ||
                       P::raycastHitObjectName == Upper(best->name);
    // Something in front of it (a slice of bread on the plate): look at another part of it.
    if (!named) ++aimFrames_;
    if (!named && (aimFrames_ > kAimFrames || sideFrames_ >= kSideFrames)) {
        // Every part tried from here, or no way to stand there: go round to another side.
        static const Vec3 kSides[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
        ++side_;
        aimFrames_ = 0;
        sideFrames_ = 0;
        sideStand_ = at + kSides[side_ % 4] * 1.1f;
        sideStand_.y = player.transform().position().y;
        return;
    }
    static const Vec3 kAimOffsets[] = {{0, 0, 0},        {0.8f, 0, 0},  {-0.8f, 0, 0},
                                       {0, 0, 0.8f},     {0, 0, -0.8f}, {0.8f, 0, 0.8f},
                                       {-0.8f, 0, -0.8f}};
    if (const auto* box = best->GetComponent<BoxCollider>()) {
        const Vec3 offset =
            kAimOffsets[(aimFrames_ / 20) % std::size(kAimOffsets)] * box->size * 0.5f;
        at = Vec3(best->transform().WorldMatrix() * Vec4(box->center + offset, 1.f));
    }
    const bool aimed = LookAt(player, at);
    GameObject* action = nullptr;
    if (auto* detect = player.gameObject().GetComponentInChildren<DetectObject>())
        action = detect->ActionButton;
    if (named && Shown(action)) {
        driver_.Tap(action->name);
        wait_ = 15;
        return;
    }
    // A closed door in front of it (the fridge's, the oven's): open it first.
    if (aimed && aimFrames_ > 10 && Navigator::IsDoorName(P::raycastHitObjectName.value_or("")) &&
        Shown(action)) {
        SetDoing("open " + *P::raycastHitObjectName);
        driver_.Tap(action->name);
        aimFrames_ = 0;
        wait_ = 15;
    }
}

bool AutoplayBot::CloseDoor(P& player, Level01& level) {
    // A plate stands in the oven and its door is still open: the heating waits for the door
    // to be shut, so shut it.
    if (!level.isFishPlateInOven || level.isWarmingInOven || !DoorController::isOvenDoorOpen)
        return false;
    for (const Scene* s : engine_.Scenes()) {
        for (const auto& o : s->objects()) {
            if (o->tag != "RaycastHitObject" || Upper(o->name) != DoorController::kOvenViewName)
                continue;
            SetDoing("shut " + o->name);
            Operate(player, *o);
            return true;
        }
    }
    return false;
}

bool AutoplayBot::TakeAsked(P& player, Level01& level) {
    // A thing the level asks for that does not blink: the clinic's appointment card, to be
    // taken from the counter once the receptionist has spoken and her reward is collected.
    if (!level.isReceptionConversationDone || !level.isRewardPanelOff || level.isReceptionOnHand)
        return false;
    GameObject* thing = level.appoinmentOnReception;
    if (!Shown(thing)) return false;
    const Collider* c = thing->GetComponent<Collider>();
    if (!c || !c->enabled()) return false;
    SetDoing("take " + thing->name);
    Operate(player, *thing);
    return true;
}

bool AutoplayBot::FeedBaby(P& player, Level01& level) {
    // The baby is hungry (its meter shows the low mark): the pacifier from the table, then to
    // the baby. Once it is in hand, the baby comes first.
    GameObject* target = nullptr;
    if (Shown(level.pacifierOnHand) && Shown(level.babyCollider))
        target = level.babyCollider;
    else if (Shown(level.babyFoodLowIndicator) && Shown(level.pacifierOnTable))
        target = level.pacifierOnTable;
    if (!target) return false;
    const Collider* c = target->GetComponent<Collider>();
    if (!c || !c->enabled()) return false;
    SetDoing("feed " + target->name);
    Operate(player, *target);
    return true;
}

bool AutoplayBot::Go(P& player) {
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    const Vec3 me = player.transform().position();
    for (const auto& row : LocationTags()) {
        if (*row.flag) continue;
        for (GameObject* o : index_.Tagged(std::string(row.tag))) {
            if (!o->activeInHierarchy()) continue;
            const Collider* c = o->GetComponent<Collider>();
            if (!c || !c->isTrigger || !c->enabled()) continue;
            const float d = glm::length(Flat(ObjectCenter(*o) - me));
            if (d < bestDistance) {
                bestDistance = d;
                best = o;
            }
        }
    }
    if (!best) return false;
    SetDoing("go " + best->name);
    WalkTo(player, ObjectCenter(*best), 0.05f);
    return true;
}

bool AutoplayBot::WalkTo(P& player, Vec3 target, float radius) {
    const Vec3 me = player.transform().position();
    auto* body = player.gameObject().GetComponent<Rigidbody>();
    // Close enough, and not with a wall in between.
    if (glm::length(Flat(target - me)) <= radius && navigator_.Clear(me, target, body, radius))
        return true;
    if (glm::length(Flat(target - routeGoal_)) > 0.25f || route_.empty() || ++routeAge_ > 90) {
        route_ = navigator_.Route(me, target, body, radius);
        if (route_.empty()) route_ = {target};  // no known way: head straight for it
        routeGoal_ = target;
        routeAge_ = 0;
    }
    while (route_.size() > 1 && glm::length(Flat(route_.front() - me)) < 0.45f)
        route_.erase(route_.begin());
    const Vec3 next = route_.front();
    const float yaw = YawBetween(player.transform().forward(), next - me);
    engine_.Input().SetAxis(kSource, "Mouse X", std::clamp(yaw / 2.f, -8.f, 8.f));
    // Keep the eyes a little below the horizon: doors and props come into view.
    if (player.cam) {
        const float pitchNow =
            glm::degrees(math::Asin(std::clamp(-player.cam->transform().forward().y, -1.f, 1.f)));
        engine_.Input().SetAxis(kSource, "Mouse Y",
                                std::clamp(-(12.f - pitchNow) / 2.f, -4.f, 4.f));
    }
    const float forward = std::abs(yaw) < 35.f ? 1.f : 0.f;
    engine_.Input().SetAxis(kSource, "Vertical", forward);

    // Stuck against something: open the door in view, or side-step.
    if (unstick_ > 0) {
        --unstick_;
        engine_.Input().SetAxis(kSource, "Horizontal", unstickSide_);
        return false;
    }
    if (forward > 0.f && glm::length(Flat(me - lastPos_)) < 0.01f)
        ++stillFrames_;
    else
        stillFrames_ = 0;
    lastPos_ = me;
    if (stillFrames_ > 20) {
        stillFrames_ = 0;
        const bool doorInView = Navigator::IsDoorName(P::raycastHitObjectName.value_or(""));
        GameObject* action = nullptr;
        if (auto* detect = player.gameObject().GetComponentInChildren<DetectObject>())
            action = detect->ActionButton;
        if (doorInView && Shown(action)) {
            driver_.Tap(action->name);
            wait_ = 10;
        } else {
            // Side-step; stuck again on the same spot, hop too.
            unstick_ = 15;
            unstickSide_ = -unstickSide_;
            route_.clear();
            if (glm::length(Flat(me - lastStuck_)) < 0.2f)
                engine_.Input().SetButtonHeld(kSource, "Jump", true);
            lastStuck_ = me;
        }
    }
    return false;
}

}  // namespace game
