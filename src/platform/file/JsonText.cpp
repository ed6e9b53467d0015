#include "platform/file/JsonText.h"

#include <set>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxReaderMessageBytes = 240;

std::string EscapePathPart(const std::string& key) {
    // JSON pointer escapes, so that a path names one place.
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Builds the document through nlohmann's own DOM builder, watching depth and keys on the way.
class CheckedSax {
public:
    CheckedSax(Json& root, std::size_t maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return Value() && dom_.number_float(v, s);
    }
    bool string(Json::string_t& v) { return Value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return Value() && dom_.binary(v); }

    bool start_object(std::size_t size) { return Open(true) && dom_.start_object(size); }
    bool key(Json::string_t& k) {
        Level& level = levels_.back();
        if (!level.keys.insert(k).second) {
            where_ = Path(levels_.size() - 1) + "/" + EscapePathPart(ShortKey(k));
            error_ = "the key \"" + ShortKey(k) + "\" appears twice in one object";
            return false;
        }
        level.key = k;
        return dom_.key(k);
    }
    bool end_object() { return Close() && dom_.end_object(); }
    bool start_array(std::size_t size) { return Open(false) && dom_.start_array(size); }
    bool end_array() { return Close() && dom_.end_array(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        if (!error_.empty()) return false;  // a fault of ours stopped the parser
        // The reader's message quotes the token it was reading ("last read: '...'"), which can be
        // the rest of a huge file: keep its start.
        std::string what = e.what();
        if (what.size() > kMaxReaderMessageBytes) {
            std::size_t cut = kMaxReaderMessageBytes;
            while (cut > 0 && (static_cast<unsigned char>(what[cut]) & 0xC0) == 0x80)
                --cut;
            what = what.substr(0, cut) + "...";
        }
        where_ = "/";
        if (e.id >= 100 && e.id < 200) {
            const std::size_t colon = what.find(':');
            error_ = "malformed JSON at byte " + std::to_string(position) + " (" +
                     (colon == std::string::npos ? what : what.substr(colon + 2)) + ")";
        } else {
            // Numbers out of range (1e999) and the like.
            const std::size_t bracket = what.find(']');
            error_ = "malformed JSON (" +
                     (bracket == std::string::npos ? what : what.substr(bracket + 2)) + ")";
        }
        return false;
    }

    const std::string& where() const { return where_; }
    const std::string& error() const { return error_; }

private:
    struct Level {
        bool object = false;
        std::size_t index = 0;  // arrays: the next element's
        std::string key;        // objects: the latest key
        std::set<std::string> keys;
    };

    static std::string ShortKey(const std::string& k) {
        return k.size() <= 64 ? k
                              : k.substr(0, 48) + "... (" + std::to_string(k.size()) + " bytes)";
    }

    // The path of the value about to be read, through the first `count` levels.
    std::string Path(std::size_t count) const {
        std::string path;
        for (std::size_t i = 0; i < count; ++i)
            path += "/" + (levels_[i].object ? EscapePathPart(ShortKey(levels_[i].key))
                                             : std::to_string(levels_[i].index));
        return path;
    }
    std::string Path() const { return Path(levels_.size()); }

    // A scalar value ends one element of the array it is in.
    bool Value() {
        if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
        return true;
    }
    bool Open(bool object) {
        if (levels_.size() >= maxDepth_) {
            where_ = Path();
            if (where_.empty()) where_ = "/";
            error_ = "values nested more than " + std::to_string(maxDepth_) + " levels deep";
            return false;
        }
        levels_.push_back({object, 0, {}, {}});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return Value();
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t maxDepth_;
    std::vector<Level> levels_;
    std::string where_;
    std::string error_;
};

}  // namespace

JsonText ParseJsonText(std::string_view text, const JsonTextOptions& options) {
    JsonText result;
    // nlohmann's reader would stop at a NUL byte and take what comes before it for the file.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        result.where = "/";
        result.error = "a NUL byte at byte " + std::to_string(nul + 1);
        return result;
    }
    CheckedSax sax(result.value, options.maxDepth);
    const bool parsed =
        Json::sax_parse(text, &sax, Json::input_format_t::json, true, options.allowComments);
    if (!parsed || !sax.error().empty()) {
        result.value = Json();
        result.where = sax.where().empty() ? "/" : sax.where();
        result.error = sax.error().empty() ? "malformed JSON" : sax.error();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
