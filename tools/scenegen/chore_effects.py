"""Small moving effects that show a chore being done: running water, foam, steam, a pour, a
moving belt, slices falling from the knife, toast jumping up. Each is a group named "...Effect"
whose animator moves a handful of boxes (a dozen triangles each); it plays while the chore's
scene is shown and goes back to rest when it is hidden.

Positions are metres from the group's origin; the group is placed where the effect happens.
A falling or rising piece runs its life again and again, each piece a fraction of a period
later than the one before, so the stream never looks like it pulses all at once.
"""
from dsl import animator, clip, group, part, track

WATER = [0.4, 0.7, 1.0, 0.75]
RAIN = [0.45, 0.72, 0.98, 0.8]
DROP = [0.85, 0.95, 1.0, 0.75]
FOAM = [0.97, 0.98, 1.0, 0.8]
STEAM = [1.0, 1.0, 1.0, 0.4]
COFFEE = [0.35, 0.2, 0.1, 1]


def _mix(a, b, f):
    return tuple(x + (y - x) * f for x, y in zip(a, b))


def life(target, prop, period, phase, points):
    """A looping track through `points` [(u, value)], u from 0 to 1 over one life of `period`
    seconds, started `phase` (0..1) of a life in: it jumps from its last value back to its
    first where the life starts over."""
    def at(u):
        for (u0, v0), (u1, v1) in zip(points, points[1:]):
            if u0 <= u <= u1:
                return _mix(v0, v1, (u - u0) / (u1 - u0) if u1 > u0 else 0)
        return points[-1][1]

    inner = [u for u, _ in points if 0 < u < 1]
    keys = [(0.0, at(phase))]
    keys += [((u - phase) * period, at(u)) for u in inner if u > phase]
    if phase > 0:
        keys.append(((1 - phase) * period, at(1.0)))
        keys.append(((1 - phase) * period + 0.01, at(0.0)))
        keys += [((1 - phase + u) * period, at(u)) for u in inner if u < phase]
        keys.append((period, at(phase)))
    else:  # the loop's own wrap is the new life
        keys.append((period, at(1.0)))
    strict = []
    for t, v in keys:
        if not strict or round(t, 3) > round(strict[-1][0], 3):
            strict.append((t, v))
    return track(target, prop, strict)


def _effect(name, pos, pieces, clips, rot=None):
    return group(name, pos, pieces, rot=rot, comps=[animator(clips)])


def tap_water(name, pos, fall, width=0.04, splash=True):
    """Water running from a tap `fall` metres down into a basin: a shimmering stream, drops
    sliding down it and foam spreading where it lands."""
    pieces = [part(name + "Stream", "Box", (0, -fall / 2, 0), (width, fall, width), WATER, transparent=True)]
    tracks = [life(name + "Stream", "scale", 0.3, 0, [(0, (1, 1, 1)), (0.5, (0.75, 1, 1.2)), (1, (1, 1, 1))])]
    for i in range(3):
        pieces.append(part(f"{name}Drop{i}", "Box", (0, 0, 0), (width * 0.7, 0.05, width * 0.7), DROP, transparent=True))
        tracks.append(life(f"{name}Drop{i}", "position", 0.45, i / 3, [(0, (0, -0.02, 0)), (1, (0, -fall + 0.03, 0))]))
    if splash:
        for i in range(3):
            pieces.append(part(f"{name}Foam{i}", "Box", (0, -fall, 0), (0.08, 0.01, 0.08), FOAM, rot=(0, 30 * i, 0),
                               transparent=True))
            tracks.append(life(f"{name}Foam{i}", "scale", 0.6, i / 3,
                               [(0, (0.3, 1, 0.3)), (0.6, (1.6, 1, 1.6)), (1, (2.2, 0.2, 2.2))]))
    return _effect(name, pos, pieces, [clip("Run", tracks)])


