#pragma once
// Bool parameters and simple data-defined clips: each clip plays while its parameter is true (or
// always, while the animator is enabled) and moves objects below the animator's object by
// keyframed offsets from their rest pose.
//
//   {"type": "Animator", "parameters": {"isDrinking": false},
//    "clips": [{"name": "Drink", "parameter": "isDrinking", "loop": true, "speed": 1,
//               "tracks": [{"target": "Arm/Hand", "property": "rotation",
//                           "keys": [[0, [0, 0, 0]], [0.4, [-60, 0, 0]], [0.8, [0, 0, 0]]]}]}]}
//
// Properties: "position" (added to the rest position), "rotation" (Euler degrees turned after
// the rest rotation), "scale" (multiplies the rest scale), and for UI elements
// "anchoredPosition" and "sizeDelta" (two numbers, added to the rest values). Clips on the same
// target add up. A clip's time runs from the frame it starts playing, in scaled game time, so a
// paused game freezes it; a clip that stops playing lets go of its targets, which go back to
// rest, unless the clip rewinds: then it plays backwards from where it was to its start first (a
// panel slides out the way it came in) and only then lets go. A disabled or hidden animator puts
// everything back to rest.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {

class AnimatedRect;
class Transform;

/// What an animation track moves on its target.
enum class AnimatedProperty { Position, Rotation, Scale, AnchoredPosition, SizeDelta };

/// Parses "position", "rotation", ...; false for an unknown name.
bool ParseAnimatedProperty(const std::string& text, AnimatedProperty& out);

/// A value at a time (seconds from the clip's start); UI properties use x and y only.
struct AnimationKey {
    float time = 0.f;
    Vec3 value{0.f};
};

/// One property of one object below the animator, keyed over time.
struct AnimationTrack {
    std::string target;  ///< path below the animator's object ("Arm/Hand")
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;  ///< strictly increasing times, at least one

    /// Linear between keys, held at the first and last key outside them.
    Vec3 Sample(float t) const;
};

/// A set of tracks that play together, bound to a bool parameter or "always".
struct AnimationClip {
    static constexpr const char* kAlways = "always";

    std::string name;
    std::string parameter = kAlways;
    bool loop = true;
    float speed = 1.f;  ///< clip seconds per second of game time
    /// When its parameter goes false, plays back to its start instead of letting go at once.
    bool rewind = false;
    std::vector<AnimationTrack> tracks;

    /// The time of the last key over all tracks (seconds).
    float Length() const;
    /// Clip time after `elapsed` seconds of play: wrapped when looping, else held at the end.
    float LocalTime(double elapsed) const;
};

/// Evaluates its clips once per frame, as a behaviour of its object.
class Animator : public Behaviour {
public:
    std::vector<AnimationClip> clips;  ///< from scene data ("clips")

    /// Sets a bool parameter (a clip bound to it plays while it is true).
    void SetBool(const std::string& name, bool value) { params_[name] = value; }
    /// A bool parameter; false when it was never set.
    bool GetBool(const std::string& name) const {
        auto it = params_.find(name);
        return it != params_.end() && it->second;
    }
    /// Every parameter set so far (from scene data or code).
    const std::map<std::string, bool>& parameters() const { return params_; }

    /// True while the animator is enabled and the clip's parameter holds (or it is "always").
    bool IsPlaying(const AnimationClip& clip) const;
    /// Poses every target for the game time `now` (seconds). Update calls it each frame.
    void Evaluate(double now);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void SetEnabled(bool on) override;

private:
    /// A target object with the pose it had before any clip moved it.
    struct Rest {
        Transform* transform = nullptr;
        AnimatedRect* rect = nullptr;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        Vec3 scale{1.f};
        Vec2 anchoredPosition{0.f};
        Vec2 sizeDelta{0.f};
        bool moved = false;  ///< a clip has posed it since it was last at rest
    };
    /// Finds each track's target and remembers its rest pose (once, before the first pose).
    void Bind();
    void RestoreRest();

    std::map<std::string, bool> params_;
    std::vector<Rest> rests_;
    std::vector<std::vector<int>> trackRest_;  // per clip, per track: index into rests_ or -1
    std::vector<std::optional<double>> clipStart_;
    /// A rewinding clip: the game time its parameter went false and the clip time it had then.
    struct Rewind {
        double since = 0.0;
        float from = 0.f;
    };
    std::vector<std::optional<Rewind>> rewind_;
    /// The clip time of a rewinding clip at game time `now` (0 or below: back at its start).
    static float RewindTime(const AnimationClip& clip, const Rewind& rewind, double now);
    bool bound_ = false;
};

}  // namespace engine
