#pragma once
// Marks along the program's start, to see where the time before the first frame goes.
//
//   engine::MarkStartup("fonts");   // after the glyph atlas is ready
//
// In the browser each mark is performance.mark("hl:fonts") on the page's own clock (the start
// benchmark, bench/web_start, prints them). Natively a mark is a line "startup fonts <seconds
// since 1970>" on standard error, only when the environment has HL_STARTUP_MARKS=1.

namespace engine {

/// Records that the start has reached `name` (a short literal).
void MarkStartup(const char* name);

}  // namespace engine
