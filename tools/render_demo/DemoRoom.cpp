/*
 * Builds a furnished room out of scaled primitives, paints two images for its walls, rubs dirt out
 * of such an image, and lays out and draws the on-screen controls. BuildRoom passes one Builder
 * through the Add functions, which append to the room's list in call order, while the ceiling goes
 * into a list of its own. The floor is at y = 0 and the walls stand at plus and minus kRoomHalf.
 * LayoutControls must run before AddControlsUi, with the same framebuffer size. Colour variation
 * comes from a hash of fixed seeds, so each build gives the same room.
 */
#include "DemoRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

namespace demo {
namespace {

using render::DrawItem;
using render::MeshPrimitive;

// Appends to a list it does not own, which must outlive it. The returned references point into
// that vector and hold until the next item is added, so adjust an item before adding another.
struct Builder {
    std::vector<DrawItem>& out;

    DrawItem& Add(MeshPrimitive mesh, glm::vec3 center, glm::vec3 size, glm::vec4 color,
                  float yawDegrees = 0.f) {
        // The matrix works from right to left on the mesh: scale, then yaw about the vertical
        // axis, then the move. Size is therefore measured along the item's own axes, before it is
        // turned.
        glm::mat4 m = glm::translate(glm::mat4(1.f), center);
        if (yawDegrees != 0.f) m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
        m = glm::scale(m, size);
        out.push_back({.mesh = mesh, .world = m, .color = color});
        return out.back();
    }
    DrawItem& Box(glm::vec3 center, glm::vec3 size, glm::vec4 color, float yaw = 0.f) {
        return Add(MeshPrimitive::Box, center, size, color, yaw);
    }
    // Cylinders are 2 high: `height` is the real height, centred on `center`.
    DrawItem& Cylinder(glm::vec3 center, float diameter, float height, glm::vec4 color) {
        return Add(MeshPrimitive::Cylinder, center, {diameter, height * 0.5f, diameter}, color);
    }
    DrawItem& Sphere(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
        return Add(MeshPrimitive::Sphere, center, size, color);
    }
};

// Takes 0xRRGGBB and divides each byte by 255, with no gamma conversion: 0xB8865A gives about
// 0.72, 0.53, 0.35.
glm::vec4 Rgb(int hex, float alpha = 1.f) {
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

// Small deterministic noise for colour variation.
float Hash(int i) {
    // Unsigned arithmetic, so the multiplications wrap in a defined way. The result runs from 0 to
    // 1 inclusive, and an index of 0 gives exactly 0.
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFF) / 65535.f;
}

// One factor for all three channels changes the brightness and, short of the cap at 1, keeps the
// hue. An amount of 0.07 gives factors from 0.93 to 1.07; seed 0 gives the lowest, 0.93. Alpha is
// left alone.
glm::vec4 Vary(glm::vec4 c, int seed, float amount) {
    float k = 1.f + (Hash(seed) - 0.5f) * 2.f * amount;
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), c.a};
}

