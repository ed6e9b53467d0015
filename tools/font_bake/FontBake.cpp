// Bakes the game's glyph atlas at build time, so that neither front bakes fonts at start.
// The characters are a fixed base (ASCII and a few symbols) plus every character the text
// folders spell out (scene and prefab files, the game's sources), so a new text in a new
// level gets its glyphs without anyone keeping a list.
//
//   hl_font_bake --regular DejaVuSans.ttf --bold DejaVuSans-Bold.ttf --out GlyphAtlas.bin
//                --texts assets/scenes --texts assets/prefabs --texts src
//
// Exit status 0 written, 1 a font or the output cannot be read or written, 2 bad arguments.
// A character of a text that the font has no glyph for is named on standard error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/GlyphSet.h"

namespace {

namespace fs = std::filesystem;
namespace render = engine::render;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsTextFile(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".json" || e == ".cpp" || e == ".h";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: hl_font_bake --regular TTF [--bold TTF] --out FILE [--texts DIR]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string regularPath, boldPath, outPath;
    std::vector<std::string> textDirs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--regular")
            regularPath = v;
        else if (a == "--bold")
            boldPath = v;
        else if (a == "--out")
            outPath = v;
        else if (a == "--texts")
            textDirs.push_back(v);
        else
            return Usage();
    }
    if (regularPath.empty() || outPath.empty()) return Usage();

    std::set<char32_t> characters = render::BaseGlyphSet();
    const std::size_t base = characters.size();
    int files = 0;
    for (const std::string& dir : textDirs) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (!it->is_regular_file() || !IsTextFile(it->path())) continue;
            render::CollectTextGlyphs(ReadText(it->path()), characters);
            ++files;
        }
        if (ec) {
            std::fprintf(stderr, "hl_font_bake: cannot read %s: %s\n", dir.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }

    const std::string regular = ReadText(regularPath);
    const std::string bold = boldPath.empty() ? std::string() : ReadText(boldPath);
    if (regular.empty()) {
        std::fprintf(stderr, "hl_font_bake: cannot read %s\n", regularPath.c_str());
        return 1;
    }
    render::FontAtlasSettings settings;
    settings.characters = characters;
    render::FontAtlas atlas;
    const auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()),
                                             s.size());
    };
    if (!atlas.Bake(bytes(regular), bytes(bold), settings)) {
        std::fprintf(stderr, "hl_font_bake: cannot bake %s\n", regularPath.c_str());
        return 1;
    }
    for (char32_t c : characters) {
        if (!atlas.Has(c))
            std::fprintf(stderr, "hl_font_bake: warning: the font has no glyph for U+%04X\n",
                         static_cast<unsigned>(c));
    }

    const std::vector<std::uint8_t> file = atlas.Save();
    const std::string temp = outPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::fprintf(stderr, "hl_font_bake: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, outPath, ec);
    if (ec) {
        std::fprintf(stderr, "hl_font_bake: cannot write %s: %s\n", outPath.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf(
        "glyph atlas %dx%d: %zu characters (%zu beyond the base set, from %d text files), "
        "%zu bytes in %s\n",
        atlas.Width(), atlas.Height(), characters.size(), characters.size() - base, files,
        file.size(), outPath.c_str());
    return 0;
}
