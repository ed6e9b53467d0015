#pragma once
// A game behaviour: public fields wired from scene data and the hooks the runtime calls.
//
// Order of calls: Awake when its object first becomes active; Start before its first Update or
// FixedUpdate (for a loaded scene: all Starts in scene order right after loading); then Update
// once per frame and FixedUpdate once per physics step while it is enabled and its object is
// active; OnTriggerEnter/Exit from physics steps; OnDisable when its object goes inactive (which
// also ends its timed routines); OnDestroy when its scene unloads.

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace engine {

class Collider;
class GameTime;
class Input;
class PreferenceStore;

class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Starts a timed routine owned by this behaviour; its first part runs now. Refused (with a
    /// warning) while the object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id) { routines_.Stop(id); }
    void StopAllCoroutines() { routines_.StopAll(); }
    RoutineRunner& routines() { return routines_; }

    // Shortcuts to the runtime's services.
    GameTime& Time() const;
    engine::Input& Input() const;
    PreferenceStore& Prefs() const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class Scene;
    friend class Engine;
    RoutineRunner routines_;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace engine