void AddShell(Builder& b, std::vector<DrawItem>& ceiling) {
    // x and z are half extents, but y is used as the full height: walls run from 0 to h.y and the
    // ceiling lies on top of them.
    const glm::vec3 h = kRoomHalf;
    // Oak floor boards running front to back.
    const int boards = 16;
    const float boardWidth = 2.f * h.x / boards;
    for (int i = 0; i < boards; ++i) {
        float x = -h.x + boardWidth * (static_cast<float>(i) + 0.5f);
        // The box is 0.1 thick and centred at -0.05, which puts the walking surface at y = 0. Each
        // board is 0.008 narrower than its share, so a thin dark line shows between neighbours.
        b.Box({x, -0.05f, 0.f}, {boardWidth - 0.008f, 0.1f, 2.f * h.z},
              Vary(Rgb(0xB8865A), i, 0.07f))
            .castsShadow = false;
    }
    const glm::vec4 upper = Rgb(0xF2E2C8), lower = Rgb(0x9DB39A), trim = Rgb(0xF6F0E4);
    const float wainscot = 0.95f;
    struct Wall {
        glm::vec3 center;
        glm::vec3 size;
    };
    const float t = 0.1f;
    // The inner faces lie exactly on the room's bounds, as each centre is pushed out by half the
    // thickness. The two z walls are longer by t at each end and close the corners. The heights
    // are 0 here because the loop fills them in.
    const std::array<Wall, 4> walls{{
        {{0.f, 0.f, h.z + t * 0.5f}, {2.f * h.x + 2.f * t, 0.f, t}},
        {{0.f, 0.f, -h.z - t * 0.5f}, {2.f * h.x + 2.f * t, 0.f, t}},
        {{h.x + t * 0.5f, 0.f, 0.f}, {t, 0.f, 2.f * h.z}},
        {{-h.x - t * 0.5f, 0.f, 0.f}, {t, 0.f, 2.f * h.z}},
    }};
    for (const Wall& w : walls) {
        glm::vec3 size = w.size;
        size.y = wainscot;
        b.Box({w.center.x, wainscot * 0.5f, w.center.z}, size, lower).castsShadow = false;
        // The upper panel takes what the wainscot leaves, so the two meet at 0.95 without
        // overlapping.
        size.y = h.y - wainscot;
        b.Box({w.center.x, wainscot + size.y * 0.5f, w.center.z}, size, upper).castsShadow = false;
        // Chair rail and skirting board stand a little proud of the wall.
        glm::vec3 inward =
            -glm::sign(w.center) * glm::vec3(w.center.x != 0.f, 0.f, w.center.z != 0.f);
        // inward points from the wall into the room, (-1, 0, 0) for the wall at +x. The rail is
        // 0.13 thick against the wall's 0.1 and moved in by 0.02, so it stands out 0.035 into the
        // room while its outer face stays inside the wall.
        glm::vec3 railSize = w.size + glm::abs(inward) * 0.03f;
        railSize.y = 0.05f;
        b.Box(glm::vec3(w.center.x, wainscot, w.center.z) + inward * 0.02f, railSize, trim)
            .castsShadow = false;
        // Same depth as the rail, but 0.12 high and centred at 0.06, so it rests on the floor.
        railSize.y = 0.12f;
        b.Box(glm::vec3(w.center.x, 0.06f, w.center.z) + inward * 0.02f, railSize, trim)
            .castsShadow = false;
    }
    // Kept out of the room's list so that the caller can treat it separately. Its underside is at
    // h.y.
    ceiling.push_back({.mesh = MeshPrimitive::Box,
                       .world = glm::scale(glm::translate(glm::mat4(1.f), {0.f, h.y + 0.05f, 0.f}),
                                           {2.f * h.x, 0.1f, 2.f * h.z}),
                       .color = Rgb(0xF7F1E6),
                       .castsShadow = false});
}

void AddWindow(Builder& b) {
    // The wall has no opening, so the window is a stack of thin layers in front of it, and a
    // smaller z is nearer to the viewer. The view lies closest to the wall, then the pane, the
    // frame, the sill and the curtains; changing these offsets changes what covers what.
    const float z = kRoomHalf.z - 0.01f;
    const glm::vec4 frame = Rgb(0xFBF8F2), glass = Rgb(0xEAF6FF, 0.25f);
    const float cx = -0.6f, cy = 1.6f, w = 1.8f, hgt = 1.3f;
    // The view outside: a bright sky and a band of green behind the glass.
    for (DrawItem* outside :
         {&b.Box({cx, cy + 0.15f, z + 0.006f}, {w, hgt - 0.3f, 0.004f}, Rgb(0xBFE3FA)),
          &b.Box({cx, cy - hgt * 0.5f + 0.15f, z + 0.006f}, {w, 0.3f, 0.004f}, Rgb(0x9CC982))}) {
        outside->unlit = true;
        outside->castsShadow = false;
    }
    DrawItem& pane = b.Box({cx, cy, z - 0.02f}, {w, hgt, 0.01f}, glass);
    pane.castsShadow = false;
    pane.unlit = true;
    // Left edge, middle bar and right edge. The extra 0.07 of height is one bar's width, which
    // fills the corners.
    for (float dx : {-w * 0.5f, 0.f, w * 0.5f})
        b.Box({cx + dx, cy, z - 0.03f}, {0.07f, hgt + 0.07f, 0.06f}, frame);
    for (float dy : {-hgt * 0.5f, hgt * 0.5f})
        b.Box({cx, cy + dy, z - 0.03f}, {w + 0.07f, 0.07f, 0.06f}, frame);
    b.Box({cx, cy - hgt * 0.5f - 0.06f, z - 0.09f}, {w + 0.3f, 0.04f, 0.18f}, frame);  // sill
    // Curtains in soft folds.
    const glm::vec4 curtain = Rgb(0xD9826B);
    for (int side = -1; side <= 1; side += 2) {
        // The centre of one curtain, 0.28 beyond the window's edge. Its innermost fold ends 0.055
        // outside the opening, so the glass stays uncovered.
        float x0 = cx + side * (w * 0.5f + 0.28f);
        for (int f = 0; f < 4; ++f) {
            // Four folds at -1.5, -0.5, 0.5 and 1.5 steps of 0.11. Each is 0.12 wide, so
            // neighbours overlap slightly, and every other one sits 0.03 further forward to give
            // the folds.
            float x = x0 + side * (static_cast<float>(f) - 1.5f) * 0.11f;
            b.Box({x, 1.35f, z - 0.12f - 0.03f * (f % 2)}, {0.12f, 2.5f, 0.05f},
                  Vary(curtain, 40 + f + side, 0.06f));
        }
    }
    // Cylinder builds an upright one, so its matrix is replaced by one turned 90 degrees about z
    // to make a level rod. The mesh is 2 high, hence half the length as the scale: 3.0 long gives
    // 1.5.
    b.Cylinder({cx, 2.62f, z - 0.16f}, 0.04f, w + 1.2f, Rgb(0x9A7B4F)).world =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), {cx, 2.62f, z - 0.16f}),
                               glm::radians(90.f), glm::vec3(0, 0, 1)),
                   {0.04f, (w + 1.2f) * 0.5f, 0.04f});
}

