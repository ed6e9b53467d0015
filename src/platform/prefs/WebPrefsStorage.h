#pragma once
// The web build's home of the saved prefs: one key of the browser's local storage holding the
// whole file's text. Web build only.
//
//   engine::PreferenceStore prefs(std::make_unique<engine::WebPrefsStorage>());
//
// Each setItem replaces the value whole, which makes Save atomic. SetAside copies the text to
// "<key>.damaged" (or ".damaged.1", ...) before removing the key.

#ifdef __EMSCRIPTEN__

#include <string>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

/// The saved prefs in window.localStorage under one key.
class WebPrefsStorage final : public PrefsStorage {
public:
    /// Uses local storage key `key`.
    explicit WebPrefsStorage(std::string key = "homelife-prefs") : key_(std::move(key)) {}

    PrefsLoadResult Load() override;
    PrefsSaveResult Save(std::string_view bytes) override;
    PrefsSetAsideResult SetAside() override;
    std::string Describe() const override { return "localStorage['" + key_ + "']"; }

private:
    std::string key_;
};

}  // namespace engine

#endif  // __EMSCRIPTEN__
