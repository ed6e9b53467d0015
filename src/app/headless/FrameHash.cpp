/*
 * Folds the scenes, their objects and the state JSON into one 64-bit number. Everything goes
 * through a single running hash, so the order of the walk counts as much as the values.
 */
#include "app/headless/FrameHash.h"

#include <cstring>
#include <string>

#include "app/run/GameState.h"
#include "platform/runtime/Engine.h"

namespace game {

namespace {

/// 64-bit FNV-1a: simple and the same on every build.
class Fnv {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001b3ull;
        }
    }
    // The extra byte is the string's terminating zero, which keeps "ab", "c" apart from "a", "bc".
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    // Hashes the bits, not the value, so 0.0 and -0.0 give different results.
    void Float(float f) {
        std::uint32_t bits = 0;  // (the web build's library has no std::bit_cast)
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t FrameHash(engine::Engine& engine) {
    Fnv h;
    for (const engine::Scene* scene : engine.Scenes()) {
        h.Text(scene->name());
        for (const auto& object : scene->objects()) {
            h.Text(object->name);
            const unsigned char active = object->activeSelf() ? 1 : 0;
            h.Bytes(&active, 1);
            const engine::Vec3 p = object->transform().position();
            const engine::Quat q = object->transform().rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
                h.Float(f);
        }
    }
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    h.Text(GameStateJson(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return h.value();
}

}  // namespace game