void AddDining(Builder& b) {
    const glm::vec4 wood = Rgb(0x7A4E33), chairWood = Rgb(0x9C6B43), cushion = Rgb(0xE0A64A);
    // The table's centre on the floor; the rug, the chairs and the breakfast are all placed
    // relative to it, so they move together.
    const glm::vec3 c{0.2f, 0.f, 0.6f};
    // Rug under the table: a warm field with a light border.
    b.Box({c.x, 0.005f, c.z}, {3.2f, 0.01f, 2.3f}, Rgb(0xE8D2A6)).castsShadow = false;
    // Its top is at 0.017 against 0.01 for the field below, which keeps the two surfaces from
    // flickering. The difference in size leaves a border of 0.15 all round.
    b.Box({c.x, 0.012f, c.z}, {2.9f, 0.01f, 2.0f}, Rgb(0xB85C45)).castsShadow = false;
    // The slab spans 0.72 to 0.78: the legs end at its underside, and top below has to match its
    // upper face.
    b.Box({c.x, 0.75f, c.z}, {1.7f, 0.06f, 0.95f}, wood);
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sz = -1; sz <= 1; sz += 2) {
            b.Box({c.x + sx * 0.75f, 0.36f, c.z + sz * 0.39f}, {0.07f, 0.72f, 0.07f}, wood);
        }
    }
    // Four chairs around it.
    struct Seat {
        glm::vec3 pos;
        float yaw;
    };
    // A chair's back is on its local -z side. The two at smaller z face the table as they are, and
    // the two opposite are turned by 180 degrees.
    const std::array<Seat, 4> seats{{{{c.x - 0.42f, 0.f, c.z - 0.75f}, 0.f},
                                     {{c.x + 0.42f, 0.f, c.z - 0.75f}, 0.f},
                                     {{c.x - 0.42f, 0.f, c.z + 0.75f}, 180.f},
                                     {{c.x + 0.42f, 0.f, c.z + 0.75f}, 180.f}}};
    for (const Seat& s : seats) {
        // This matrix holds no scale, so part offsets are in real units of the chair. The scale is
        // applied last for each part and does not stretch its offset.
        glm::mat4 base = glm::rotate(glm::translate(glm::mat4(1.f), s.pos), glm::radians(s.yaw),
                                     glm::vec3(0, 1, 0));
        auto part = [&](glm::vec3 local, glm::vec3 size, glm::vec4 color) {
            b.out.push_back({.mesh = MeshPrimitive::Box,
                             .world = glm::scale(glm::translate(base, local), size),
                             .color = color});
        };
        part({0.f, 0.45f, 0.f}, {0.44f, 0.05f, 0.42f}, chairWood);
        part({0.f, 0.49f, 0.f}, {0.40f, 0.04f, 0.38f}, cushion);
        part({0.f, 0.78f, -0.2f}, {0.44f, 0.5f, 0.04f}, chairWood);
        for (int sx = -1; sx <= 1; sx += 2) {
            for (int sz = -1; sz <= 1; sz += 2)
                part({sx * 0.19f, 0.22f, sz * 0.18f}, {0.04f, 0.44f, 0.04f}, chairWood);
        }
    }
    // Breakfast on the table: plates, cups, a fruit bowl, a vase of flowers, a glass of water.
    const glm::vec4 plate = Rgb(0xF4F1EA), cup = Rgb(0x5E8FB8);
    const float top = 0.78f;
    for (int i = 0; i < 4; ++i) {
        // The settings share the chairs' x offsets of 0.42. i % 2 picks left or right and i < 2
        // the near or far side; the cup's z offset changes sign with the side, so it stands
        // towards the middle of the table.
        float x = c.x + (i % 2 == 0 ? -0.42f : 0.42f), z = c.z + (i < 2 ? -0.25f : 0.25f);
        b.Cylinder({x, top + 0.01f, z}, 0.26f, 0.02f, plate);
        b.Cylinder({x + 0.2f, top + 0.05f, z + (i < 2 ? 0.08f : -0.08f)}, 0.08f, 0.1f,
                   Vary(cup, i, 0.15f));
    }
    b.Cylinder({c.x, top + 0.04f, c.z}, 0.3f, 0.08f, Rgb(0xE9DCC4));
    const std::array<int, 5> fruit{0xE25B3C, 0xF2B53B, 0x8DB83F, 0xE25B3C, 0xF2B53B};
    for (int i = 0; i < 5; ++i) {
        // 1.26 radians is about a fifth of a full turn, which spreads the five fruits evenly in
        // the bowl.
        float a = static_cast<float>(i) * 1.26f;
        b.Sphere({c.x + 0.08f * std::cos(a), top + 0.12f, c.z + 0.08f * std::sin(a)},
                 glm::vec3(0.09f), Rgb(fruit[i]));
    }
    b.Cylinder({c.x + 0.55f, top + 0.13f, c.z + 0.02f}, 0.1f, 0.26f, Rgb(0x4A7FA8));
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.9 radians go past a full turn, so the blooms look scattered rather than set
        // in a ring, and i % 2 alternates their height.
        float a = static_cast<float>(i) * 1.9f;
        b.Sphere({c.x + 0.55f + 0.06f * std::cos(a), top + 0.32f + 0.03f * (i % 2),
                  c.z + 0.02f + 0.06f * std::sin(a)},
                 glm::vec3(0.08f), Rgb(i % 2 ? 0xF4D35E : 0xF28FA0));
    }
    b.Cylinder({c.x - 0.6f, top + 0.07f, c.z + 0.05f}, 0.07f, 0.14f, Rgb(0xDDEEFF, 0.35f))
        .castsShadow = false;
}

