/*
 * Turns the state of the scene's audio sources into start notices for the listeners. After a scene
 * change the weak lists of sources and rubbed surfaces are rebuilt; each Update then runs the
 * effect sources through FollowRule and compares every source's play count with the count already
 * told, so a Play called elsewhere is noticed here. PlayAt, Play and Vibrate skip that comparison
 * and reach the listeners at once, after asking Allowed.
 */
#include "platform/runtime/SoundEffects.h"

#include "platform/music/EffectSynth.h"
#include "platform/paint/RubToClean.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

constexpr double kRubEvery = 0.3;  // seconds between two rubbing sounds of one surface

bool Live(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}

}  // namespace

void SoundEffects::ScenesChanged() {
    dirty_ = true;
    Refresh();
    // What a scene shows from its start makes no sound: only what play shows later does.
    for (const WeakRef<Component>& ref : sources_) {
        auto* a = static_cast<AudioSource*>(ref.Get());
        // With shown_ already set, FollowRule does not make the source pending, so playOnAwake
        // starts it only after it has been hidden and shown again.
        if (a && a->effect && !a->shown_ && Live(*a)) a->shown_ = true;
    }
}

void SoundEffects::Refresh() {
    if (!dirty_) return;
    dirty_ = false;
    sources_.clear();
    rubbed_.clear();
    dabsHeard_.clear();
    lastRub_.clear();
    for (const Scene* scene : engine_.Scenes()) {
        for (AudioSource* a : scene->FindComponents<AudioSource>())
            sources_.emplace_back(a);
        for (RubToClean* r : scene->FindComponents<RubToClean>()) {
            // rubbed_, dabsHeard_ and lastRub_ share one index, so they are cleared and filled
            // together.
            rubbed_.emplace_back(r);
            dabsHeard_.push_back(r->Dabs());
            // Set back by a whole gap so that a dab at time 0 can sound: 0 - (-0.3) is not below
            // 0.3.
            lastRub_.push_back(-kRubEvery);
        }
    }
}

bool SoundEffects::MusicPlaying() const {
    for (const WeakRef<Component>& ref : sources_) {
        const auto* a = static_cast<const AudioSource*>(ref.Get());
        if (a && a->clip == "music" && a->isPlaying() && Live(*a)) return true;
    }
    return false;
}

bool SoundEffects::Allowed() const {
    return engine_.Time().timeScale() > 0.f && !engine_.Ads().Overlay() && MusicPlaying();
}

void SoundEffects::Tell(const SoundStart& start) {
    for (const auto& listener : onStarted)
        listener(start);
}

bool SoundEffects::PlayAt(const std::string& clip, const GameObject& at, float volume) {
    if (!Allowed()) return false;
    Tell({clip, at.name, at.transform().position(), true, volume, nullptr});
    return true;
}

bool SoundEffects::Play(const std::string& clip, const GameObject& from, float volume) {
    if (!Allowed()) return false;
    Tell({clip, from.name, from.transform().position(), false, volume, nullptr});
    return true;
}

bool SoundEffects::Vibrate(int milliseconds) {
    if (milliseconds <= 0 || !Allowed()) return false;
    for (const auto& listener : onVibrate)
        listener(milliseconds);
    return true;
}

void SoundEffects::FollowRule(AudioSource& a, bool live, bool allowed) {
    if (!live) {
        if (!a.shown_) return;
        // Hidden: the effect ends, and its closing sound (a microwave's ding) follows.
        a.shown_ = a.held_ = a.pending_ = false;
        if (a.isPlaying() || a.isPaused()) a.Stop();
        // PlayAt asks Allowed itself, so an object hidden while the rule holds sounds gets no
        // closing sound, then or later.
        if (!a.endClip.empty()) PlayAt(a.endClip, a.gameObject(), a.volume);
        return;
    }
    if (!a.shown_) {
        a.shown_ = true;
        // A one-shot shown while the rule holds it is not heard later; a loop starts then.
        a.pending_ = a.playOnAwake && (allowed || a.loop);
    }
    if (!allowed) {
        // A loop paused in an earlier frame leaves here with held_ still set, and a pending one
        // stays pending.
        if (!a.isPlaying()) return;
        // A loop waits for the rule to allow it again; a one-shot cut off is not resumed.
        if (a.loop) {
            a.Pause();
            a.held_ = true;
        } else {
            a.Stop();
        }
        return;
    }
    if (a.held_) {
        a.held_ = false;
        // UnPause leaves playCount_ alone, so Update does not tell a resumed loop as a new start.
        a.UnPause();
    }
    if (a.pending_) {
        a.pending_ = false;
        a.Play();
    }
    // A one-shot is over once its sound has run, on every front alike.
    if (!a.loop && a.isPlaying() && a.playCount_ == a.toldPlays_ &&
        engine_.Time().unscaledTime() >= a.endsAt_)
        a.Stop();
}

void SoundEffects::Update() {
    Refresh();
    const bool allowed = Allowed();
    for (const WeakRef<Component>& ref : sources_) {
        auto* a = static_cast<AudioSource*>(ref.Get());
        if (!a) continue;
        const bool live = Live(*a);
        if (a->effect) FollowRule(*a, live, allowed);
        // Runs after FollowRule, so a Play made there is told in the same frame. Several plays
        // since the last Update count as one start, and one already stopped or hidden is marked as
        // told without a notice.
        if (a->playCount_ == a->toldPlays_) continue;
        a->toldPlays_ = a->playCount_;
        // FollowRule trusts this time only while the two counts match, since a newer play would
        // still carry the previous end. A 0.5 s one-shot told at 10.0 is stopped by the first
        // Update at 10.5 or later.
        a->endsAt_ = engine_.Time().unscaledTime() + music::EffectSeconds(a->clip);
        if (a->isPlaying() && live)
            Tell({a->clip, a->gameObject().name, a->gameObject().transform().position(),
                  a->positional, a->volume, a});
    }
    const double now = engine_.Time().unscaledTime();
    for (std::size_t i = 0; i < rubbed_.size(); ++i) {
        auto* r = static_cast<RubToClean*>(rubbed_[i].Get());
        if (!r || r->Dabs() == dabsHeard_[i]) continue;
        // Taken before the gap test, so dabs inside the gap are dropped, not sounded late: after a
        // sound at 1.0, a dab at 1.2 is silent and one at 1.35 sounds.
        dabsHeard_[i] = r->Dabs();
        if (now - lastRub_[i] < kRubEvery || !Live(*r)) continue;
        if (PlayAt("rubbing", r->gameObject())) lastRub_[i] = now;
    }
}

}  // namespace engine
