/*
 * Rasterises the icons from signed distance functions into one row of square cells. MakeIconAtlas
 * asks Draw for a distance and a grey shade at each texel centre, then stores the shade as colour
 * and the distance as alpha. Draw builds its shapes from a few primitives joined by Union and Cut.
 * The enum value of an icon is its cell index both here and in IconUv, so the two agree only while
 * they share that order and kIconShapeCount.
 */
#include "platform/render/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::render {
namespace {

// Signed distances (negative inside) in icon units: the cell spans -1..1 with y up.
float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

// The radius is taken off the half size before it is added back, so rounding never makes the box
// larger than `half`. With half.x 0.16 and radius 0.08, a point level with the centre and 0.16 to
// its side has q.x = 0.08 and distance 0.08 - 0.08 = 0, on the outline.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius = 0.f) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The clamp keeps the nearest point between a and b, which gives the stroke round ends. The
    // two ends must differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - r;
}

// A convex polygon, its corners in either turning order. Exact inside, close enough outside
// for a pixel of anti-aliasing.
float Convex(glm::vec2 p, std::initializer_list<glm::vec2> points) {
    const glm::vec2* v = points.begin();  // no copy: this runs for every texel
    float area = 0.f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = v[i], b = v[(i + 1) % n];
        // Shoelace sum, twice the signed area. Only its sign is used, so it is not halved.
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0.f ? 1.f : -1.f;
    float inside = 1e9f;  // the least distance to an edge, on the inner side
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = v[i], b = v[(i + 1) % n];
        const glm::vec2 e = glm::normalize(b - a);
        // The cross product with a unit edge is the distance to that edge's line, positive on its
        // left. Turn flips it for clockwise corners, so inside is positive in either order. Two
        // equal neighbouring corners would leave no direction to normalise.
        inside = std::min(inside, turn * (e.x * (p.y - a.y) - e.y * (p.x - a.x)));
    }
    return -inside;
}

// Width is the full thickness of the band, half of it on either side of r.
float Ring(glm::vec2 p, glm::vec2 c, float r, float width) {
    return std::abs(glm::length(p - c) - r) - width * 0.5f;
}

float Union(float a, float b) {
    return std::min(a, b);
}
// Negating b swaps its inside and outside, so the result is inside only where a is and b is not.
float Cut(float a, float b) {
    return std::max(a, -b);
}

// Shade 1 everywhere except on the gem's facets.
struct Sample {
    float distance;
    float shade = 1.f;
};