void AddSofaCorner(Builder& b) {
    const glm::vec4 fabric = Rgb(0x4F7F86), cushion = Rgb(0xF0C27B), pillow = Rgb(0xE98A6B);
    // The sofa stands along the -x wall: with a depth of 0.85 its rear is 0.075 from the wall. It
    // faces +x, so the backrest is at the smaller x.
    const float x = -kRoomHalf.x + 0.5f, z = -0.4f;
    b.Box({x, 0.22f, z}, {0.85f, 0.3f, 2.1f}, fabric);
    b.Box({x - 0.3f, 0.6f, z}, {0.25f, 0.6f, 2.1f}, fabric);
    for (int s = -1; s <= 1; s += 2)
        b.Box({x, 0.42f, z + s * 1.0f}, {0.85f, 0.4f, 0.18f}, fabric);
    // Two cushions at 0.45 either side of the middle, each 0.86 long, which leaves a seam of 0.04.
    for (int i = 0; i < 2; ++i)
        b.Box({x + 0.08f, 0.42f, z - 0.45f + i * 0.9f}, {0.62f, 0.12f, 0.86f},
              Vary(fabric, i, 0.05f));
    b.Add(MeshPrimitive::Capsule, {x - 0.1f, 0.62f, z - 0.55f}, {0.14f, 0.14f, 0.3f}, pillow, 0.f);
    b.Box({x - 0.12f, 0.64f, z + 0.5f}, {0.12f, 0.36f, 0.36f}, cushion, 10.f);
    // A low side table with a lamp.
    const glm::vec3 t{x + 0.05f, 0.f, z + 1.45f};
    b.Box({t.x, 0.5f, t.z}, {0.5f, 0.04f, 0.5f}, Rgb(0xA87B51));
    b.Box({t.x, 0.25f, t.z}, {0.06f, 0.5f, 0.06f}, Rgb(0xA87B51));
    // The base stands on the table's top face at 0.52 and reaches 0.72; the shade starts at 0.71,
    // so no gap shows between them.
    b.Cylinder({t.x, 0.62f, t.z}, 0.12f, 0.2f, Rgb(0xD9C7A7));
    b.Cylinder({t.x, 0.84f, t.z}, 0.34f, 0.26f, Rgb(0xFFF0D2));
    // Floor lamp in the corner behind the sofa.
    const glm::vec3 l{-kRoomHalf.x + 0.35f, 0.f, kRoomHalf.z - 0.45f};
    b.Cylinder({l.x, 0.02f, l.z}, 0.34f, 0.04f, Rgb(0xB8965A));
    b.Cylinder({l.x, 0.8f, l.z}, 0.035f, 1.6f, Rgb(0xB8965A));
    // The shade spans 1.55 to 1.89 and hides the end of the pole at 1.6.
    b.Cylinder({l.x, 1.72f, l.z}, 0.46f, 0.34f, Rgb(0xFFF2D6));
}

