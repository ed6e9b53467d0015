"""What the scene loader makes of an `{"include": "Name", "overrides": {...}}` entry: the
prefab's objects in the entry's place, changed by the overrides (which may add children). The
generator works out the paths of a level's objects from this, as the game will see them."""
import copy


def expand(objects, prefabs):
    """The object tree with every include spliced in; prefab instances stay as they are."""
    out = []
    for o in objects:
        if "include" in o:
            spliced = expand(copy.deepcopy(prefabs[o["include"]]["objects"]), prefabs)
            apply_overrides(spliced, o.get("overrides", {}), prefabs)
            out += spliced
            continue
        if "children" in o:
            o = dict(o, children=expand(o["children"], prefabs))
        out.append(o)
    return out


def find(tops, path):
    level, found = tops, None
    for step in path.split("/"):
        found = next((c for c in level if c["name"] == step), None)
        if found is None:
            raise SystemExit(f"scenegen: an override names {path!r}, which the include does not have")
        level = found.get("children", [])
    return found


def apply_overrides(tops, overrides, prefabs):
    for key, values in overrides.items():
        path, _, type_name = key.partition(":")
        target = find(tops, path)
        if type_name:
            next(c for c in target["components"] if c["type"] == type_name).update(values)
            continue
        values = dict(values)
        children, before = values.pop("children", None), values.pop("childrenBefore", None)
        target.update(values)
        if children:
            own = target.setdefault("children", [])
            at = len(own) if before is None else [c["name"] for c in own].index(before)
            own[at:at] = expand(children, prefabs)


def index_paths(objects, prefix="", out=None):
    """name -> list of paths, over a tree of object dicts."""
    out = {} if out is None else out
    for o in objects:
        path = prefix + o["name"]
        out.setdefault(o["name"], []).append(path)
        index_paths(o.get("children", []), path + "/", out)
    return out