// Gives the distance to the icon's outline at p, in icon units. Shapes have to stay within -1..1,
// since a cell is sampled only over that square and anything beyond it is cut off.
Sample Draw(IconShape icon, glm::vec2 p) {
    switch (icon) {
        case IconShape::Pause:
            return {Union(Box(p, {-0.32f, 0}, {0.16f, 0.62f}, 0.08f),
                          Box(p, {0.32f, 0}, {0.16f, 0.62f}, 0.08f))};
        case IconShape::Resume:
            // Subtracting a constant moves every edge outwards by that much, here 0.06.
            return {Convex(p, {{-0.42f, -0.66f}, {0.7f, 0.f}, {-0.42f, 0.66f}}) - 0.06f};
        case IconShape::Home: {
            const float roof = Convex(p, {{-0.82f, 0.05f}, {0.82f, 0.05f}, {0.f, 0.8f}});
            const float body = Box(p, {0, -0.32f}, {0.56f, 0.4f}, 0.04f);
            // The door reaches down to -0.74 and the body only to -0.72, so the cut runs through
            // the bottom edge and leaves no sill.
            const float door = Box(p, {0, -0.46f}, {0.15f, 0.28f}, 0.05f);
            return {Cut(Union(roof, body), door)};
        }
        case IconShape::Use: {
            // An open hand: palm, four fingers and a thumb.
            float d = Box(p, {0.02f, -0.28f}, {0.4f, 0.36f}, 0.18f);
            const float xs[4] = {-0.3f, -0.1f, 0.1f, 0.3f};
            const float tops[4] = {0.42f, 0.62f, 0.6f, 0.42f};
            for (int i = 0; i < 4; ++i)
                d = Union(d, Segment(p, {xs[i], -0.1f}, {xs[i], tops[i]}, 0.09f));
            d = Union(d, Segment(p, {-0.36f, -0.3f}, {-0.68f, 0.05f}, 0.1f));
            return {d};
        }
        case IconShape::Jump: {
            const float head = Convex(p, {{-0.6f, 0.1f}, {0.6f, 0.1f}, {0.f, 0.72f}});
            const float shaft = Box(p, {0, -0.2f}, {0.18f, 0.32f});
            const float ground = Box(p, {0, -0.72f}, {0.66f, 0.07f}, 0.07f);
            return {Union(Union(head, shaft), ground)};
        }
        case IconShape::Water: {
            const float drop = Union(Circle(p, {0, -0.25f}, 0.48f),
                                     Convex(p, {{-0.42f, -0.05f}, {0.42f, -0.05f}, {0.f, 0.78f}}));
            const float shine = Segment(p, {-0.22f, -0.12f}, {-0.12f, -0.42f}, 0.06f);
            return {Cut(drop, shine)};
        }
        case IconShape::Food: {
            // An apple with a leaf.
            const float body =
                Union(Circle(p, {-0.22f, -0.12f}, 0.44f), Circle(p, {0.22f, -0.12f}, 0.44f));
            const float stem = Segment(p, {0, 0.25f}, {0.06f, 0.55f}, 0.05f);
            const float leaf = Circle(p, {0.28f, 0.52f}, 0.14f);
            return {Union(Union(body, stem), leaf)};
        }
        case IconShape::Baby: {
            // A feeding bottle: teat, collar, body with marks.
            const float teat = Union(Circle(p, {0, 0.6f}, 0.14f), Box(p, {0, 0.45f}, {0.1f, 0.1f}));
            const float collar = Box(p, {0, 0.3f}, {0.32f, 0.08f}, 0.04f);
            float body = Box(p, {0, -0.3f}, {0.3f, 0.5f}, 0.14f);
            // Each mark spans x from 0.02 to 0.22, short of the body's side at 0.3, so it stays a
            // closed slot.
            for (float y : {-0.05f, -0.3f, -0.55f})
                body = Cut(body, Box(p, {0.12f, y}, {0.1f, 0.03f}));
            return {Union(Union(teat, collar), body)};
        }
        case IconShape::Gem: {
            // A cut gem: a crown of facets over a pointed base, each facet its own shade.
            const float crown =
                Convex(p, {{-0.8f, 0.2f}, {-0.45f, 0.62f}, {0.45f, 0.62f}, {0.8f, 0.2f}});
            const float base = Convex(p, {{-0.8f, 0.2f}, {0.8f, 0.2f}, {0.f, -0.78f}});
            Sample s{Union(crown, base)};
            // 0.2 is the height of the edge that crown and base share; moving that edge means
            // moving this test too. The shade is also set outside the outline, where alpha hides
            // it.
            if (p.y > 0.2f) {
                s.shade = std::abs(p.x) < 0.22f ? 1.f : 0.82f;
            } else {
                s.shade = p.x < -0.25f ? 0.7f : (p.x > 0.25f ? 0.62f : 0.9f);
            }
            return s;
        }
        case IconShape::SoundOn:
        case IconShape::SoundOff: {
            const float speaker = Union(
                Box(p, {-0.5f, 0}, {0.16f, 0.22f}, 0.04f),
                Convex(p, {{-0.42f, -0.22f}, {-0.05f, -0.58f}, {-0.05f, 0.58f}, {-0.42f, 0.22f}}));
            if (icon == IconShape::SoundOn) {
                float waves =
                    Union(Ring(p, {-0.05f, 0}, 0.32f, 0.11f), Ring(p, {-0.05f, 0}, 0.6f, 0.11f));
                waves = std::max(waves, 0.12f - p.x);  // the right half of each ring
                return {Union(speaker, waves)};
            }
            const float cross = Union(Segment(p, {0.2f, -0.3f}, {0.76f, 0.3f}, 0.08f),
                                      Segment(p, {0.2f, 0.3f}, {0.76f, -0.3f}, 0.08f));
            return {Union(speaker, cross)};
        }
        case IconShape::None:
            break;
    }
    // So far outside that the coverage clamps to 0.
    return {1e9f};
}

}  // namespace

IconAtlasImage MakeIconAtlas() {
    IconAtlasImage out;
    out.width = kIconCellSize * kIconShapeCount;
    out.height = kIconCellSize;
    // Zeroed texels are transparent black. The cell of None is never drawn, because the loop
    // starts at 1, and so it stays empty.
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    // 2 / 64 = 0.03125, so the texel centres run from -0.984375 to 0.984375, evenly about the
    // middle of the cell.
    const float unitsPerTexel = 2.f / static_cast<float>(kIconCellSize);
    for (int k = 1; k < kIconShapeCount; ++k) {
        const auto icon = static_cast<IconShape>(k);
        for (int y = 0; y < kIconCellSize; ++y) {
            for (int x = 0; x < kIconCellSize; ++x) {
                // Row 0 is v = 0, the icon's bottom: y up in icon units.
                const glm::vec2 p{(static_cast<float>(x) + 0.5f) * unitsPerTexel - 1.f,
                                  (static_cast<float>(y) + 0.5f) * unitsPerTexel - 1.f};
                const Sample s = Draw(icon, p);
                // The edge is blended over one texel: an outline through the centre gives 0.5, one
                // half a texel further out gives 1, and one half a texel further in gives 0.
                const float coverage = std::clamp(0.5f - s.distance / unitsPerTexel, 0.f, 1.f);
                std::uint8_t* t =
                    &out.rgba[(static_cast<std::size_t>(y) * out.width + k * kIconCellSize + x) *
                              4];
                // The colour is not multiplied by coverage, so texels just outside a white shape
                // are white as well and filtering across the outline does not darken it.
                const auto shade = static_cast<std::uint8_t>(std::lround(255.f * s.shade));
                t[0] = t[1] = t[2] = shade;
                t[3] = static_cast<std::uint8_t>(std::lround(255.f * coverage));
            }
        }
    }
    return out;
}

// Resume has value 2 of 12 cells, so its u runs from 2/12 to 3/12; v spans the full height because
// there is one row.
glm::vec4 IconUv(IconShape icon) {
    const float cell = 1.f / static_cast<float>(kIconShapeCount);
    const float u0 = static_cast<float>(static_cast<int>(icon)) * cell;
    return {u0, 0.f, u0 + cell, 1.f};
}

}  // namespace engine::render