void AddBookshelf(Builder& b) {
    const glm::vec4 white = Rgb(0xEFE9DF);
    // The shelf's centre line: a depth of 0.38 leaves 0.01 to the wall at +x. The open side faces
    // -x.
    const float x = kRoomHalf.x - 0.2f, z = 0.9f, width = 1.6f, height = 2.1f;
    b.Box({x + 0.18f, height * 0.5f, z}, {0.03f, height, width}, white);  // back
    for (int s = -1; s <= 1; s += 2)
        b.Box({x, height * 0.5f, z + s * width * 0.5f}, {0.38f, height, 0.03f}, white);
    const int shelves = 5;
    const std::array<int, 8> palette{0xB5483B, 0x3F6E8C, 0xE2B34A, 0x5B8C5A,
                                     0x8A5A83, 0xD9825B, 0x2F4858, 0xC9B79C};
    // Counts books and gaps across all shelves and seeds the hash, so the rows differ from one
    // another.
    int n = 0;
    for (int s = 0; s <= shelves; ++s) {
        // Six boards for five rows: the spacing is (2.1 - 0.08) / 5 = 0.404, from 0.04 up to 2.06.
        float y = 0.04f + static_cast<float>(s) * (height - 0.08f) / shelves;
        b.Box({x, y, z}, {0.38f, 0.03f, width}, white);
        // The top board carries nothing.
        if (s == shelves) break;
        // Books stand in a row with a few gaps and an occasional leaning one.
        float cursor = z - width * 0.5f + 0.05f;
        // The thickest book is 0.055, so one that starts before this limit ends short of the side
        // panel.
        while (cursor < z + width * 0.5f - 0.08f) {
            float thick = 0.025f + 0.03f * Hash(n * 3 + 1);
            float tall = 0.2f + 0.12f * Hash(n * 3 + 2);
            if (Hash(n * 7 + 5) < 0.08f) {
                // The cursor moves past the gap first, so the ornament's centre lies half a gap,
                // 0.06, behind it.
                cursor += 0.12f;  // a gap for a small ornament
                b.Sphere({x - 0.02f, y + 0.08f, cursor - 0.06f}, glm::vec3(0.1f), Rgb(0xC9A66B));
                // Needed although no book was placed: with n unchanged the same hash would choose
                // a gap again until the row was full.
                ++n;
                continue;
            }
            // The board is 0.03 thick, so y + 0.015 is its upper face; adding half the height
            // stands the book on it.
            b.Box({x - 0.02f, y + 0.015f + tall * 0.5f, cursor + thick * 0.5f},
                  {0.24f, tall, thick}, Vary(Rgb(palette[n % palette.size()]), n, 0.12f));
            cursor += thick + 0.004f;
            ++n;
        }
    }
}

void AddWallDecor(Builder& b, const RoomTextures& textures) {
    // A painting above the sofa (textured quad in a frame).
    const float x = -kRoomHalf.x + 0.012f;
    b.Box({x, 1.75f, -0.4f}, {0.03f, 0.78f, 1.04f}, Rgb(0x8C6239));
    // Turned by 90 degrees about the vertical axis, the quad lies flat against the -x wall. It
    // sits 0.02 out from the frame's centre, just past the frame's front face at 0.015; any closer
    // and the frame would hide it.
    glm::mat4 painting =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), {x + 0.02f, 1.75f, -0.4f}),
                               glm::radians(90.f), glm::vec3(0, 1, 0)),
                   {0.92f, 0.66f, 1.f});
    b.out.push_back({.mesh = MeshPrimitive::Quad,
                     .world = painting,
                     .color = glm::vec4(1.f),
                     .texture = textures.painting,
                     .castsShadow = false});
    // A round mirror by the shelf with a dirt layer over it.
    const float mx = kRoomHalf.x - 0.01f;
    // The turn about z lays the cylinder's axis along x, which makes a flat disc on the wall. The
    // scale of 0.02 gives it a thickness of 0.04.
    glm::mat4 frame = glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), {mx, 1.6f, -1.6f}),
                                             glm::radians(90.f), glm::vec3(0, 0, 1)),
                                 {0.8f, 0.02f, 0.8f});
    b.out.push_back({.mesh = MeshPrimitive::Cylinder, .world = frame, .color = Rgb(0xC8A05A)});
    // The opposite turn to the painting's, since this one hangs on the +x wall. It is 0.01 in
    // front of the disc's face.
    glm::mat4 glass =
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), {mx - 0.03f, 1.6f, -1.6f}),
                               glm::radians(-90.f), glm::vec3(0, 1, 0)),
                   {0.66f, 0.66f, 1.f});
    b.out.push_back({.mesh = MeshPrimitive::Quad,
                     .world = glass,
                     .color = Rgb(0xDCE8EE),
                     .castsShadow = false});
    glm::mat4 dirt = glm::translate(glass, {0.f, 0.f, -0.004f});
    b.out.push_back({.mesh = MeshPrimitive::Quad,
                     .world = dirt,
                     .color = glm::vec4(1.f, 1.f, 1.f, 0.999f),
                     .texture = textures.dirt,
                     .castsShadow = false});
    // Small frames on the back wall.
    const float z = kRoomHalf.z - 0.012f;
    for (int i = 0; i < 3; ++i) {
        float fx = 1.3f + i * 0.55f;
        b.Box({fx, 1.7f + 0.1f * (i % 2), z}, {0.4f, 0.5f, 0.03f}, Rgb(0x3B3B3B));
        // The picture's front is a little ahead of the frame's, so the frame shows as an even
        // border of 0.04.
        b.Box({fx, 1.7f + 0.1f * (i % 2), z - 0.016f}, {0.32f, 0.42f, 0.005f},
              Rgb(i == 1 ? 0xE8C07A : 0x9CC3C9));
    }
}

