#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// In a browser a line goes to the console method of its level (info, warn, error), so that the
// page's console tells real warnings from information; elsewhere (Node) it returns 0 and the
// line goes to standard error like a native one.
// clang-format off
EM_JS(int, hl_browser_console, (int level, const char* text), {
    if (typeof document === 'undefined') return 0;
    const line = UTF8ToString(text);
    if (level === 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.info(line);
    return 1;
});
// clang-format on
#endif

namespace engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

namespace log {
namespace {

struct Registry {
    std::mutex mutex;  // sinks may be added from a worker thread's test; lines come from any thread
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

int AddSink(Sink sink) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Write(LogLevel level, std::string_view text) {
    Registry& r = GetRegistry();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(r.mutex);
        sinks = r.sinks;
    }
    if (sinks.empty()) {
#ifdef __EMSCRIPTEN__
        const int rank = level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0;
        if (hl_browser_console(rank, std::string(text).c_str())) return;
#endif
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()),
                     text.data());
        return;
    }
    for (auto& [id, sink] : sinks)
        sink(level, text);
}

ScopedCapture::ScopedCapture()
    : id_(AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

ScopedCapture::~ScopedCapture() {
    RemoveSink(id_);
}

bool ScopedCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int ScopedCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace log
}  // namespace engine
