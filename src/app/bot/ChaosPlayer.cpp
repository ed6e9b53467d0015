/*
 * Plays random input for a set number of frames by working through a queue of timed script
 * actions. Each BeforeFrame first applies the queued actions that have come due and then, once the
 * last act is over and the queue is empty, lets Choose roll the next one. An act announces itself
 * through Say, queues its steps with At or Touch and sets busyUntil_ to the frame it ends. Steps
 * reach the game through Apply and the script driver, and finger state is noted as touches go out,
 * so that Finish can lift a finger left down. Runs repeat for a seed only while the number and
 * order of random draws stay as they are.
 */
#include "app/bot/ChaosPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/run/ScriptDriver.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "player/MoveObect.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFinger = 200;  // the chaos player's one finger, apart from the script's and bot's
// Turns seconds into counts of BeforeFrame calls. The time is not measured, so a caller stepping
// the game at another rate stretches or shortens each act.
constexpr int kFps = 30;

int Frames(float seconds) {
    // Rounds to the nearest frame and gives at least one: 0.3 s is 9 frames, 0.01 s is 1.
    return std::max(1, static_cast<int>(std::lround(seconds * kFps)));
}

std::string Fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

std::string Point(float x, float y) {
    return std::to_string(static_cast<int>(std::lround(x))) + "," +
           std::to_string(static_cast<int>(std::lround(y)));
}

}  // namespace

// The state only moves by a fixed step, with unsigned wraparound. The mixing works on the copy in
// z and never feeds back into the state.
std::uint64_t ChaosRandom::Next() {
    // splitmix64: plain integer arithmetic, the same everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float ChaosRandom::Range(float lo, float hi) {
    // The shift keeps the top 24 bits, as many as a float holds exactly, and the factor is 1 /
    // 2^24. So u runs from 0 to just under 1 with no rounding that could differ between builds.
    const float u = static_cast<float>(Next() >> 40) * (1.f / 16777216.f);
    return lo + (hi - lo) * u;
}

int ChaosRandom::Below(int n) {
    // Returns without drawing, so an empty choice leaves the sequence where it was.
    if (n <= 0) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

bool ChaosPlayer::Forbidden(const std::string& name) {
    // Home and the level end's menu leave the level (or load it afresh), the rate button opens
    // a link, and every unlock button of the store spends score.
    static const char* const kLeave[] = {"HomeButton",   "MainMenuButton", "NextLevelButton",
                                         "ReplayButton", "RateButton",     "BackButton",
                                         "PlayButton",   "MoreGamesButton"};
    for (const char* leave : kLeave) {
        if (name == leave) return true;
    }
    const std::string unlock = "UnlockButton";
    // Matches the ending, so "RingUnlockButton" and plain "UnlockButton" are caught but
    // "UnlockButton2" is not. The size test must come first: on a shorter name the subtraction
    // would wrap and compare would throw.
    return name.size() >= unlock.size() &&
           name.compare(name.size() - unlock.size(), unlock.size(), unlock) == 0;
}

ChaosPlayer::ChaosPlayer(Engine& engine, ScriptDriver& driver, std::uint64_t seed, int frames)
    : engine_(engine), driver_(driver), random_(seed), frames_(frames) {}

// Finish still calls the driver and onStepApplied, so the driver and whatever the callback uses
// must outlive this object.
ChaosPlayer::~ChaosPlayer() {
    if (!finished_) Finish();
}

void ChaosPlayer::Say(const std::string& what) {
    if (onDoing) onDoing(what);
}

void ChaosPlayer::Apply(const ScriptAction& action) {
    const ScriptStep step{0.0, action, 0};
    // A thing that has gone since the action was chosen (a button hidden meanwhile) is no
    // fault of the game: the press simply finds nothing.
    if (driver_.Apply(step).empty() && onStepApplied) onStepApplied(step);
}

void ChaosPlayer::At(int delay, ScriptAction action) {
    // Choose runs after the due actions of its frame, so an action with delay 0 goes out at the
    // start of the next BeforeFrame. One with delay 1 is due in that same call, and queue order
    // alone keeps a Began ahead of its first Moved.
    pending_.push_back({frame_ + delay, std::move(action)});
}

void ChaosPlayer::Touch(int delay, TouchPhase phase, float x, float y) {
    At(delay, ScriptTouch{{TouchEvent{kFinger, phase, Vec2(x, y)}}});
}

bool ChaosPlayer::Shown(const std::string& name) const {
    for (const std::string& b : ShownButtons()) {
        if (b == name) return true;
    }
    return false;
}

bool ChaosPlayer::OverForbidden(float x, float y) const {
    for (const Scene* s : engine_.Scenes()) {
        for (UIButton* b : s->FindComponents<UIButton>()) {
            const GameObject& o = b->gameObject();
            // Does not ask whether the button is enabled or interactable, unlike ShownButtons: a
            // greyed-out forbidden button still blocks the spot.
            if (!o.activeInHierarchy() || !Forbidden(o.name)) continue;
            const auto* rect = o.GetComponent<RectTransform>();
            if (rect && rect->Rect().Contains(Vec2(x, y))) return true;
        }
    }
    return false;
}

std::vector<std::string> ChaosPlayer::ShownButtons() const {
    std::vector<std::string> names;
    for (const Scene* s : engine_.Scenes()) {
        for (UIButton* b : s->FindComponents<UIButton>()) {
            const GameObject& o = b->gameObject();
            // Buttons sharing a name are listed once each, which raises that name's odds in
            // TapSomething.
            if (b->enabled() && b->interactable && o.activeInHierarchy()) names.push_back(o.name);
        }
    }
    return names;
}

void ChaosPlayer::BeforeFrame() {
    if (finished_) return;
    // What is due now, in the order it was queued.
    std::vector<Pending> due;
    // Due actions are moved out before any is applied, so the queue is not being walked while the
    // driver and the callbacks run.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.frame > frame_) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (const Pending& p : due) {
        if (const auto* touch = std::get_if<ScriptTouch>(&p.action)) {
            for (const TouchEvent& e : touch->touches) {
                // Recorded when the touch goes out, not when it is queued, so Finish knows whether
                // the finger is down and where.
                fingerDown_ = e.phase != TouchPhase::Ended && e.phase != TouchPhase::Canceled;
                fingerX_ = e.position.x;
                fingerY_ = e.position.y;
            }
        }
        Apply(p.action);
    }
    // Tested after the due actions, so steps falling on the last frame still go out. With frames_
    // at 3600 the 3601st call finishes.
    if (frame_ >= frames_) {
        Finish();
        return;
    }
    if (frame_ >= busyUntil_ && pending_.empty()) Choose();
    ++frame_;
}

