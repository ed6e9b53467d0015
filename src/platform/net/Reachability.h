#pragma once
// Whether the device reports network reachability. Fronts set it (headless: a setting, the
// browser: navigator.onLine); the game reads it every frame.

namespace engine {

class Reachability {
public:
    bool reachable() const { return reachable_; }
    void SetReachable(bool on) { reachable_ = on; }

private:
    bool reachable_ = true;
};

}  // namespace engine
