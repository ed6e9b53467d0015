#pragma once
// Builders of the house's shaped meshes beyond the basic primitives: a box with rounded edges,
// surfaces of revolution from a profile (cups, bowls, bottles, lamp shades), a ring and a flat
// arrow. MakePrimitiveMesh calls them; each fits the unit cube centred on the origin.
//
//   MeshData cup = engine::render::MakeLathe(24, {{0, -0.5f}, {0.5f, -0.5f, true}, ...});

#include <vector>

#include "platform/render/PrimitiveMesh.h"

namespace engine::render {

/// A point of a lathe profile: distance from the y axis and height; a sharp point creases the
/// surface there (a rim, the edge of a base) instead of rounding it.
struct ProfilePoint {
    float radius;
    float y;
    bool sharp = false;
};

/// The surface swept by a profile about the y axis. The profile runs from the axis at the
/// bottom to the axis at the top with the solid on its left (outside walls go up, inside walls
/// come down), so the mesh is closed and faces out.
MeshData MakeLathe(int segments, const std::vector<ProfilePoint>& profile);

/// A 1 x 1 x 1 box whose edges and corners are rounded with `radius`.
MeshData MakeRoundedBox(float radius, int steps);

/// A ring about the y axis: `major` from the centre to the middle of the tube, tube `minor`.
MeshData MakeTorus(float major, float minor, int segments, int sides);

/// A flat arrow pointing +z, 1 long, 1 wide at the head, 1 thick (y).
MeshData MakeArrow();

}  // namespace engine::render