void AddPlantsAndToys(Builder& b) {
    const glm::vec4 pot = Rgb(0xC8704A), leaf = Rgb(0x5E9448);
    for (const glm::vec3& p :
         {glm::vec3{1.9f, 0.f, kRoomHalf.z - 0.45f}, glm::vec3{kRoomHalf.x - 0.45f, 0.f, -2.5f}}) {
        b.Cylinder({p.x, 0.22f, p.z}, 0.36f, 0.44f, pot);
        b.Cylinder({p.x, 0.45f, p.z}, 0.32f, 0.02f, Rgb(0x4A3426));
        // Seven blobs at steps of 0.9 radians go nearly once round the pot. The distances repeat
        // after three and the heights after four, so the plant does not look regular.
        for (int i = 0; i < 7; ++i) {
            float a = static_cast<float>(i) * 0.9f;
            float r = 0.12f + 0.06f * (i % 3);
            b.Sphere({p.x + r * std::cos(a), 0.62f + 0.12f * (i % 4), p.z + r * std::sin(a)},
                     glm::vec3(0.26f, 0.2f, 0.26f), Vary(leaf, i + 90, 0.15f));
        }
    }
    // A ball and a toy box on the floor.
    b.Sphere({-1.4f, 0.14f, -1.6f}, glm::vec3(0.28f), Rgb(0xE85D4A));
    // The box and its lid share the centre and the yaw of 15 degrees; change both together, or the
    // lid no longer sits square.
    b.Box({2.3f, 0.18f, -1.9f}, {0.5f, 0.36f, 0.4f}, Rgb(0x6BA7C7), 15.f);
    b.Box({2.3f, 0.37f, -1.9f}, {0.52f, 0.03f, 0.42f}, Rgb(0xF2D16B), 15.f);
    b.Add(MeshPrimitive::Capsule, {1.2f, 0.08f, -2.3f}, {0.16f, 0.16f, 0.16f}, Rgb(0xF2A65A), 30.f)
        .world = glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), {1.2f, 0.08f, -2.3f}),
                                        glm::radians(90.f), glm::vec3(0, 0, 1)),
                            glm::vec3(0.16f, 0.16f, 0.16f));
}

}  // namespace

RoomItems BuildRoom(const RoomTextures& textures) {
    RoomItems items;
    // The Builder refers to items.room, so items has to stay in place until the last Add call has
    // returned.
    Builder b{items.room};
    AddShell(b, items.ceiling);
    AddWindow(b);
    AddDining(b);
    AddSofaCorner(b);
    AddBookshelf(b);
    AddWallDecor(b, textures);
    AddPlantsAndToys(b);
    return items;
}

// Computes an opaque RGBA image, bottom row first. Each layer paints over the one before: sky,
// sun, far hill, near hill.
std::vector<unsigned char> MakePaintingPixels(int width, int height) {
    std::vector<unsigned char> px(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float u = (x + 0.5f) / width, v = (y + 0.5f) / height;  // v = 0 at the bottom row
            glm::vec3 sky =
                glm::mix(glm::vec3(0.98f, 0.78f, 0.52f), glm::vec3(0.55f, 0.70f, 0.88f), v);
            // The vertical distance is scaled by the image's proportions, so the sun is round in
            // pixels even when the image is not square.
            float sun = glm::length(glm::vec2(u - 0.68f, (v - 0.62f) * height / width));
            // Full sun within 0.07 of the centre and plain sky beyond 0.09, with a soft edge
            // between.
            glm::vec3 c =
                glm::mix(glm::vec3(1.f, 0.92f, 0.7f), sky, glm::smoothstep(0.07f, 0.09f, sun));
            // The far ridge lies between 0.27 and 0.43 of the height, the near one between 0.16
            // and 0.28.
            float hill1 = 0.35f + 0.08f * std::sin(u * 6.f + 1.f);
            float hill2 = 0.22f + 0.06f * std::sin(u * 9.f + 2.5f);
            if (v < hill1) c = glm::vec3(0.45f, 0.62f, 0.42f);
            if (v < hill2) c = glm::vec3(0.32f, 0.50f, 0.34f);
            unsigned char* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(c.r * 255.f);
            p[1] = static_cast<unsigned char>(c.g * 255.f);
            p[2] = static_cast<unsigned char>(c.b * 255.f);
            p[3] = 255;
        }
    }
    return px;
}