def shower_rain(name, pos, fall, radius=0.22):
    """The shower running: streaks falling in a ring under the head, foam on the tray."""
    pieces, tracks = [], []
    spots = [(radius, 0), (-radius, 0.05), (0.05, radius), (-0.04, -radius), (0.12, -0.12), (-0.13, 0.12),
             (0, 0), (0.16, 0.14)]
    for i, (dx, dz) in enumerate(spots):
        pieces.append(part(f"{name}Streak{i}", "Box", (dx, 0, dz), (0.02, 0.35, 0.02), RAIN, transparent=True))
        tracks.append(life(f"{name}Streak{i}", "position", 0.55, (i * 3 % 8) / 8,
                           [(0, (0, -0.1, 0)), (1, (0, -fall + 0.15, 0))]))
    for i in range(3):
        pieces.append(part(f"{name}Splash{i}", "Box", (0.1 * (i - 1), -fall, 0.08 * (1 - i)), (0.08, 0.01, 0.08), FOAM,
                           rot=(0, 25 * i, 0), transparent=True))
        tracks.append(life(f"{name}Splash{i}", "scale", 0.5, i / 3,
                           [(0, (0.3, 1, 0.3)), (0.7, (1.5, 1, 1.5)), (1, (2.0, 0.2, 2.0))]))
    return _effect(name, pos, pieces, [clip("Rain", tracks)])


def steam(name, pos, rise=0.14, size=0.035, period=2.4, puffs=3):
    """Steam rising from something hot: puffs that grow as they climb and fade away."""
    pieces, tracks = [], []
    for i in range(puffs):
        dx = 0.012 * (i - 1)
        pieces.append(part(f"{name}Puff{i}", "Box", (dx, 0, 0), (size, size, size), STEAM, rot=(0, 45, 30 * i),
                           transparent=True))
        tracks.append(life(f"{name}Puff{i}", "position", period, i / puffs,
                           [(0, (0, 0, 0)), (0.5, (0.01, rise * 0.5, 0)), (1, (-0.01, rise, 0.01))]))
        tracks.append(life(f"{name}Puff{i}", "scale", period, i / puffs,
                           [(0, (0.2, 0.2, 0.2)), (0.5, (1, 1, 1)), (1, (0.01, 0.01, 0.01))]))
    return _effect(name, pos, pieces, [clip("Rise", tracks)])


def foam(name, pos, size=0.03, count=3, spread=0.02, period=0.5):
    """Foam on a brush or on soapy hands: a few white blobs swelling and shrinking."""
    pieces, tracks = [], []
    for i in range(count):
        at = (spread * (i - (count - 1) / 2), 0, spread * 0.5 * (i % 2))
        pieces.append(part(f"{name}Bubble{i}", "Box", at, (size, size, size), FOAM, rot=(20 * i, 45, 0)))
        tracks.append(life(f"{name}Bubble{i}", "scale", period, i / count,
                           [(0, (0.6, 0.6, 0.6)), (0.5, (1.2, 1.1, 1.2)), (1, (0.6, 0.6, 0.6))]))
    return _effect(name, pos, pieces, [clip("Foam", tracks)])


def mist(name, pos, reach=0.18, period=1.2):
    """A spray's mist: three puffs blown out along +z, swelling and fading."""
    pieces, tracks = [], []
    for i in range(3):
        pieces.append(part(f"{name}Mist{i}", "Box", (0, 0, 0), (0.04, 0.04, 0.04), [0.92, 0.85, 1.0, 0.45],
                           rot=(30, 45, 15 * i), transparent=True))
        tracks.append(life(f"{name}Mist{i}", "position", period, i / 3, [(0, (0, 0, 0)), (1, (0, 0.03, reach))]))
        tracks.append(life(f"{name}Mist{i}", "scale", period, i / 3,
                           [(0, (0.3, 0.3, 0.3)), (0.6, (1.4, 1.4, 1.4)), (1, (0.01, 0.01, 0.01))]))
    return _effect(name, pos, pieces, [clip("Spray", tracks)])


