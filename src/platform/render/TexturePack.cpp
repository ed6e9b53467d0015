/*
 * Turns a list of images into one block of bytes and back. Saving writes the fields in a fixed
 * order without checking them; loading walks the same order through Reader and checks each length
 * before it takes the bytes. The first problem ends the load with a message and an empty list, so
 * a caller sees either the whole pack or nothing. Two helpers then look an image up by name and
 * widen it to four channels.
 */
#include "platform/render/TexturePack.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace engine::render {
namespace {

constexpr std::uint32_t kVersion = 1;
// The refusal messages in LoadTexturePack spell out 256, 64 and 4096 as text, so a new limit has
// to be changed there too.
constexpr std::uint32_t kMaxImages = 256;
constexpr std::uint32_t kMaxSide = 4096;
constexpr std::uint32_t kMaxName = 64;

// Lowest byte first, whatever the machine's own byte order: 0x0102 is written as 02 01 00 00.
// Reader::U32 is its mirror.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '/';
}

// Cursor over the bytes; at_ never passes the end as long as callers of Take check Left() first.
// The bytes are not copied, so they must outlive the reader and the spans it returns.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
    bool U32(std::uint32_t& v) {
        // On too few bytes neither `v` nor the position changes.
        if (Left() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(in_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
        at_ += 4;
        return true;
    }
    std::span<const std::uint8_t> Take(std::size_t n) {
        const auto s = in_.subspan(at_, n);
        at_ += n;
        return s;
    }
    std::size_t Left() const { return in_.size() - at_; }

private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

}  // namespace

// Each image must hold exactly width x height x channels bytes in `texels`: no byte count is
// written, so a different amount would shift everything the loader reads after it.
std::vector<std::uint8_t> SaveTexturePack(std::span<const PackedImage> images) {
    std::vector<std::uint8_t> out{'H', 'L', 'T', 'P'};
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(images.size()));
    for (const PackedImage& image : images) {
        PutU32(out, static_cast<std::uint32_t>(image.name.size()));
        out.insert(out.end(), image.name.begin(), image.name.end());
        PutU32(out, static_cast<std::uint32_t>(image.width));
        PutU32(out, static_cast<std::uint32_t>(image.height));
        PutU32(out, static_cast<std::uint32_t>(image.channels));
        out.insert(out.end(), image.texels.begin(), image.texels.end());
    }
    return out;
}

bool LoadTexturePack(std::span<const std::uint8_t> file, std::vector<PackedImage>& out,
                     std::string& error) {
    out.clear();
    // Also drops the images read so far, which is what keeps `out` empty on every failure.
    auto refuse = [&](std::string why) {
        error = "texture pack: " + std::move(why);
        out.clear();
        return false;
    };
    if (file.size() < 4 || std::memcmp(file.data(), "HLTP", 4) != 0)
        return refuse("not a texture pack file");
    Reader r(file.subspan(4));
    std::uint32_t version = 0, count = 0;
    // When the version itself is cut short, `version` is still 0 and the message says so.
    if (!r.U32(version) || version != kVersion)
        return refuse("version " + std::to_string(version) + ", expected " +
                      std::to_string(kVersion) + " (rebuild it)");
    if (!r.U32(count)) return refuse("the header is cut short");
    if (count > kMaxImages) return refuse(std::to_string(count) + " images, at most 256");
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string which = "image " + std::to_string(i + 1);
        std::uint32_t nameLength = 0, width = 0, height = 0, channels = 0;
        // The order of the tests matters: the length is read first, then limited, then compared
        // with what is left, so Take cannot run past the end.
        if (!r.U32(nameLength) || nameLength == 0 || nameLength > kMaxName || r.Left() < nameLength)
            return refuse(which + " has no name of 1 to 64 bytes");
        const auto nameBytes = r.Take(nameLength);
        PackedImage image;
        image.name.assign(nameBytes.begin(), nameBytes.end());
        if (!std::all_of(image.name.begin(), image.name.end(), IsNameChar))
            return refuse(which + " has a name with other than letters, digits, '_', '-', '/'");
        if (!names.insert(image.name).second)
            return refuse("two images are named \"" + image.name + "\"");
        if (!r.U32(width) || !r.U32(height) || !r.U32(channels))
            return refuse("\"" + image.name + "\": the size is cut short");
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
            return refuse("\"" + image.name + "\": " + std::to_string(width) + "x" +
                          std::to_string(height) + " texels, expected 1 to 4096 per side");
        if (channels != 1 && channels != 2 && channels != 4)
            return refuse("\"" + image.name + "\": " + std::to_string(channels) +
                          " channels, expected 1, 2 or 4");
        // The side limits above keep this product at 4096 x 4096 x 4 = 67108864 bytes at most, so
        // it cannot overflow.
        const std::size_t bytes = std::size_t{width} * height * channels;
        if (r.Left() < bytes)
            return refuse("\"" + image.name + "\": the texels are cut short (" +
                          std::to_string(r.Left()) + " bytes of " + std::to_string(bytes) + ")");
        const auto texels = r.Take(bytes);
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.channels = static_cast<int>(channels);
        image.texels.assign(texels.begin(), texels.end());
        out.push_back(std::move(image));
    }
    // Leftover bytes mean the counts and the contents disagree, so the whole pack is refused.
    if (r.Left() != 0) return refuse(std::to_string(r.Left()) + " bytes after the last image");
    return true;
}

// Points into the caller's images, so it is valid only while they stay in place.
const PackedImage* FindPackedImage(std::span<const PackedImage> images, std::string_view name) {
    for (const PackedImage& image : images)
        if (image.name == name) return &image;
    return nullptr;
}

std::vector<std::uint8_t> PackedImageRgba(const PackedImage& image) {
    if (image.channels == 4) return image.texels;
    const std::size_t texels = static_cast<std::size_t>(image.width) * image.height;
    // Starting from 255 leaves alpha opaque for one-channel images, and gives plain white when the
    // texels are too few to read.
    std::vector<std::uint8_t> rgba(texels * 4, 255);
    const auto step = static_cast<std::size_t>(image.channels);
    if (image.texels.size() < texels * step) return rgba;
    for (std::size_t i = 0; i < texels; ++i) {
        const std::uint8_t grey = image.texels[i * step];
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = grey;
        // A two-channel texel (80, 128) becomes (80, 80, 80, 128); a single 80 becomes (80, 80,
        // 80, 255).
        if (step == 2) rgba[i * 4 + 3] = image.texels[i * step + 1];
    }
    return rgba;
}

}  // namespace engine::render
