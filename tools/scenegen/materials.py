"""Surface materials for the house: which texture lies over each piece's colour.

`dress(objects, rules)` walks a list of scene objects and gives every Renderer without a
`material` one, chosen by the first rule that fits its object's name or its colour. The renderer
makes the textures itself (wood grain, tiles, fabric, plaster, metal, glass); a piece keeps its
own colour under them.
"""

WOOD, TILES, FABRIC, PLASTER, METAL, GLASS = "Wood", "Tiles", "Fabric", "Plaster", "Metal", "Glass"


def _colour_key(c):
    return tuple(round(v, 3) for v in c[:3])


def dress(objects, by_name, by_colour):
    """by_name: [(substring, material or None for plain)], tried in order; by_colour: {rgb tuple:
    material}."""
    colours = {_colour_key(c): m for c, m in by_colour}
    for o in objects:
        for comp in o.get("components", []):
            if comp.get("type") != "Renderer" or "material" in comp:
                continue
            name = o["name"]
            rule = next(((key, m) for key, m in by_name if key in name), None)
            if rule is None:  # a rule naming no material keeps the piece plain
                material = colours.get(_colour_key(comp["color"]))
            else:
                material = rule[1]
            if material:
                comp["material"] = material
        dress(o.get("children", []), by_name, by_colour)
    return objects
