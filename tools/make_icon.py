#!/usr/bin/env python3
"""Draws the game's app icon (a little house with a heart on a warm tile) as PNG files.

    python3 tools/make_icon.py            # writes web/icon-192.png and web/icon-512.png

Pure Python (zlib + struct), so it runs anywhere the build runs.
"""
import math
import os
import struct
import sys
import zlib

SUPERSAMPLE = 3


def inside_rounded_square(x, y, radius):
    # Unit square [0,1]^2 with rounded corners.
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def inside_heart(x, y, cx, cy, size):
    # The classic implicit heart curve, y up.
    u = (x - cx) / size
    v = -(y - cy) / size + 0.15
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0


def shade(x, y):
    """Colour (r, g, b, a) at a point of the unit square, y down."""
    if not inside_rounded_square(x, y, 0.2):
        return (0, 0, 0, 0)
    # Warm tile: apricot at the top to terracotta at the bottom, with a soft glow.
    t = y
    r = 0.98 * (1 - t) + 0.88 * t
    g = 0.72 * (1 - t) + 0.45 * t
    b = 0.42 * (1 - t) + 0.30 * t
    glow = max(0.0, 1 - math.hypot(x - 0.5, y - 0.42) / 0.55) * 0.12
    color = (min(1, r + glow), min(1, g + glow), min(1, b + glow))
    house = [(0.5, 0.2), (0.82, 0.47), (0.74, 0.47), (0.74, 0.8), (0.26, 0.8), (0.26, 0.47), (0.18, 0.47)]
    chimney = [(0.64, 0.24), (0.71, 0.24), (0.71, 0.36), (0.64, 0.30)]
    if inside_polygon(x, y, house) or inside_polygon(x, y, chimney):
        color = (1.0, 0.97, 0.91)
        if inside_heart(x, y, 0.5, 0.615, 0.115):
            color = (0.90, 0.33, 0.30)
    elif 0.8 <= y <= 0.83 and 0.2 <= x <= 0.8:
        color = (0.55, 0.30, 0.20)  # a strip of ground under the house
    return color + (1.0,)


def render(size):
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    c = shade((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    acc[0] += c[0] * c[3]
                    acc[1] += c[1] * c[3]
                    acc[2] += c[2] * c[3]
                    acc[3] += c[3]
            a = acc[3] / (n * n)
            if a > 0:
                rgb = [int(round(255 * acc[k] / acc[3])) for k in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [int(round(255 * a))])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "web")
    for size in (192, 512):
        path = os.path.join(out, "icon-%d.png" % size)
        write_png(path, size, render(size))
        print("wrote", path)


if __name__ == "__main__":
    main()
