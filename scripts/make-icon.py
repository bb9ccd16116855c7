#!/usr/bin/env python3
"""Draws the game's icon: a tray with three objects of three types, and below it the bar holding
a triple of one of them. One list of shapes makes both files, the scalable SVG and a 256-pixel
PNG (rasterised here with 4x4 samples per pixel, no library needed). The outputs are kept in
data/icons/; run this again only when the design changes:

    python3 scripts/make-icon.py data/icons
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256

# Each shape: (kind, parameters, RGB colour); drawn in order, later over earlier.
ROUND_RECT, CIRCLE, POLYGON = "rrect", "circle", "polygon"


def star(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


RED, LEAF, YELLOW, TEAL = (228, 52, 64), (76, 175, 80), (255, 204, 41), (52, 196, 186)
SHAPES = [
    (ROUND_RECT, (0, 0, 256, 256, 56), (108, 92, 214)),  # the background
    (ROUND_RECT, (28, 24, 200, 150, 26), (246, 226, 196)),  # the tray's rim
    (ROUND_RECT, (40, 36, 176, 126, 18), (255, 250, 242)),  # its floor
    (CIRCLE, (94, 104, 34), RED),  # an apple
    (POLYGON, [(94, 72), (112, 54), (118, 64), (100, 78)], LEAF),
    (POLYGON, star(168, 78, 34, 15), YELLOW),  # a star
    (ROUND_RECT, (146, 112, 46, 46, 10), TEAL),  # a cube, seen from above
    (ROUND_RECT, (20, 184, 216, 56, 18), (78, 64, 176)),  # the bar
    (ROUND_RECT, (34, 194, 56, 36, 10), (150, 140, 236)),  # three of its cells
    (ROUND_RECT, (100, 194, 56, 36, 10), (150, 140, 236)),
    (ROUND_RECT, (166, 194, 56, 36, 10), (150, 140, 236)),
    (CIRCLE, (62, 212, 15), RED),  # and the triple of apples in them
    (CIRCLE, (128, 212, 15), RED),
    (CIRCLE, (194, 212, 15), RED),
]


def inside(kind, p, x, y):
    if kind == CIRCLE:
        cx, cy, r = p
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == ROUND_RECT:
        rx, ry, w, h, r = p
        if x < rx or y < ry or x > rx + w or y > ry + h:
            return False
        qx = min(max(x, rx + r), rx + w - r)
        qy = min(max(y, ry + r), ry + h - r)
        return (x - qx) ** 2 + (y - qy) ** 2 <= r * r
    hit = False
    for i in range(len(p)):
        (x1, y1), (x2, y2) = p[i], p[(i + 1) % len(p)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def bounds(kind, p):
    if kind == CIRCLE:
        return p[0] - p[2], p[1] - p[2], p[0] + p[2], p[1] + p[2]
    if kind == ROUND_RECT:
        return p[0], p[1], p[0] + p[2], p[1] + p[3]
    xs, ys = [q[0] for q in p], [q[1] for q in p]
    return min(xs), min(ys), max(xs), max(ys)


def png(path):
    n = 4
    acc = [[0.0, 0.0, 0.0, 0.0] for _ in range(SIZE * SIZE)]  # premultiplied RGBA
    for kind, p, rgb in SHAPES:
        x0, y0, x1, y1 = bounds(kind, p)
        for py in range(max(0, int(y0)), min(SIZE, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(x0)), min(SIZE, int(math.ceil(x1)) + 1)):
                cover = sum(
                    inside(kind, p, px + (i + 0.5) / n, py + (j + 0.5) / n)
                    for i in range(n)
                    for j in range(n)
                ) / (n * n)
                if cover == 0:
                    continue
                a = acc[py * SIZE + px]
                for c in range(3):
                    a[c] = rgb[c] / 255 * cover + a[c] * (1 - cover)
                a[3] = cover + a[3] * (1 - cover)
    rows = b""
    for y in range(SIZE):
        rows += b"\0"
        for x in range(SIZE):
            r, g, b, a = acc[y * SIZE + x]
            if a > 0:
                r, g, b = r / a, g / a, b / a
            rows += bytes(round(v * 255) for v in (r, g, b, a))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def svg(path):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
           f'viewBox="0 0 {SIZE} {SIZE}">']
    for kind, p, rgb in SHAPES:
        fill = "#%02x%02x%02x" % rgb
        if kind == CIRCLE:
            out.append(f'  <circle cx="{p[0]}" cy="{p[1]}" r="{p[2]}" fill="{fill}"/>')
        elif kind == ROUND_RECT:
            out.append(f'  <rect x="{p[0]}" y="{p[1]}" width="{p[2]}" height="{p[3]}" '
                       f'rx="{p[4]}" fill="{fill}"/>')
        else:
            points = " ".join(f"{x:.2f},{y:.2f}" for x, y in p)
            out.append(f'  <polygon points="{points}" fill="{fill}"/>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/icons"
    os.makedirs(folder, exist_ok=True)
    svg(os.path.join(folder, "org.tripile.Tripile.svg"))
    png(os.path.join(folder, "org.tripile.Tripile.png"))
