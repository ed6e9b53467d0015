#pragma once
// Which thread runs the game. The engine marks the thread that creates it; code that other
// threads call back (ad events, HTTP probes, the app-services check) asserts where it runs
// before it touches game state.
//
//   HL_ASSERT(engine::OnMainThread(), "ad handlers change game state");

namespace engine {

/// Makes the calling thread the main thread.
void MarkMainThread();
/// True on the thread last marked (and on any thread before one was marked).
bool OnMainThread();

}  // namespace engine
