#pragma once
// What an object looks like: a generated primitive mesh in its own material colour.

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

/// The renderer's generated meshes (see platform/render/RenderFrame.h for their sizes).
enum class Primitive {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Quad,
    Plane,
    RoundedBox,
    Cone,
    Cup,
    Bowl,
    Bottle,
    Torus,
    Arrow,
    LowSphere,
    LowCapsule
};

/// Parses "Box", "Sphere", ...; false for an unknown name.
bool ParsePrimitive(const std::string& text, Primitive& out);
const char* ToString(Primitive p);

/// The surface texture over a renderer's colour: grain, tiles, weave (None: a plain colour).
enum class Material { None, Wood, Tiles, Fabric, Plaster, Metal, Glass };

/// Parses "None", "Wood", ...; false for an unknown name.
bool ParseMaterial(const std::string& text, Material& out);

class PaintLayer;

class Renderer : public Component {
public:
    Primitive mesh = Primitive::Box;
    /// The renderer's own material colour (RGBA). Its alpha counts only on a transparent one.
    Color color{0.8f, 0.8f, 0.8f, 1.f};
    /// See-through (glass, water, a ghost marker): blends by the colour's alpha. An opaque
    /// material keeps its full colour whatever the alpha says.
    bool transparent = false;
    Material material = Material::None;
    /// Shines in its own colour, untouched by light: a lamp's shade, a screen, the view outside.
    bool unlit = false;
    /// Baked by the scene's maker: how much of the room's ambient light the piece misses
    /// (0 = open to it, 1 = shut away), e.g. under a bed or inside a shelf.
    float occlusion = 0.f;
    /// Optional texture layer drawn over the colour (a rub-to-clean dirt layer).
    PaintLayer* paintLayer = nullptr;
};

}  // namespace engine