void ChaosPlayer::Finish() {
    finished_ = true;
    // This also drops the releases that HoldAxes and the touch acts had queued, which is why the
    // axes and the finger are let go by hand below.
    pending_.clear();
    // Hands off: the thumbs leave the sticks and the finger leaves the screen.
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        Apply(ScriptAxis{axis, 0.f});
    if (fingerDown_) {
        Apply(ScriptTouch{{TouchEvent{kFinger, TouchPhase::Ended, Vec2(fingerX_, fingerY_)}}});
        fingerDown_ = false;
    }
}

void ChaosPlayer::Choose() {
    // Ad overlays first: a player waits for the close button (or skips).
    if (const AdOverlay* ad = engine_.Ads().Overlay()) {
        // No number is drawn while the close button is hidden. Once it shows, each turn has one
        // chance in three of tapping it, and the wait between turns is 9 to 45 frames.
        if (ad->closeVisible && random_.Below(3) == 0) {
            Say("tap " + std::string(ScriptDriver::kAdCloseButton));
            At(0, ScriptTap{ScriptDriver::kAdCloseButton});
        }
        busyUntil_ = frame_ + Frames(random_.Range(0.3f, 1.5f));
        return;
    }
    // The bounds are cumulative percentages: walk 20, look 14, jump 5, use 10, drag 20, flick 7,
    // rub 6, tap 13, pause 5. A drag or tap with nothing to act on falls back to another act, so
    // the turn is still filled.
    const int roll = random_.Below(100);
    if (roll < 20) return Walk();
    if (roll < 34) return Look();
    if (roll < 39) return Jump();
    if (roll < 49) return Use();
    if (roll < 69) {
        if (!Drag()) Look();
        return;
    }
    if (roll < 76) return Flick();
    if (roll < 82) return Rub();
    if (roll < 95) {
        if (!TapSomething()) Walk();
        return;
    }
    Pause();
}

void ChaosPlayer::HoldAxes(const char* first, float a, const char* second, float b, float seconds) {
    const int n = Frames(seconds);
    At(0, ScriptAxis{first, a});
    At(0, ScriptAxis{second, b});
    At(n, ScriptAxis{first, 0.f});
    At(n, ScriptAxis{second, 0.f});
    // The release is due on the very frame the act ends. BeforeFrame applies it before calling
    // Choose, so the axes are back at zero before the next act is picked.
    busyUntil_ = frame_ + n;
}