def belt(name, pos, length, width, colour, slats=6, period=1.2, rot=None):
    """A treadmill belt running along its +x: ridges sliding from one roller to the other."""
    pieces, tracks = [], []
    for i in range(slats):
        pieces.append(part(f"{name}Slat{i}", "Box", (-length / 2, 0, 0), (0.05, 0.008, width), colour))
        tracks.append(life(f"{name}Slat{i}", "position", period, i / slats, [(0, (0, 0, 0)), (1, (length, 0, 0))]))
    return _effect(name, pos, pieces, [clip("Belt", tracks)], rot=rot)


def slices(name, pos, colour, count=7, every=0.9, gap=0.016, size=0.06):
    """Slices falling from the knife one after the other (each chop adds one), the pile moving
    along -x as it grows. Plays once: the pile stays until the scene is hidden."""
    pieces, tracks = [], []
    for i in range(count):
        pieces.append(part(f"{name}Slice{i}", "Box", (-gap * i, 0, 0.01 * (i % 2)), (0.012, size, size), colour,
                           rot=(0, 0, -8 if i % 2 else 6)))
        t = 0.3 + every * i
        hidden = (0.01, 0.01, 0.01)
        tracks.append(track(f"{name}Slice{i}", "scale", [(0, hidden), (t, hidden), (t + 0.12, (1, 1, 1))]))
    return _effect(name, pos, pieces, [clip("Chop", tracks, loop=False)])


def pour(name, pos, fall, colour=COFFEE):
    """A thin stream poured `fall` metres down, wavering, with drops running along it."""
    pieces = [part(name + "PourStream", "Box", (0, -fall / 2, 0), (0.012, fall, 0.012), colour)]
    tracks = [life(name + "PourStream", "scale", 0.25, 0, [(0, (1, 1, 1)), (0.5, (0.7, 1, 1.3)), (1, (1, 1, 1))])]
    for i in range(2):
        pieces.append(part(f"{name}PourDrop{i}", "Box", (0, 0, 0), (0.016, 0.03, 0.016), colour))
        tracks.append(life(f"{name}PourDrop{i}", "position", 0.35, i / 2, [(0, (0, -0.01, 0)), (1, (0, -fall + 0.02, 0))]))
    return _effect(name, pos, pieces, [clip("Pour", tracks)])


def filling(name, pos, diameter, depth, seconds, colour=COFFEE):
    """A cup filling up over `seconds`: a disc rising from the bottom by `depth` metres."""
    piece = part(name + "RisingLevel", "Cylinder", (0, 0, 0), (diameter, 0.006, diameter), colour)
    tracks = [track(name + "RisingLevel", "position", [(0, (0, 0, 0)), (seconds, (0, depth, 0))]),
              track(name + "RisingLevel", "scale", [(0, (0.7, 1, 0.7)), (seconds, (1, 1, 1))])]
    return _effect(name, pos, [piece], [clip("Fill", tracks, loop=False)])


def toast_jump(name, slices_at, size, colour, drop=0.13, jump=0.06):
    """Toast jumping out of the slots: copies of the slices leap from inside the toaster above
    the real ones and settle back into the slots, hidden, once the real slices stand where the
    copies came to rest. Only these copies move, so the slices the player takes never do."""
    pieces, tracks = [], []
    for i, at in enumerate(slices_at):
        target = f"JumpingToast{i}"
        pieces.append(part(target, "Box", at, size, colour))
        tracks.append(track(target, "position", [(0, (0, -drop, 0)), (0.14, (0, jump, 0)), (0.34, (0, 0, 0)),
                                                 (0.35, (0, -drop, 0))]))
        tracks.append(track(target, "scale", [(0, (1, 1, 1)), (0.34, (1, 1, 1)), (0.35, (0.01, 0.01, 0.01))]))
    return _effect(name, (0, 0, 0), pieces, [clip("Jump", tracks, loop=False)])


def unscaled(name, pos_in_parent, world_scale, effect):
    """Hangs `effect` under a scaled parent at metres from the parent's origin, undoing the scale."""
    sx, sy, sz = world_scale
    holder = group(name, (pos_in_parent[0] / sx, pos_in_parent[1] / sy, pos_in_parent[2] / sz), [effect])
    holder["scale"] = [round(1 / sx, 4), round(1 / sy, 4), round(1 / sz, 4)]
    return holder
