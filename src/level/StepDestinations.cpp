/*
 * Keeps the destinations of the last noted frame and the one before it in a single static book
 * that Note fills and Recent reads without changing it. Frame numbers must not go backwards until
 * Reset returns the stamp to -1.
 */
#include "level/StepDestinations.h"

namespace game {

namespace {

struct Notes {
    std::int64_t frame = -1;
    std::vector<engine::Vec3> now, before;  // of `frame` and of `frame - 1`
};

Notes& Book() {
    static Notes notes;
    return notes;
}

void AddOnce(std::vector<engine::Vec3>& to, engine::Vec3 p) {
    for (const engine::Vec3& q : to) {
        const engine::Vec3 d = q - p;
        if (glm::dot(d, d) < 0.01f) return;  // within 10 cm: one destination
    }
    to.push_back(p);
}

void Roll(Notes& n, std::int64_t frame) {
    if (frame == n.frame) return;
    // Frame 8 after 7 keeps 7's points as `before`; frame 9 after 7 leaves it empty. The clear
    // matters because a moved-from vector has unspecified contents.
    n.before = frame == n.frame + 1 ? std::move(n.now) : std::vector<engine::Vec3>{};
    n.now.clear();
    n.frame = frame;
}

}  // namespace

void StepDestinations::Note(engine::Vec3 where, std::int64_t frame) {
    Notes& n = Book();
    if (frame < n.frame) return;
    Roll(n, frame);
    AddOnce(n.now, where);
}

std::vector<engine::Vec3> StepDestinations::Recent(std::int64_t frame) {
    Notes& n = Book();
    std::vector<engine::Vec3> out;
    // With the last note in frame 7, Recent(7) merges frames 7 and 6, Recent(8) gives 7's points
    // and Recent(9) nothing.
    if (n.frame == frame) {
        out = n.now;
        for (const engine::Vec3& p : n.before)
            AddOnce(out, p);
    } else if (n.frame == frame - 1) {
        out = n.now;
    }
    return out;
}

void StepDestinations::Reset() {
    Book() = Notes{};
}

}  // namespace game
