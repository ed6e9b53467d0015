#pragma once
// One spelling of the coroutine library for both toolchains: g++ has <coroutine>, Emscripten's
// libc++ only <experimental/coroutine>.

#if defined(__EMSCRIPTEN__) || (defined(__clang__) && !__has_include(<coroutine>))
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#else
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#endif
