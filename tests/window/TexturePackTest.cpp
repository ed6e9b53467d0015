// The texture pack made at build time: it gives exactly what drawing at start would, a damaged
// file is refused with the reason, and whatever the pack lacks is drawn instead, with a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/BakedTextures.h"
#include "platform/render/MaterialTextures.h"
#include "platform/render/TexturePack.h"

namespace render = engine::render;

namespace {

// A file that cannot be opened leaves the stream failed, so the first iterator already equals the
// end one and the result is empty. The caller has to check for that, as the first test does with
// ASSERT_FALSE.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Log lines that contain `part` (the capture matches whole lines only).
int Mentions(const engine::log::ScopedCapture& log, std::string_view part) {
    // Counts lines, not occurrences: a line that holds the text twice still adds one.
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](auto& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

// The layers in the order of the enum, joined without gaps. Value 0 is left out, so kind k begins
// at layer k - 1. The pack's material texels are compared with this byte for byte, so both have to
// keep that order.
std::vector<std::uint8_t> DrawnMaterials() {
    std::vector<std::uint8_t> all;
    for (int k = 1; k < render::kMaterialKindCount; ++k) {
        const auto layer = render::MakeMaterialTexture(static_cast<render::MaterialKind>(k));
        all.insert(all.end(), layer.begin(), layer.end());
    }
    return all;
}

TEST(TexturePack, TheBuildsPackGivesWhatDrawingGives) {
    const std::vector<std::uint8_t> file = ReadBytes(HL_TEXTURE_PACK);
    ASSERT_FALSE(file.empty()) << "no texture pack at " << HL_TEXTURE_PACK;
    engine::log::ScopedCapture log;
    const render::BakedTextures baked = render::BakedTexturesFrom(file, "the pack");
    // This has to hold for the comparisons below to mean anything: a pack that fell back to
    // drawing would give the same texels and pass them.
    EXPECT_EQ(baked.drawnInCode, 0);
    EXPECT_EQ(Mentions(log, "drawing"), 0);
    EXPECT_TRUE(baked.materialTexels == DrawnMaterials());
    const render::IconAtlasImage icons = render::MakeIconAtlas();
    EXPECT_EQ(baked.icons.width, icons.width);
    EXPECT_EQ(baked.icons.height, icons.height);
    EXPECT_TRUE(baked.icons.rgba == icons.rgba);
}

TEST(TexturePack, ADamagedFileIsRefusedWithTheReason) {
    const std::vector<render::PackedImage> images = {
        {.name = "a", .width = 2, .height = 1, .channels = 1, .texels = {1, 2}},
        {.name = "b/c", .width = 1, .height = 2, .channels = 2, .texels = {3, 4, 5, 6}}};
    const std::vector<std::uint8_t> good = render::SaveTexturePack(images);
    // Bytes: magic 0-3, version 4, count 8; image "a": name length 12, name 16, width 17,
    // height 21, channels 25, texels 29-30; image "b/c" from 31.
    auto with = [&](auto change) {
        // Each case damages its own copy, so that no change carries over into the next one.
        std::vector<std::uint8_t> f = good;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    // Numbers are stored low byte first. Setting byte 10 therefore makes the count 2 + 65536 =
    // 65538, far above 256, and 65 is the first name length past the limit. In the case of the
    // repeated name, byte 31 is the low byte of the second name's length and byte 35 its first
    // letter. Shortening "b/c" to "a" shifts the fields behind it by two bytes, so the name has to
    // be refused before the width, which now reads as nonsense, is looked at.
    const Case cases[] = {
        {"empty", {}, "not a texture pack file"},
        {"another version", with([](auto& f) { f[4] = 9; }), "version 9"},
        {"cut in the header", with([](auto& f) { f.resize(10); }), "header is cut short"},
        {"too many images", with([](auto& f) { f[10] = 1; }), "at most 256"},
        {"a name too long", with([](auto& f) { f[12] = 65; }), "no name of 1 to 64"},
        {"a name with a dot", with([](auto& f) { f[16] = '.'; }), "a name with other"},
        {"the same name twice", with([](auto& f) { f[35] = 'a', f[36] = 0, f[35 - 4] = 1; }),
         "two images are named"},
        {"a zero width", with([](auto& f) { f[17] = 0; }), "expected 1 to 4096 per side"},
        {"three channels", with([](auto& f) { f[25] = 3; }), "3 channels"},
        {"cut in the texels", with([](auto& f) { f.pop_back(); }), "texels are cut short"},
        {"one byte long", with([](auto& f) { f.push_back(0); }), "1 bytes after the last"},
    };
    for (const Case& c : cases) {
        std::vector<render::PackedImage> out(1);  // what a failed load must not leave behind
        std::string error;
        EXPECT_FALSE(render::LoadTexturePack(c.file, out, error)) << c.what;
        // The reason is a fragment of the message, so the wording around it may change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    std::vector<render::PackedImage> out;
    std::string error;
    // The undamaged bytes must load, or the refusals above could come from a bad sample instead of
    // the damage.
    ASSERT_TRUE(render::LoadTexturePack(good, out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].name, "b/c");
    // Two channels are grey and alpha: the pair 3, 4 becomes 3, 3, 3, 4.
    EXPECT_EQ(render::PackedImageRgba(out[1]), (std::vector<std::uint8_t>{3, 3, 3, 4, 5, 5, 5, 6}));
    // One channel is grey alone, and alpha is filled in as 255.
    EXPECT_EQ(render::PackedImageRgba(out[0]),
              (std::vector<std::uint8_t>{1, 1, 1, 255, 2, 2, 2, 255}));
}

TEST(TexturePack, WhatThePackLacksIsDrawnWithAWarning) {
    std::vector<render::PackedImage> images = render::BakeTextureImages();
    std::erase_if(images, [](const auto& i) { return i.name == "icons"; });
    // The texel bytes stay as they are and the stated shape alone changes, so the pack still loads
    // and just this one image is turned down.
    for (auto& i : images)
        if (i.name == "material/wood") i.channels = 4, i.width = i.height = 64;  // stale shape
    const std::vector<std::uint8_t> file = render::SaveTexturePack(images);
    {
        engine::log::ScopedCapture log;
        const render::BakedTextures baked = render::BakedTexturesFrom(file, "the pack");
        // One for the missing icons and one for the wood; the other images still come from the
        // pack.
        EXPECT_EQ(baked.drawnInCode, 2);
        EXPECT_TRUE(log.Contains(
            "Renderer: the pack has no usable \"icons\" (rebuild it); drawing it instead"));
        EXPECT_EQ(Mentions(log, "no usable \"material/wood\""), 1);
        // Packed and drawn layers are mixed here, and the drawn one has to land in its own place
        // in the stack.
        EXPECT_TRUE(baked.materialTexels == DrawnMaterials());
        EXPECT_TRUE(baked.icons.rgba == render::MakeIconAtlas().rgba);
    }
    {
        engine::log::ScopedCapture log;
        const std::vector<std::uint8_t> foreign = {'P', 'N', 'G', 0};
        const render::BakedTextures baked = render::BakedTexturesFrom(foreign, "the pack");
        // Everything is drawn: kMaterialKindCount - 1 material layers, as kind 0 has none, and the
        // icon atlas.
        EXPECT_EQ(baked.drawnInCode, render::kMaterialKindCount);
        EXPECT_TRUE(
            log.Contains("Renderer: the pack is unusable (texture pack: not a texture "
                         "pack file); drawing the textures instead"));
        EXPECT_TRUE(baked.materialTexels == DrawnMaterials());
    }
    // The two captures above ended with their blocks, so this one starts empty and sees the lines
    // of the load below.
    engine::log::ScopedCapture log;
    render::LoadBakedTextures("/nonexistent/Textures.bin");
    EXPECT_EQ(Mentions(log, "Renderer: the texture pack /nonexistent/Textures.bin does not exist"),
              1);
}

}  // namespace