void ChaosPlayer::Walk() {
    // Each draw goes into its own local to fix the order. As arguments of one call they could be
    // evaluated in a different order by another compiler, and the same seed would play
    // differently.
    const float h = random_.Range(-1.f, 1.f);
    const float v = random_.Range(-0.6f, 1.f);
    const float seconds = random_.Range(0.4f, 3.f);
    Say("walk " + Fixed(h) + " " + Fixed(v) + " for " + Fixed(seconds) + " s");
    HoldAxes("Horizontal", h, "Vertical", v, seconds);
}

void ChaosPlayer::Look() {
    const float x = random_.Range(-5.f, 5.f);
    const float y = random_.Range(-2.5f, 2.5f);
    const float seconds = random_.Range(0.2f, 1.5f);
    Say("look " + Fixed(x) + " " + Fixed(y) + " for " + Fixed(seconds) + " s");
    HoldAxes("Mouse X", x, "Mouse Y", y, seconds);
}

void ChaosPlayer::Jump() {
    Say("jump");
    At(0, ScriptButton{"Jump"});
    busyUntil_ = frame_ + Frames(random_.Range(0.3f, 1.f));
}

void ChaosPlayer::Use() {
    // The action on whatever the view rests on: the action button, where it shows.
    if (Shown("ActionButton")) {
        Say("use ActionButton");
        At(0, ScriptTap{"ActionButton"});
    } else {
        Say("use nothing in view");
    }
    busyUntil_ = frame_ + Frames(random_.Range(0.3f, 1.2f));
}

bool ChaosPlayer::Drag() {
    Camera* cam = driver_.ViewCamera();
    if (!cam) return false;
    // Every draggable thing on screen: the tags a live drag behaviour grabs.
    std::vector<std::string> tags;
    for (const Scene* s : engine_.Scenes()) {
        for (MoveObect* m : s->FindComponents<MoveObect>()) {
            if (m->enabled() && m->gameObject().activeInHierarchy() &&
                std::find(tags.begin(), tags.end(), m->draggingTag) == tags.end())
                tags.push_back(m->draggingTag);
        }
    }
    const Vec4 px = cam->PixelRect();
    std::vector<std::pair<GameObject*, Vec3>> onScreen;
    for (const Scene* s : engine_.Scenes()) {
        for (const auto& o : s->objects()) {
            if (!o->activeInHierarchy() || !o->GetComponent<Rigidbody>()) continue;
            if (std::find(tags.begin(), tags.end(), o->tag) == tags.end()) continue;
            const Vec3 sp = cam->WorldToScreenPoint(ObjectCenter(*o));
            // A positive z means in front of the camera; a point behind it can project inside the
            // screen too. The pixel rectangle holds its origin in x and y, its width in z and its
            // height in w.
            if (sp.z > 0.f && sp.x >= px.x && sp.y >= px.y && sp.x <= px.x + px.z &&
                sp.y <= px.y + px.w && !OverForbidden(sp.x, sp.y))
                onScreen.push_back({o.get(), sp});
        }
    }
    if (onScreen.empty()) return false;
    const auto& [thing, from] =
        onScreen[static_cast<std::size_t>(random_.Below(static_cast<int>(onScreen.size())))];
    // Anywhere, a fifth beyond each edge included.
    const float toX = px.x + px.z * random_.Range(-0.2f, 1.2f);
    const float toY = px.y + px.w * random_.Range(-0.2f, 1.2f);
    const float seconds = random_.Range(0.3f, 2.f);
    const int hold = random_.Below(20);
    Say("drag " + thing->name + " to " + Point(toX, toY) + " in " + Fixed(seconds) + " s");
    // For 1 s and a hold of 5, moves fall on delays 1 to 30, the finger rests on 31 to 35 and
    // lifts on 36, and the act ends at 37.
    const int n = Frames(seconds);
    Touch(0, TouchPhase::Began, from.x, from.y);
    for (int k = 1; k <= n; ++k) {
        const float w = static_cast<float>(k) / static_cast<float>(n);
        Touch(k, TouchPhase::Moved, from.x + (toX - from.x) * w, from.y + (toY - from.y) * w);
    }
    for (int k = 1; k <= hold; ++k)
        Touch(n + k, TouchPhase::Moved, toX, toY);
    Touch(n + hold + 1, TouchPhase::Ended, toX, toY);
    busyUntil_ = frame_ + n + hold + 2;
    return true;
}