// The colour is the same brown throughout; the pattern lies in the alpha channel alone, which is
// also the one RubDirt lowers.
std::vector<unsigned char> MakeDirtPixels(int width, int height) {
    std::vector<unsigned char> px(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float n = 0.f;
            // Adds three layers of blocky noise with cells of 8, 16 and 32 pixels, weighted 1, 1/2
            // and 1/4. The o * 13 gives each layer its own seeds.
            for (int o = 0; o < 3; ++o) {
                int cell = 8 << o;
                n += Hash((x / cell) * 7919 + (y / cell) * 104729 + o * 13) /
                     static_cast<float>(1 << o);
            }
            // 1.75 is the sum of the weights, so the quotient is 0 to 1. Values up to 0.25 become
            // fully clear patches, 0.5 gives an alpha of 71, and the highest possible is 214.
            float a = glm::clamp((n / 1.75f - 0.25f) * 1.3f, 0.f, 1.f);
            unsigned char* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = 120;
            p[1] = 92;
            p[2] = 60;
            p[3] = static_cast<unsigned char>(a * 220.f);
        }
    }
    return px;
}

// Wipes a round spot at uv, which runs from 0 to 1 across the image with v = 0 at row 0. The
// radius is a fraction of the width in both directions, so the spot is round in pixels. Returns
// true if at least one alpha byte changed.
bool RubDirt(std::vector<unsigned char>& pixels, int width, int height, glm::vec2 uv,
             float radius) {
    bool changed = false;
    const glm::vec2 c{uv.x * width, uv.y * height};
    const float r = radius * width;
    // The spot's bounding square, cut to the image, so a point near or beyond the border touches
    // valid pixels alone.
    for (int y = std::max(0, static_cast<int>(c.y - r));
         y < std::min(height, static_cast<int>(c.y + r) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(c.x - r));
             x < std::min(width, static_cast<int>(c.x + r) + 1); ++x) {
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - c) / r;
            if (d >= 1.f) continue;
            unsigned char& a = pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
            // The inner half of the spot is cleared at once. Further out a share is kept: at d =
            // 0.75 the factor is 0.5, so an alpha of 214 drops to 107, and more rubs wear it down
            // further.
            auto next = static_cast<unsigned char>(a * glm::smoothstep(0.5f, 1.f, d));
            changed = changed || next != a;
            a = next;
        }
    }
    return changed;
}

// Positions are in framebuffer pixels with y growing downwards, except mapViewport, which holds
// fractions of the framebuffer measured from the bottom left. Both sides of fb must be above zero.
ControlsLayout LayoutControls(glm::ivec2 fb) {
    ControlsLayout l;
    // The sizes below are written for a height of 720, so 1080 scales them by 1.5. Width has no
    // part in it, which keeps circles round on any screen shape.
    l.scale = static_cast<float>(fb.y) / 720.f;
    l.stickRadius = 95.f * l.scale;
    // 40 units clear of the left and bottom edges: at 1280 x 720 the centre is (135, 585).
    l.stickCenter = {40.f * l.scale + l.stickRadius, fb.y - 40.f * l.scale - l.stickRadius};
    l.actionRadius = 62.f * l.scale;
    l.actionCenter = {fb.x - 70.f * l.scale - l.actionRadius,
                      fb.y - 70.f * l.scale - l.actionRadius};
    const float mapPixels = 210.f * l.scale;
    const float margin = 20.f * l.scale;
    // Places the map at the top right, as y is measured from the bottom. At 1280 x 720 the corner
    // is (1050, 490) / (1280, 720) and the size 210 pixels each way.
    l.mapViewport = {(fb.x - margin - mapPixels) / fb.x, (fb.y - margin - mapPixels) / fb.y,
                     mapPixels / fb.x, mapPixels / fb.y};
    return l;
}

