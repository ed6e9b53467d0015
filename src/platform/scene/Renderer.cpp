/*
 * Translates between the names of primitives and materials and their enum values, using one table
 * for each enum. Parsing and printing of primitives read the same rows, so a name that parses
 * prints back unchanged.
 */
#include "platform/scene/Renderer.h"

namespace engine {

namespace {
// A new primitive needs a row here: without one its name fails to parse and ToString reports it as
// "Box".
constexpr struct {
    Primitive p;
    const char* name;
} kPrimitives[] = {{Primitive::Box, "Box"},
                   {Primitive::Sphere, "Sphere"},
                   {Primitive::Cylinder, "Cylinder"},
                   {Primitive::Capsule, "Capsule"},
                   {Primitive::Quad, "Quad"},
                   {Primitive::Plane, "Plane"},
                   {Primitive::RoundedBox, "RoundedBox"},
                   {Primitive::Cone, "Cone"},
                   {Primitive::Cup, "Cup"},
                   {Primitive::Bowl, "Bowl"},
                   {Primitive::Bottle, "Bottle"},
                   {Primitive::Torus, "Torus"},
                   {Primitive::Arrow, "Arrow"},
                   {Primitive::LowSphere, "LowSphere"},
                   {Primitive::LowCapsule, "LowCapsule"}};
constexpr struct {
    Material m;
    const char* name;
} kMaterials[] = {{Material::None, "None"},       {Material::Wood, "Wood"},
                  {Material::Tiles, "Tiles"},     {Material::Fabric, "Fabric"},
                  {Material::Plaster, "Plaster"}, {Material::Metal, "Metal"},
                  {Material::Glass, "Glass"}};
}  // namespace

bool ParseMaterial(const std::string& text, Material& out) {
    for (const auto& e : kMaterials) {
        // The match is exact, including case: "wood" is refused, and `out` then keeps the value
        // the caller gave it.
        if (text == e.name) {
            out = e.m;
            return true;
        }
    }
    return false;
}

bool ParsePrimitive(const std::string& text, Primitive& out) {
    for (const auto& e : kPrimitives) {
        if (text == e.name) {
            out = e.p;
            return true;
        }
    }
    return false;
}

const char* ToString(Primitive p) {
    for (const auto& e : kPrimitives) {
        if (e.p == p) return e.name;
    }
    // Reached only for a value that has no row, so callers get a usable string instead of null.
    return "Box";
}

}  // namespace engine
