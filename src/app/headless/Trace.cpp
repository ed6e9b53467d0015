/*
 * Begin builds a line stamped with the current clock, rounded to milliseconds, and Emit writes and
 * flushes it.
 */
#include "app/headless/Trace.h"

#include <cmath>

namespace game {

Trace::Line Trace::Begin(const char* kind) const {
    Line line;
    line["t"] = std::round(t_ * 1000.0) / 1000.0;
    line["frame"] = frame_;
    line["kind"] = kind;
    return line;
}

void Trace::Emit(const Line& line) const {
    if (!out_) return;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::fputs(text.c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace game