void AddControlsUi(std::vector<render::UiItem>& ui, const ControlsLayout& l, const ControlsState& s,
                   glm::ivec2 fb) {
    using render::UiFill;
    using render::UiText;
    const float k = l.scale;
    // A square whose corner radius is half its side comes out as a circle, so callers pass the
    // same radius again to UiFill.
    auto circle = [](glm::vec2 center, float radius) {
        return render::UiRect{center - glm::vec2(radius), glm::vec2(2.f * radius)};
    };
    // Hint line: a soft dark pill across the top centre.
    const float hintWidth = std::min(760.f * k, fb.x - 520.f * k);
    const render::UiRect hint{{(fb.x - hintWidth) * 0.5f, 18.f * k}, {hintWidth, 58.f * k}};
    ui.push_back(UiFill{hint, {0.16f, 0.11f, 0.08f, 0.62f}, 29.f * k});
    ui.push_back(UiText{
        .text = s.hint,
        .pixelSize = 30.f * k,
        .color = {1.f, 0.97f, 0.9f, 1.f},
        .rect = {hint.position + glm::vec2(24.f * k, 0.f), hint.size - glm::vec2(48.f * k, 0.f)},
        .hAlign = render::HAlign::Center,
        .vAlign = render::VAlign::Middle});
    // Score badge, top left.
    const render::UiRect badge{{20.f * k, 18.f * k}, {230.f * k, 58.f * k}};
    ui.push_back(UiFill{badge, {1.f, 0.84f, 0.45f, 0.95f}, 29.f * k});
    // 29 is half the badge's height, so the disc sits centred in its rounded left end.
    ui.push_back(UiFill{circle(badge.position + glm::vec2(29.f * k), 21.f * k),
                        {0.93f, 0.55f, 0.25f, 1.f},
                        21.f * k});
    ui.push_back(UiText{.text = "\u2605",
                        .pixelSize = 30.f * k,
                        .color = {1.f, 0.97f, 0.86f, 1.f},
                        .rect = circle(badge.position + glm::vec2(29.f * k), 21.f * k),
                        .hAlign = render::HAlign::Center,
                        .vAlign = render::VAlign::Middle});
    ui.push_back(UiText{
        .text = "Score " + std::to_string(s.score),
        .pixelSize = 28.f * k,
        .color = {0.36f, 0.2f, 0.1f, 1.f},
        .rect = {badge.position + glm::vec2(60.f * k, 0.f), badge.size - glm::vec2(70.f * k, 0.f)},
        .hAlign = render::HAlign::Center,
        .vAlign = render::VAlign::Middle,
        .wrap = false,
        .style = render::FontStyle::Bold});
    // Minimap frame around the map camera's viewport.
    const render::ViewportRect& m = l.mapViewport;
    // Turns the viewport's fractions into pixels and flips y, since the viewport counts from the
    // bottom and the UI from the top. At 720 high: (1 - 0.681 - 0.292) * 720 = 20, the margin used
    // in LayoutControls.
    const render::UiRect map{{m.x * fb.x, (1.f - m.y - m.height) * fb.y},
                             {m.width * fb.x, m.height * fb.y}};
    // The last value is a line width, which makes this an outline rather than a fill and leaves
    // the map visible inside. The rectangle is 5 units larger on each side.
    ui.push_back(UiFill{{map.position - glm::vec2(5.f * k), map.size + glm::vec2(10.f * k)},
                        {1.f, 0.96f, 0.88f, 0.95f},
                        16.f * k,
                        6.f * k});
    // Movement stick, lower left: a ring with a knob.
    ui.push_back(
        UiFill{circle(l.stickCenter, l.stickRadius), {1.f, 1.f, 1.f, 0.18f}, l.stickRadius});
    ui.push_back(UiFill{
        circle(l.stickCenter, l.stickRadius), {1.f, 1.f, 1.f, 0.75f}, l.stickRadius, 5.f * k});
    // stickOffset is in units of the stick's travel, with y downwards like the screen. At a length
    // of 1 and a height of 720 the knob moves 52 pixels; with its radius of 40 it reaches 92 and
    // stays inside the ring of 95.
    const glm::vec2 knob = l.stickCenter + s.stickOffset * (l.stickRadius * 0.55f);
    ui.push_back(UiFill{circle(knob, 40.f * k), {1.f, 0.98f, 0.94f, 0.92f}, 40.f * k});
    // Action button, lower right.
    const glm::vec4 action =
        s.actionPressed ? glm::vec4(0.95f, 0.55f, 0.3f, 1.f) : glm::vec4(1.f, 0.7f, 0.38f, 0.95f);
    // Fill first, then its outline, then the label, so that later items lie over earlier ones.
    ui.push_back(UiFill{circle(l.actionCenter, l.actionRadius), action, l.actionRadius});
    ui.push_back(UiFill{
        circle(l.actionCenter, l.actionRadius), {1.f, 0.95f, 0.85f, 1.f}, l.actionRadius, 4.f * k});
    ui.push_back(UiText{.text = "USE",
                        .pixelSize = 34.f * k,
                        .color = {1.f, 1.f, 1.f, 1.f},
                        .rect = circle(l.actionCenter, l.actionRadius),
                        .hAlign = render::HAlign::Center,
                        .vAlign = render::VAlign::Middle,
                        .style = render::FontStyle::Bold});
}

}  // namespace demo
