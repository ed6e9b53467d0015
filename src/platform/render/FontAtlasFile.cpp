// The baked glyph atlas as a file, so that the game loads in a moment what takes long to bake.
//
// Layout, little-endian: "HLGA", version (u32), bake pixel size (f32), padding (i32), width and
// height (i32), whether a bold face was baked (u32); then per style (regular, bold): ascent,
// descent, line gap (f32), glyph count (u32) and per glyph its code point (u32) and ten f32
// (uv min, uv max, offset, size, advance); then width x height distance-field bytes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/render/FontAtlas.h"

namespace engine::render {
namespace {

// Load accepts exactly this number, so a change to the byte layout needs a new one here; otherwise
// older files would be read at the wrong offsets.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kMaxGlyphs = 65536;
// With both sides at this limit, width x height is 67,108,864, which still fits 32 bits.
constexpr int kMaxSide = 8192;

class Writer {
public:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
    // Shifting puts the low byte first whatever the byte order of the machine: 258 becomes 2, 1,
    // 0, 0.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void F32(float f) {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    std::vector<std::uint8_t> out;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
    bool U32(std::uint32_t& v) {
        // at_ moves only after this check has passed, so it never exceeds the size and the
        // unsigned subtraction cannot wrap.
        if (in_.size() - at_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(in_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
        at_ += 4;
        return true;
    }
    bool F32(float& f) {
        std::uint32_t v;
        if (!U32(v)) return false;
        std::memcpy(&f, &v, 4);
        // False means either too few bytes or a NaN or infinity; in the second case the four bytes
        // are already consumed.
        return std::isfinite(f);
    }
    std::size_t Left() const { return in_.size() - at_; }
    std::span<const std::uint8_t> Rest() const { return in_.subspan(at_); }

private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

}  // namespace

// A style without glyphs still writes its metrics and a count of 0, because Load reads one block
// for each element of styles_.
std::vector<std::uint8_t> FontAtlas::Save() const {
    Writer w;
    w.Bytes("HLGA", 4);
    w.U32(kVersion);
    w.F32(settings_.bakePixelSize);
    w.U32(static_cast<std::uint32_t>(settings_.padding));
    w.U32(static_cast<std::uint32_t>(width_));
    w.U32(static_cast<std::uint32_t>(height_));
    w.U32(hasBold_ ? 1 : 0);
    for (const Style& s : styles_) {
        w.F32(s.metrics.ascent);
        w.F32(s.metrics.descent);
        w.F32(s.metrics.lineGap);
        std::vector<char32_t> order;
        for (const auto& [c, g] : s.glyphs)
            order.push_back(c);
        std::sort(order.begin(), order.end());  // the same atlas gives the same file
        w.U32(static_cast<std::uint32_t>(order.size()));
        for (char32_t c : order) {
            const GlyphInfo& g = s.glyphs.at(c);
            w.U32(static_cast<std::uint32_t>(c));
            for (float f : {g.uvMin.x, g.uvMin.y, g.uvMax.x, g.uvMax.y, g.offset.x, g.offset.y,
                            g.size.x, g.size.y, g.advance})
                w.F32(f);
        }
    }
    w.Bytes(pixels_.data(), pixels_.size());
    // A member of a local is not moved implicitly on return, so without std::move the whole file
    // would be copied.
    return std::move(w.out);
}

bool FontAtlas::Load(std::span<const std::uint8_t> file, std::string& error) {
    // A refused file leaves the atlas empty, while settings_ and hasBold_ change only after the
    // last check. Whoever falls back to Bake therefore still has the settings it started with.
    width_ = height_ = 0;
    pixels_.clear();
    styles_ = {};
    warned_.clear();
    auto refuse = [&](std::string why) {
        error = "glyph atlas: " + std::move(why);
        // Drops the glyphs that were stored before a later check failed.
        styles_ = {};
        return false;
    };
    if (file.size() < 4 || std::memcmp(file.data(), "HLGA", 4) != 0)
        return refuse("not a glyph atlas file");
    Reader r(file.subspan(4));
    std::uint32_t version = 0, padding = 0, width = 0, height = 0, bold = 0;
    float bakeSize = 0.f;
    // If even the version is cut short, the variable keeps its 0 and the message reports version
    // 0.
    if (!r.U32(version) || version != kVersion)
        return refuse("version " + std::to_string(version) + ", expected " +
                      std::to_string(kVersion) + " (rebuild it)");
    if (!r.F32(bakeSize) || !r.U32(padding) || !r.U32(width) || !r.U32(height) || !r.U32(bold))
        return refuse("the header is cut short");
    // Padding is read unsigned, so a saved -1 arrives as 4294967295 and fails the upper limit.
    if (bakeSize <= 0.f || padding == 0 || padding > 64 || width == 0 || height == 0 ||
        width > kMaxSide || height > kMaxSide || bold > 1)
        return refuse("the header holds impossible sizes");
    for (Style& s : styles_) {
        std::uint32_t count = 0;
        if (!r.F32(s.metrics.ascent) || !r.F32(s.metrics.descent) || !r.F32(s.metrics.lineGap) ||
            !r.U32(count))
            return refuse("the font metrics are cut short");
        // One glyph takes 40 bytes: 4 for the code point and 9 x 4 for the floats. With the length
        // checked here, a read in the loop below can fail only on a non-finite value.
        if (count > kMaxGlyphs || r.Left() < static_cast<std::size_t>(count) * 40)
            return refuse("the glyph table is cut short");
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t code = 0;
            float f[9];
            bool ok = r.U32(code);
            for (float& v : f)
                ok = ok && r.F32(v);
            if (!ok) return refuse("a glyph holds a value that is not a number");
            // The uv corners must lie within 0 to 1 and in order. Equal corners pass, so a glyph
            // without area is allowed. 0x10FFFF is the last Unicode code point.
            const bool inside = f[0] >= 0.f && f[1] >= 0.f && f[2] <= 1.f && f[3] <= 1.f &&
                                f[0] <= f[2] && f[1] <= f[3];
            if (!inside || code > 0x10FFFF)
                return refuse("glyph " + std::to_string(code) + " lies outside the atlas");
            // A code point that occurs twice keeps its later entry.
            s.glyphs[static_cast<char32_t>(code)] = {
                {f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]}, {f[6], f[7]}, f[8]};
        }
    }
    // The match is exact, so trailing bytes are refused as well: 1024 x 512 needs 524288 bytes.
    if (r.Left() != static_cast<std::size_t>(width) * height)
        return refuse("the distance field holds " + std::to_string(r.Left()) + " bytes, expected " +
                      std::to_string(static_cast<std::size_t>(width) * height));
    if (styles_[0].glyphs.empty()) return refuse("it holds no glyph");
    const std::span<const std::uint8_t> field = r.Rest();
    pixels_.assign(field.begin(), field.end());
    settings_.bakePixelSize = bakeSize;
    settings_.padding = static_cast<int>(padding);
    settings_.atlasWidth = static_cast<int>(width);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    hasBold_ = bold != 0;
    // Taken from the regular style; without a question mark it is a zeroed glyph.
    missing_ = styles_[0].glyphs.count(U'?') ? styles_[0].glyphs[U'?'] : GlyphInfo{};
    return true;
}

}  // namespace engine::render
