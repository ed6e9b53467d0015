/*
 * Builds each frame's pose from scratch: the offsets of all active clips are gathered per target,
 * then applied to rest poses taken once in Bind, so errors do not pile up over time. A clip is
 * playing (clipStart_ set), rewinding (rewind_ set) or idle (neither), and Evaluate moves it
 * between these states. The per-clip lists run parallel to clips and are sized in Bind, so the
 * clips must be complete before the first Awake or Evaluate. Disabling goes through RestoreRest,
 * which also forgets all clip times.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/AnimatedRect.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

namespace engine {

// Matches the whole text, case included; `out` is left untouched when no name fits.
bool ParseAnimatedProperty(const std::string& text, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> kNames[] = {
        {"position", AnimatedProperty::Position},
        {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},
        {"anchoredPosition", AnimatedProperty::AnchoredPosition},
        {"sizeDelta", AnimatedProperty::SizeDelta}};
    for (const auto& [name, property] : kNames) {
        if (text == name) {
            out = property;
            return true;
        }
    }
    return false;
}

// The two end checks leave t strictly between the first and last key, so upper_bound finds a key
// that has another before it.
Vec3 AnimationTrack::Sample(float t) const {
    if (keys.empty()) return Vec3(0.f);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    // Here a.time <= t < b.time, so the divisor is above zero. Keys 0 at 0 s and -60 at 0.4 s
    // sampled at 0.1 s give w = 0.25 and a value of -15.
    const float w = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * w;
}

// Reads only each track's last key, which relies on keys being in time order. With no keys at all
// the length is 0.
float AnimationClip::Length() const {
    float length = 0.f;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

// With length 0.8 and speed 2, 1 second of play is clip time 2.0, which loops to 0.4 or is held at
// 0.8.
float AnimationClip::LocalTime(double elapsed) const {
    const double t = std::max(0.0, elapsed * static_cast<double>(speed));
    const double length = Length();
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (length <= 0.0) return 0.f;
    // Wrapping in double keeps long-running loops exact (game time grows without bound).
    return static_cast<float>(loop ? std::fmod(t, length) : std::min(t, length));
}

namespace {

/// The object at a plain path below `root` ("Arm/Hand"), or nullptr.
GameObject* FindBelow(GameObject& root, const std::string& path) {
    GameObject* current = &root;
    std::size_t start = 0;
    while (current) {
        const std::size_t slash = path.find('/', start);
        // For "Arm/Hand" the first round takes "Arm" and moves start to 4; the second finds no
        // slash, takes "Hand" and ends the walk.
        const std::string head =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (GameObject* child : current->children()) {
            // Among children of the same name the first one wins.
            if (child->name == head) {
                next = child;
                break;
            }
        }
        // A missing child makes this null, which ends the loop and gives the caller nullptr.
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current == &root ? nullptr : current;
}

}  // namespace

// A clip left at 0.6 with speed 2 is at 0.2 after 0.2 seconds. The result is not clamped, so
// callers handle values below 0.
float Animator::RewindTime(const AnimationClip& clip, const Rewind& rewind, double now) {
    return rewind.from - static_cast<float>((now - rewind.since) * static_cast<double>(clip.speed));
}

// The comparison is by text, so a bool parameter that is itself called "always" cannot switch a
// clip off.
bool Animator::IsPlaying(const AnimationClip& clip) const {
    return enabled() && (clip.parameter == AnimationClip::kAlways || GetBool(clip.parameter));
}

// Must run before any clip has posed a target, or a moved pose would be stored as rest. Tracks
// with the same target share one Rest, which lets their offsets combine.
void Animator::Bind() {
    bound_ = true;
    rests_.clear();
    trackRest_.assign(clips.size(), {});
    clipStart_.assign(clips.size(), std::nullopt);
    rewind_.assign(clips.size(), std::nullopt);
    for (std::size_t c = 0; c < clips.size(); ++c) {
        for (const AnimationTrack& track : clips[c].tracks) {
            GameObject* target = FindBelow(gameObject(), track.target);
            // Stays -1 when the path leads nowhere; Evaluate then skips the track.
            int index = -1;
            if (target) {
                for (std::size_t r = 0; r < rests_.size(); ++r) {
                    if (rests_[r].transform == &target->transform()) index = static_cast<int>(r);
                }
                if (index < 0) {
                    Rest rest;
                    rest.transform = &target->transform();
                    rest.rect = target->GetComponent<AnimatedRect>();
                    rest.position = rest.transform->localPosition();
                    rest.rotation = rest.transform->localRotation();
                    rest.scale = rest.transform->localScale();
                    if (rest.rect) {
                        rest.anchoredPosition = rest.rect->AnimatedOffset();
                        rest.sizeDelta = rest.rect->AnimatedSize();
                    }
                    rests_.push_back(rest);
                    index = static_cast<int>(rests_.size()) - 1;
                }
            }
            // Pushed for missing targets too, so that position k here is always track k of the
            // clip.
            trackRest_[c].push_back(index);
        }
    }
}

void Animator::Evaluate(double now) {
    if (!bound_) Bind();
    // The defaults change nothing when applied: zero offsets, no turn, scale 1. A target that no
    // clip poses therefore lands exactly on its rest pose.
    struct Pose {
        Vec3 offset{0.f};
        Quat turn{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
        Vec2 anchored{0.f};
        Vec2 size{0.f};
        bool posed = false;
    };
    std::vector<Pose> poses(rests_.size());
    for (std::size_t c = 0; c < clips.size(); ++c) {
        const AnimationClip& clip = clips[c];
        float t = 0.f;
        if (IsPlaying(clip)) {
            if (!clipStart_[c]) {
                // A clip that was rewinding goes forward again from where it has got to.
                const double at =
                    rewind_[c]
                        ? std::max(0.0, static_cast<double>(RewindTime(clip, *rewind_[c], now)))
                        : 0.0;
                // Dates the start back so that LocalTime gives `at` right now: resuming at 0.4
                // with speed 2 sets the start 0.2 seconds ago.
                clipStart_[c] = now - at / static_cast<double>(clip.speed);
                rewind_[c].reset();
            }
            t = clip.LocalTime(now - *clipStart_[c]);
        } else {
            // A start time means the clip was playing at the last evaluation, so the rewind is set
            // up once, and before the reset below discards that time. A looping clip rewinds from
            // its place in the current round.
            if (clip.rewind && clipStart_[c])
                rewind_[c] = Rewind{now, clip.LocalTime(now - *clipStart_[c])};
            clipStart_[c].reset();
            if (!rewind_[c]) continue;
            t = RewindTime(clip, *rewind_[c], now);
            // Back at the start: the clip adds nothing this frame, so its targets return to rest
            // unless another clip holds them.
            if (t <= 0.f) {
                rewind_[c].reset();
                continue;
            }
        }
        for (std::size_t k = 0; k < clip.tracks.size(); ++k) {
            const int r = trackRest_[c][k];
            if (r < 0) continue;
            Pose& pose = poses[static_cast<std::size_t>(r)];
            const Vec3 v = clip.tracks[k].Sample(t);
            pose.posed = true;
            switch (clip.tracks[k].property) {
                case AnimatedProperty::Position:
                    pose.offset += v;
                    break;
                case AnimatedProperty::Rotation:
                    // Quaternion products depend on order, so with several rotations on one target
                    // the order of clips and tracks affects the result.
                    pose.turn = pose.turn * EulerDegrees(v);
                    break;
                case AnimatedProperty::Scale:
                    // Scales multiply: tracks giving 2 and 1.5 make 3 times the rest scale.
                    pose.scale *= v;
                    break;
                case AnimatedProperty::AnchoredPosition:
                    pose.anchored += Vec2(v);
                    break;
                case AnimatedProperty::SizeDelta:
                    pose.size += Vec2(v);
                    break;
            }
        }
    }
    for (std::size_t r = 0; r < rests_.size(); ++r) {
        Rest& rest = rests_[r];
        const Pose& pose = poses[r];
        // A target no clip holds is written once, back to rest, and then left alone.
        if (!pose.posed && !rest.moved) continue;
        rest.transform->SetLocalPosition(rest.position + pose.offset);
        rest.transform->SetLocalRotation(rest.rotation * pose.turn);
        rest.transform->SetLocalScale(rest.scale * pose.scale);
        if (rest.rect) {
            rest.rect->AnimatedOffset() = rest.anchoredPosition + pose.anchored;
            rest.rect->AnimatedSize() = rest.sizeDelta + pose.size;
        }
        // After the one write back to rest this turns false, and the check above then skips the
        // target.
        rest.moved = pose.posed;
    }
}

// Clearing both time lists makes clips begin at 0 when the animator is enabled again, with no
// rewind left over. Targets not moved are skipped, so changes the game made to them survive.
void Animator::RestoreRest() {
    for (std::size_t c = 0; c < clipStart_.size(); ++c)
        clipStart_[c].reset();
    for (auto& r : rewind_)
        r.reset();
    for (Rest& rest : rests_) {
        if (!rest.moved) continue;
        rest.transform->SetLocalPosition(rest.position);
        rest.transform->SetLocalRotation(rest.rotation);
        rest.transform->SetLocalScale(rest.scale);
        if (rest.rect) {
            rest.rect->AnimatedOffset() = rest.anchoredPosition;
            rest.rect->AnimatedSize() = rest.sizeDelta;
        }
        rest.moved = false;
    }
}

// Takes the rest poses early, unless an Evaluate call has already done so.
void Animator::Awake() {
    if (!bound_) Bind();
}

void Animator::Update() {
    Evaluate(Time().time());
}

void Animator::OnDisable() {
    RestoreRest();
}

void Animator::SetEnabled(bool on) {
    // Acts only on the change from enabled to disabled, and before the flag is passed on.
    if (!on && enabled()) RestoreRest();
    Behaviour::SetEnabled(on);
}

}  // namespace engine
