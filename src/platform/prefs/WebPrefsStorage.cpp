#ifdef __EMSCRIPTEN__

#include "platform/prefs/WebPrefsStorage.h"

#include <emscripten/emscripten.h>

// Each returns a negative code when local storage is missing or refuses: -1 no such key,
// -2 no local storage, -3 the browser refused (quota, privacy mode).
// JavaScript inside: clang-format would split operators such as === and !==.
// clang-format off

EM_JS(int, hl_prefs_length, (const char* key), {
    try {
        if (typeof localStorage === "undefined") return -2;
        var text = localStorage.getItem(UTF8ToString(key));
        return text === null ? -1 : lengthBytesUTF8(text);
    } catch (e) {
        return -3;
    }
});

EM_JS(int, hl_prefs_copy, (const char* key, char* buffer, int size), {
    try {
        var text = localStorage.getItem(UTF8ToString(key));
        if (text === null) return -1;
        return stringToUTF8(text, buffer, size);
    } catch (e) {
        return -3;
    }
});

EM_JS(int, hl_prefs_store, (const char* key, const char* text, int size), {
    try {
        if (typeof localStorage === "undefined") return -2;
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text, size));
        return 0;
    } catch (e) {
        return -3;
    }
});

// Moves the value of `key` to the first free "<key>.damaged[.n]"; writes its name into
// `nameOut` (UTF-8, at most `nameSize` bytes).
EM_JS(int, hl_prefs_set_aside, (const char* key, char* nameOut, int nameSize), {
    try {
        if (typeof localStorage === "undefined") return -2;
        var k = UTF8ToString(key);
        var text = localStorage.getItem(k);
        if (text === null) return -1;
        for (var n = 0; n < 1000; n++) {
            var target = k + ".damaged" + (n === 0 ? "" : "." + n);
            if (localStorage.getItem(target) !== null) continue;
            localStorage.setItem(target, text);
            localStorage.removeItem(k);
            stringToUTF8(target, nameOut, nameSize);
            return 0;
        }
        return -4;
    } catch (e) {
        return -3;
    }
});
// clang-format on

namespace {

std::string Reason(int code) {
    switch (code) {
        case -2:
            return "this browser has no local storage";
        case -3:
            return "the browser refused local storage (quota or privacy settings)";
        case -4:
            return "every .damaged name up to 999 is taken";
        default:
            return "local storage error " + std::to_string(code);
    }
}

}  // namespace

namespace engine {

PrefsLoadResult WebPrefsStorage::Load() {
    const int length = hl_prefs_length(key_.c_str());
    // Without local storage there is nothing saved; Save then says why nothing can be.
    if (length == -1 || length == -2) return {PrefsReadStatus::Missing, {}, {}, {}};
    if (length < 0) return {PrefsReadStatus::Failed, {}, Reason(length), {}};
    if (static_cast<std::size_t>(length) > kMaxPrefsFileBytes) {
        // Too big to be ours: report it as oversized without copying it; SetAside keeps the text.
        return {PrefsReadStatus::Ok, std::string(kMaxPrefsFileBytes + 1, '?'), {}, {}};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = hl_prefs_copy(key_.c_str(), text.data(), length + 1);
    if (copied < 0) return {PrefsReadStatus::Failed, {}, Reason(copied), {}};
    text.resize(static_cast<std::size_t>(copied));
    return {PrefsReadStatus::Ok, std::move(text), {}, {}};
}

PrefsSaveResult WebPrefsStorage::Save(std::string_view bytes) {
    const int code = hl_prefs_store(key_.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    if (code < 0) return {false, Reason(code)};
    return {};
}

PrefsSetAsideResult WebPrefsStorage::SetAside() {
    std::string name(key_.size() + 32, '\0');
    const int code = hl_prefs_set_aside(key_.c_str(), name.data(), static_cast<int>(name.size()));
    if (code < 0) return {false, {}, Reason(code)};
    name.resize(name.find('\0'));
    return {true, "localStorage['" + name + "']", {}};
}

}  // namespace engine

#endif  // __EMSCRIPTEN__
