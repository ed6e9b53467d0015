#pragma once
// Parses a data file's JSON without exceptions (the browser build catches none), refusing what
// nlohmann's reader would take silently: a key given twice in one object (the last would win),
// values nested deeper than the reader's limit, and NUL bytes.
//
//   engine::JsonText doc = engine::ParseJsonText(text, {.maxDepth = 64});
//   if (!doc.ok) return file + ": " + doc.where + ": " + doc.error;
//   // "/objects/3: the key \"name\" appears twice", "/: malformed JSON at byte 12 (...)"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonTextOptions {
    std::size_t maxDepth = 512;  ///< objects and arrays inside each other
    bool allowComments = true;   ///< `//` and `/* */`
};

/// What ParseJsonText found.
struct [[nodiscard]] JsonText {
    bool ok = false;
    nlohmann::json value;  ///< the document when ok
    std::string where;     ///< the JSON path of the fault ("/" for the document itself)
    std::string error;     ///< what is wrong there
};

/// Parses `text` as one JSON document.
JsonText ParseJsonText(std::string_view text, const JsonTextOptions& options = {});

}  // namespace engine
