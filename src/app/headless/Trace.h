#pragma once
// The headless trace: one JSON object per line on standard output, each with "t" (seconds of
// frames since the start), "frame" and "kind".

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

class Trace {
public:
    using Line = nlohmann::ordered_json;

    explicit Trace(std::FILE* out) : out_(out) {}
    bool enabled() const { return out_ != nullptr; }
    void SetClock(double t, std::int64_t frame) {
        t_ = t;
        frame_ = frame;
    }
    /// Starts a line with t, frame and kind; add fields and pass it to Emit.
    Line Begin(const char* kind) const;
    void Emit(const Line& line) const;

private:
    std::FILE* out_;
    double t_ = 0.0;
    std::int64_t frame_ = 0;
};

}  // namespace game
