#pragma once
// The engine's log: every line goes to each registered sink, in order of registration.
//
//   engine::log::Info("We are in the kitchen.");
//   engine::log::ScopedCapture capture;          // tests: collect lines instead of printing
//   EXPECT_TRUE(capture.Contains("We are in the kitchen."));
//
// With no sink registered, lines go to standard error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The level's name as the trace prints it: "info", "warning", "error".
const char* ToString(LogLevel level);

namespace log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Registers a sink; returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

/// Collects every line written while it lives (and keeps them off standard error).
class ScopedCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    ScopedCapture();
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

}  // namespace log
}  // namespace engine