void ChaosPlayer::Flick() {
    const Vec2 screen = engine_.ScreenSize();
    const float x = random_.Range(0.f, screen.x), y = random_.Range(0.f, screen.y);
    // A finger that comes down on Home or an unlock button would press it: look instead.
    if (OverForbidden(x, y)) return Look();
    const float dx = random_.Range(-0.6f, 0.6f) * screen.x;
    const float dy = random_.Range(-0.6f, 0.6f) * screen.y;
    // Two to five moves cover up to 60% of the screen each way, and the finger lifts with no rest
    // at the end, unlike in Drag.
    const int n = 2 + random_.Below(4);
    Say("flick from " + Point(x, y) + " by " + Point(dx, dy));
    Touch(0, TouchPhase::Began, x, y);
    for (int k = 1; k <= n; ++k) {
        const float w = static_cast<float>(k) / static_cast<float>(n);
        Touch(k, TouchPhase::Moved, x + dx * w, y + dy * w);
    }
    Touch(n + 1, TouchPhase::Ended, x + dx, y + dy);
    busyUntil_ = frame_ + n + 2;
}

void ChaosPlayer::Rub() {
    const Vec2 screen = engine_.ScreenSize();
    const float x = random_.Range(0.f, screen.x * 0.8f), y = random_.Range(0.f, screen.y * 0.8f);
    const float w = random_.Range(40.f, screen.x * 0.4f), h = random_.Range(30.f, screen.y * 0.4f);
    const float seconds = random_.Range(0.5f, 4.f);
    // The stroke begins at the rectangle's corner (x, y + h), which is at(0) below, so that is the
    // point to test.
    if (OverForbidden(x, y + h)) return Look();
    Say("rub " + Point(x, y) + " " + Point(w, h) + " for " + Fixed(seconds) + " s");
    const int n = Frames(seconds);
    // Back and forth across the rectangle while stepping down it, like a cloth.
    auto at = [&](int k) {
        const float u = static_cast<float>(k) / static_cast<float>(n);
        // A triangle wave with six round trips over the rub. At u = 0.125 it is 1.5, folded back
        // to 0.5: half the width across, on the way back, an eighth of the way down.
        const float across = std::fmod(u * 12.f, 2.f);
        return Vec2(x + w * (across < 1.f ? across : 2.f - across), y + h * (1.f - u));
    };
    const Vec2 start = at(0);
    Touch(0, TouchPhase::Began, start.x, start.y);
    for (int k = 1; k < n; ++k) {
        const Vec2 p = at(k);
        Touch(k, TouchPhase::Moved, p.x, p.y);
    }
    const Vec2 end = at(n);
    Touch(n, TouchPhase::Ended, end.x, end.y);
    busyUntil_ = frame_ + n + 1;
}

bool ChaosPlayer::TapSomething() {
    std::vector<std::string> names = ShownButtons();
    std::erase_if(names, [](const std::string& n) { return Forbidden(n); });
    if (names.empty()) return false;
    const std::string& name =
        names[static_cast<std::size_t>(random_.Below(static_cast<int>(names.size())))];
    Say("tap " + name);
    At(0, ScriptTap{name});
    busyUntil_ = frame_ + Frames(random_.Range(0.2f, 1.f));
    return true;
}

void ChaosPlayer::Pause() {
    if (!Shown("PauseButton")) {
        Say("pause not shown");
        busyUntil_ = frame_ + Frames(0.3f);
        return;
    }
    // Pause, perhaps look round the store, then resume: the taps are scheduled by frames, and
    // frames run while the game stands still.
    const int rest = Frames(random_.Range(0.3f, 2.f));
    const bool store = random_.Below(2) == 0;
    Say(std::string("pause") + (store ? " and look into the store" : "") + " for " +
        Fixed(static_cast<float>(rest) / kFps) + " s");
    At(0, ScriptTap{"PauseButton"});
    int t = rest;
    if (store) {
        At(10, ScriptTap{"StoreButton"});
        // These taps bypass the Forbidden filter, so a name added here must not spend score. A
        // pick that is not on show is a press that finds nothing.
        static const char* const kBrowse[] = {"SkinTab",     "RingTab",     "BraceletTab",
                                              "WatchTab",    "BabyTab",     "PacifierTab",
                                              "SkinSwatch1", "RingSwatch2", "BabySwatch3"};
        t = 20;
        // The number of taps is drawn once. With two taps after gaps of 8 and 27 frames, they fall
        // on 28 and 55, the store closes on 65, the game resumes on 75 and the act ends at 80.
        for (int i = 0, n = 1 + random_.Below(4); i < n; ++i) {
            t += 8 + random_.Below(20);
            At(t, ScriptTap{kBrowse[random_.Below(static_cast<int>(std::size(kBrowse)))]});
        }
        t += 10;
        At(t, ScriptTap{"StoreCloseButton"});
        t += 10;
    }
    At(t, ScriptTap{"ResumeButton"});
    busyUntil_ = frame_ + t + 5;
}

}  // namespace game
