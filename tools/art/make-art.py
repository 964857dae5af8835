#!/usr/bin/env python3
"""Draws the program's artwork and writes it as PNG files under resources/.

Everything here is drawn from simple geometric shapes with the Python
standard library only, so the pictures can be regenerated anywhere:

    python3 tools/art/make-art.py            # writes into resources/
    python3 tools/art/make-art.py --out DIR  # writes into DIR instead

Shapes are described by signed distance functions (negative inside).  A
pixel far from an edge is filled or skipped at once; a pixel near an edge is
supersampled on a grid and its coverage is the share of samples inside, which
gives the antialiasing.  The build embeds the committed PNG files and does not
run this script.
"""

import argparse
import math
import os
import struct
import zlib

SUPERSAMPLE = 8  # samples per pixel side for pixels that straddle an edge

# ---------------------------------------------------------------------------
# PNG output


def write_png(path, width, height, rgba_rows):
    """rgba_rows: list of bytes objects, each width*4 bytes (straight alpha)."""
    raw = b"".join(b"\x00" + row for row in rgba_rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------
# Shapes: each has sdf(x, y) -> signed distance and bbox() -> (x0, y0, x1, y1)


class Shape:
    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def __sub__(self, other):
        return Subtract(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ring(Shape):
    """A circle outline of radius r and line width w."""

    def __init__(self, cx, cy, r, w):
        self.cx, self.cy, self.r, self.w = cx, cy, r, w

    def sdf(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.w / 2

    def bbox(self):
        e = self.r + self.w / 2
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Capsule(Shape):
    """A straight line of width w with round ends."""

    def __init__(self, x1, y1, x2, y2, w):
        self.x1, self.y1, self.x2, self.y2, self.h = x1, y1, x2, y2, w / 2
        dx, dy = x2 - x1, y2 - y1
        self.dx, self.dy = dx, dy
        self.len2 = dx * dx + dy * dy

    def sdf(self, x, y):
        px, py = x - self.x1, y - self.y1
        t = 0.0 if self.len2 == 0 else max(0.0, min(1.0, (px * self.dx + py * self.dy) / self.len2))
        return math.hypot(px - t * self.dx, py - t * self.dy) - self.h

    def bbox(self):
        return (min(self.x1, self.x2) - self.h, min(self.y1, self.y2) - self.h,
                max(self.x1, self.x2) + self.h, max(self.y1, self.y2) + self.h)


class Arc(Shape):
    """Part of a circle outline from angle a0 to a1 (degrees, clockwise on
    screen since y points down), line width w, round ends."""

    def __init__(self, cx, cy, r, a0, a1, w):
        self.cx, self.cy, self.r, self.h = cx, cy, r, w / 2
        if a1 < a0:
            a0, a1 = a1, a0
        self.a0, self.a1 = math.radians(a0), math.radians(a1)
        self.e0 = (cx + r * math.cos(self.a0), cy + r * math.sin(self.a0))
        self.e1 = (cx + r * math.cos(self.a1), cy + r * math.sin(self.a1))

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        if (math.atan2(dy, dx) - self.a0) % (2 * math.pi) <= self.a1 - self.a0:
            return abs(math.hypot(dx, dy) - self.r) - self.h
        return min(math.hypot(x - self.e0[0], y - self.e0[1]),
                   math.hypot(x - self.e1[0], y - self.e1[1])) - self.h

    def bbox(self):
        e = self.r + self.h
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Box(Shape):
    """An axis-aligned rectangle with optionally rounded corners."""

    def __init__(self, x0, y0, x1, y1, radius=0.0):
        self.x0, self.y0, self.x1, self.y1, self.rad = x0, y0, x1, y1, radius
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(self, x, y):
        qx = abs(x - self.cx) - self.hx
        qy = abs(y - self.cy) - self.hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        inside = min(max(qx, qy), 0.0)
        return outside + inside - self.rad

    def bbox(self):
        return (self.x0, self.y0, self.x1, self.y1)


class Polygon(Shape):
    def __init__(self, points):
        self.pts = list(points)

    def sdf(self, x, y):
        pts = self.pts
        n = len(pts)
        best = float("inf")
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            l2 = ex * ex + ey * ey
            t = 0.0 if l2 == 0 else max(0.0, min(1.0, (wx * ex + wy * ey) / l2))
            d = (wx - ex * t) ** 2 + (wy - ey * t) ** 2
            if d < best:
                best = d
            if (yi > y) != (yj > y) and x < xi + (y - yi) * ex / ey:
                inside = not inside
            j = i
        d = math.sqrt(best)
        return -d if inside else d

    def bbox(self):
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return (min(xs), min(ys), max(xs), max(ys))


def Ellipse(cx, cy, rx, ry, steps=72):
    return Polygon((cx + rx * math.cos(2 * math.pi * i / steps),
                    cy + ry * math.sin(2 * math.pi * i / steps)) for i in range(steps))


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def sdf(self, x, y):
        return min(s.sdf(x, y) for s in self.shapes)

    def bbox(self):
        bs = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs), max(b[3] for b in bs))


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), self.b.sdf(x, y))

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), -self.b.sdf(x, y))

    def bbox(self):
        return self.a.bbox()


class Grow(Shape):
    """The shape made wider (or narrower with a negative d) by d all round."""

    def __init__(self, shape, d):
        self.s, self.d = shape, d

    def sdf(self, x, y):
        return self.s.sdf(x, y) - self.d

    def bbox(self):
        b = self.s.bbox()
        return (b[0] - self.d, b[1] - self.d, b[2] + self.d, b[3] + self.d)


class Offset(Shape):
    def __init__(self, shape, dx, dy):
        self.s, self.dx, self.dy = shape, dx, dy

    def sdf(self, x, y):
        return self.s.sdf(x - self.dx, y - self.dy)

    def bbox(self):
        b = self.s.bbox()
        return (b[0] + self.dx, b[1] + self.dy, b[2] + self.dx, b[3] + self.dy)


class Rotate(Shape):
    """The shape turned by deg degrees (clockwise on screen) about (cx, cy)."""

    def __init__(self, shape, deg, cx, cy):
        self.s, self.cx, self.cy = shape, cx, cy
        a = math.radians(deg)
        self.c, self.sn = math.cos(a), math.sin(a)

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        # inverse rotation of the query point
        return self.s.sdf(self.cx + dx * self.c + dy * self.sn, self.cy - dx * self.sn + dy * self.c)

    def bbox(self):
        b = self.s.bbox()
        pts = []
        for px, py in ((b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])):
            dx, dy = px - self.cx, py - self.cy
            pts.append((self.cx + dx * self.c - dy * self.sn, self.cy + dx * self.sn + dy * self.c))
        return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def polyline(points, w):
    pts = list(points)
    return Union(*[Capsule(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], w) for i in range(len(pts) - 1)])


def star(cx, cy, r_out, r_in, points=5, start_deg=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


# ---------------------------------------------------------------------------
# Colours


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


def linear_gradient(x0, y0, c0, x1, y1, c1):
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / l2))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))

    return f


def radial_gradient(cx, cy, r, c0, c1):
    def f(x, y):
        t = max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))

    return f


# ---------------------------------------------------------------------------
# Canvas: premultiplied RGBA floats; shapes are given in design units which
# the canvas maps to pixels by a uniform scale.


class Canvas:
    def __init__(self, width, height, scale=1.0):
        self.w, self.h, self.k = width, height, scale
        n = width * height
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def coverage(self, shape):
        """Yields (index, pixel x, pixel y, coverage) for pixels the shape touches."""
        k = self.k
        b = shape.bbox()
        x0 = max(0, int(math.floor(b[0] * k)) - 1)
        y0 = max(0, int(math.floor(b[1] * k)) - 1)
        x1 = min(self.w, int(math.ceil(b[2] * k)) + 1)
        y1 = min(self.h, int(math.ceil(b[3] * k)) + 1)
        n = SUPERSAMPLE
        offs = [(i + 0.5) / n for i in range(n)]
        half_diag = 0.7072 / k  # half a pixel's diagonal, in design units
        sdf = shape.sdf
        for py in range(y0, y1):
            for px in range(x0, x1):
                d = sdf((px + 0.5) / k, (py + 0.5) / k)
                if d >= half_diag:
                    continue
                if d <= -half_diag:
                    cov = 1.0
                else:
                    hits = 0
                    for oy in offs:
                        sy = (py + oy) / k
                        for ox in offs:
                            if sdf((px + ox) / k, sy) < 0:
                                hits += 1
                    if hits == 0:
                        continue
                    cov = hits / (n * n)
                yield py * self.w + px, px, py, cov

    def fill(self, shape, color, opacity=1.0):
        k = self.k
        for i, px, py, cov in self.coverage(shape):
            c = color((px + 0.5) / k, (py + 0.5) / k) if callable(color) else color
            sa = c[3] * cov * opacity
            inv = 1.0 - sa
            self.r[i] = c[0] * sa + self.r[i] * inv
            self.g[i] = c[1] * sa + self.g[i] * inv
            self.b[i] = c[2] * sa + self.b[i] * inv
            self.a[i] = sa + self.a[i] * inv

    def fill_soft(self, shape, color, blur):
        """Fills with a soft edge: coverage falls from 1 to 0 over blur design
        units centred on the shape's outline; used for shadows."""
        k = self.k
        b = shape.bbox()
        e = blur
        x0 = max(0, int(math.floor((b[0] - e) * k)) - 1)
        y0 = max(0, int(math.floor((b[1] - e) * k)) - 1)
        x1 = min(self.w, int(math.ceil((b[2] + e) * k)) + 1)
        y1 = min(self.h, int(math.ceil((b[3] + e) * k)) + 1)
        for py in range(y0, y1):
            for px in range(x0, x1):
                d = shape.sdf((px + 0.5) / k, (py + 0.5) / k)
                t = max(0.0, min(1.0, 0.5 - d / blur))
                if t <= 0:
                    continue
                t = t * t * (3 - 2 * t)
                i = py * self.w + px
                sa = color[3] * t
                inv = 1.0 - sa
                self.r[i] = color[0] * sa + self.r[i] * inv
                self.g[i] = color[1] * sa + self.g[i] * inv
                self.b[i] = color[2] * sa + self.b[i] * inv
                self.a[i] = sa + self.a[i] * inv

    def rows(self):
        out = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                i = y * self.w + x
                a = self.a[i]
                if a <= 1e-6:
                    row += b"\x00\x00\x00\x00"
                    continue
                row += bytes((
                    int(round(min(1.0, self.r[i] / a) * 255)),
                    int(round(min(1.0, self.g[i] / a) * 255)),
                    int(round(min(1.0, self.b[i] / a) * 255)),
                    int(round(min(1.0, a) * 255)),
                ))
            out.append(bytes(row))
        return out

    def save(self, path):
        write_png(path, self.w, self.h, self.rows())


# ---------------------------------------------------------------------------
# Palette shared by the icon and the about logo

BEZEL_LIGHT = hexc("#3b82b6")
BEZEL_DARK = hexc("#1d4f78")
FACE_LIGHT = hexc("#ffffff")
FACE_DARK = hexc("#e9eef2")
INK = hexc("#1f2d3a")
SECONDS = hexc("#e2502b")


def hand_angle(hours_on_dial):
    """Screen angle in degrees of a hand pointing at a dial position 0-12."""
    return hours_on_dial * 30.0 - 90.0


def draw_clock(cv, cx, cy, radius, px):
    """A clock face at (cx, cy) in design units.  px is the size of one
    output pixel in design units, so that strokes never get thinner than what
    stays readable at small sizes."""
    size_px = 2 * radius / px  # diameter in output pixels
    bezel = max(1.5 * px, radius * 0.17)
    # Shadow only where there is room for it to be seen.
    if size_px >= 40:
        cv.fill_soft(Circle(cx, cy + radius * 0.04, radius * 0.99), (0, 0, 0, 0.35), radius * 0.08)
    cv.fill(Circle(cx, cy, radius), linear_gradient(cx, cy - radius, BEZEL_LIGHT, cx, cy + radius, BEZEL_DARK))
    face_r = radius - bezel
    cv.fill(Circle(cx, cy, face_r), radial_gradient(cx, cy - face_r * 0.3, face_r * 1.3, FACE_LIGHT, FACE_DARK))
    if size_px >= 40:
        # thin light rim on the outside so the dark bezel still reads on dark panels
        cv.fill(Ring(cx, cy, radius - 0.5 * px, 1.0 * px), (1, 1, 1, 0.25))
        # inner shade under the bezel
        cv.fill(Ring(cx, cy, face_r - 0.5 * px, 1.0 * px), (0, 0, 0, 0.12))

    if size_px < 26:
        # Four square-cut marks laid on whole pixels so they stay sharp.
        # The smallest icon gets shorter marks to leave the hands room.
        if size_px < 20:
            outer = math.floor(face_r / px - 0.5) * px
            inner = outer - px
        else:
            outer = math.floor(face_r / px - 1.0) * px
            inner = outer - 2 * px
        for box in (Box(cx - px, cy - outer, cx + px, cy - inner),
                    Box(cx - px, cy + inner, cx + px, cy + outer),
                    Box(cx + inner, cy - px, cx + outer, cy + px),
                    Box(cx - outer, cy - px, cx - inner, cy + px)):
            cv.fill(box, INK)
    else:
        for h in range(12):
            a = math.radians(hand_angle(h))
            major = h % 3 == 0
            outer = face_r - max(0.9 * px, face_r * 0.1)
            length = face_r * (0.2 if major else 0.12)
            width = max(1.0 * px, face_r * (0.09 if major else 0.05))
            inner = outer - length
            cv.fill(Capsule(cx + inner * math.cos(a), cy + inner * math.sin(a),
                            cx + outer * math.cos(a), cy + outer * math.sin(a), width), INK)

    # Hands at ten past ten.
    def hand(pos, length, width, colour, tail=0.0):
        a = math.radians(hand_angle(pos))
        cv.fill(Capsule(cx - tail * math.cos(a), cy - tail * math.sin(a),
                        cx + length * math.cos(a), cy + length * math.sin(a), width), colour)

    hw = max(1.8 * px, face_r * 0.13)
    mw = max(1.4 * px, face_r * 0.09)
    hand(10 + 10 / 60, face_r * 0.5, hw, INK)
    hand(2.0, face_r * 0.76, mw, INK)
    if size_px >= 40:
        hand(7.5, face_r * 0.8, max(1.0 * px, face_r * 0.035), SECONDS, tail=face_r * 0.2)
        cv.fill(Circle(cx, cy, face_r * 0.09), SECONDS)
        cv.fill(Circle(cx, cy, face_r * 0.035), FACE_LIGHT)
    else:
        cv.fill(Circle(cx, cy, max(1.1 * px, face_r * 0.1)), INK)


def make_icons(out):
    for size in (16, 22, 32, 48, 64, 128, 256):
        cv = Canvas(size, size)
        margin = 0.0 if size < 40 else size * 0.03
        radius = size / 2 - margin
        cy = size / 2 - (size * 0.01 if size >= 40 else 0)
        draw_clock(cv, size / 2, cy, radius, 1.0)
        cv.save(os.path.join(out, "icons", "morvane-%d.png" % size))


# ---------------------------------------------------------------------------
# Menu images, 16 x 16


def outlined(cv, shape, fill, edge, width=0.85):
    """Draws the shape with a dark edge around it, which keeps small images
    readable on light and dark menus alike."""
    cv.fill(Grow(shape, width), edge)
    cv.fill(shape, fill)


def arrow_head(x, y, deg, length, width):
    """A triangle with its tip at (x, y) pointing in direction deg."""
    a = math.radians(deg)
    ux, uy = math.cos(a), math.sin(a)
    bx, by = x - ux * length, y - uy * length
    return Polygon([(x, y), (bx - uy * width / 2, by + ux * width / 2), (bx + uy * width / 2, by - ux * width / 2)])


def menu_options(cv):
    # A spanner and a screwdriver laid across each other.
    steel = linear_gradient(4, 4, hexc("#e4e9ee"), 12, 12, hexc("#9aa6b2"))
    head = Circle(11.3, 4.7, 3.7)
    jaw = Rotate(Box(9.9, -1.0, 12.7, 5.0), 45, 11.3, 4.7)
    spanner = (head - jaw) | Capsule(10.0, 6.0, 3.0, 13.0, 2.6)
    outlined(cv, spanner, steel, hexc("#3b4652"))
    shaft = Capsule(2.6, 2.6, 9.0, 9.0, 1.5)
    outlined(cv, shaft, hexc("#c9d1d9"), hexc("#3b4652"), 0.75)
    handle = Capsule(9.0, 9.0, 12.9, 12.9, 3.6)
    outlined(cv, handle, linear_gradient(9, 9, hexc("#f07a3c"), 13, 13, hexc("#c2410c")), hexc("#5a1f06"))


def menu_colours(cv):
    # A painter's palette with its thumb hole and four dabs of paint.
    board = Ellipse(8.0, 8.4, 7.0, 6.0) - Circle(10.6, 11.6, 1.5) - Circle(14.6, 11.0, 2.4)
    outlined(cv, board, linear_gradient(2, 3, hexc("#f6dfb0"), 14, 14, hexc("#d9a85e")), hexc("#6b4a1c"), 0.8)
    for x, y, c in ((4.6, 7.6, "#e53935"), (7.2, 4.9, "#fbc02d"), (10.7, 5.3, "#43a047"), (5.8, 11.0, "#1e63d6")):
        cv.fill(Circle(x, y, 1.55), hexc(c))


def menu_help(cv):
    cv.fill(Circle(8, 8, 7.6), hexc("#1b4f8a"))
    cv.fill(Circle(8, 8, 6.8), linear_gradient(8, 1, hexc("#5aa0e6"), 8, 15, hexc("#2264b5")))
    mark = Arc(8.0, 6.0, 2.35, 190, 400, 1.8) | Capsule(9.8, 7.6, 8.0, 8.9, 1.8) | Capsule(8.0, 8.9, 8.0, 9.6, 1.8)
    cv.fill(mark, hexc("#ffffff"))
    cv.fill(Circle(8.0, 12.0, 1.15), hexc("#ffffff"))


def menu_close(cv):
    cv.fill(Circle(8, 8, 7.6), hexc("#8f1d1d"))
    cv.fill(Circle(8, 8, 6.8), linear_gradient(8, 1, hexc("#f26b5b"), 8, 15, hexc("#c62828")))
    cv.fill(Capsule(5.2, 5.2, 10.8, 10.8, 2.0) | Capsule(10.8, 5.2, 5.2, 10.8, 2.0), hexc("#ffffff"))


def menu_exit(cv):
    # An open door: the dark doorway, the door leaf swung towards us on its
    # left hinge, and an arrow leading out.
    frame = Box(1.5, 1.0, 10.5, 15.0)
    outlined(cv, frame, hexc("#2d2520"), hexc("#6b4a1c"), 0.9)
    leaf = Polygon([(1.5, 1.0), (6.8, 2.6), (6.8, 15.6), (1.5, 15.0)])
    outlined(cv, leaf, linear_gradient(1.5, 2, hexc("#c98b4e"), 7, 14, hexc("#8a5526")), hexc("#4a2e12"), 0.8)
    cv.fill(Circle(5.6, 9.0, 0.75), hexc("#ffd54f"))
    arrow = Capsule(8.4, 8.0, 12.6, 8.0, 2.0) | arrow_head(15.6, 8.0, 0, 4.0, 6.0)
    outlined(cv, arrow, hexc("#3fb24f"), hexc("#14532d"), 0.8)


def menu_updates(cv):
    # Two arrows chasing each other round a circle.
    r = 5.0

    def head(deg):
        tip = math.radians(deg)
        return arrow_head(8 + r * math.cos(tip), 8 + r * math.sin(tip), deg + 100, 3.8, 4.8)

    arrows = Union(Arc(8, 8, r, 205, 300, 2.0), head(345), Arc(8, 8, r, 25, 120, 2.0), head(165))
    outlined(cv, arrows, linear_gradient(8, 2, hexc("#5cc96d"), 8, 14, hexc("#23913a")), hexc("#14532d"), 0.8)


def make_menu(out):
    for index, (name, draw) in enumerate((("options", menu_options), ("colours", menu_colours),
                                          ("help", menu_help), ("close", menu_close),
                                          ("exit", menu_exit), ("updates", menu_updates))):
        cv = Canvas(16, 16)
        draw(cv)
        cv.save(os.path.join(out, "menu", "%d-%s.png" % (index, name)))


# ---------------------------------------------------------------------------
# Cursors, 32 x 32, black outline on white, hot spot at the top-left corner.
# Cursors are two-colour, so shapes are turned into whole-pixel masks and the
# outline is drawn pixel by pixel rather than antialiased.


def pixel_mask(shape, size=32):
    cv = Canvas(size, size)
    return {(px, py) for _i, px, py, cov in cv.coverage(shape) if cov >= 0.5}


NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def hand_cursor(palm, fingers, blend=True, size=32):
    """palm: the back of the hand; fingers: shapes drawn in order (later ones
    in front), each outlined against the fingers behind it and, unless blend
    is set, against the palm as well (curled fingers fold over the palm)."""
    palm_m = pixel_mask(palm, size)
    finger_ms = [pixel_mask(f, size) for f in fingers]
    everything = set(palm_m)
    for m in finger_ms:
        everything |= m

    def outside(q, region):
        return not (0 <= q[0] < size and 0 <= q[1] < size) or q not in region

    img = {}
    for p in palm_m:
        edge = any(outside((p[0] + dx, p[1] + dy), everything) for dx, dy in NEIGHBOURS)
        img[p] = 0 if edge else 1
    # A finger draws the line between itself and the fingers behind it; the
    # fingers in front draw their own, so neighbours share one line.
    behind = set()
    for m in finger_ms:
        for p in m:
            edge = False
            for dx, dy in NEIGHBOURS:
                q = (p[0] + dx, p[1] + dy)
                if outside(q, everything):
                    edge = True
                elif q in m:
                    continue
                elif q in palm_m:
                    edge = edge or not blend
                elif q in behind:
                    edge = True
            img[p] = 0 if edge else 1
        behind |= m
    return img


def save_bitmap(path, img, size=32):
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            v = img.get((x, y))
            row += b"\x00\x00\x00\x00" if v is None else (b"\xff\xff\xff\xff" if v else b"\x00\x00\x00\xff")
        rows.append(bytes(row))
    write_png(path, size, size, rows)


class HandFrame:
    """Builds shapes in an upright hand's own frame (wrist at the origin,
    fingers towards negative y), then tilts them to point to the top-left
    and moves them so the leading fingertip touches the hot spot corner."""

    def __init__(self, tilt, scale):
        self.tilt, self.k = tilt, scale
        self.parts = []

    def capsule(self, x1, y1, x2, y2, w):
        return self._add(Capsule(x1 * self.k, y1 * self.k, x2 * self.k, y2 * self.k, w * self.k))

    def finger(self, x, y, length, deg, w):
        """A finger from its knuckle (x, y), leaning deg degrees outwards."""
        a = math.radians(deg)
        return self.capsule(x, y, x + length * math.sin(a), y - length * math.cos(a), w)

    def box(self, x0, y0, x1, y1, r):
        return self._add(Box(x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k, r * self.k))

    def _add(self, shape):
        self.parts.append(shape)
        return len(self.parts) - 1

    def place(self, margin=0.0):
        turned = [Rotate(p, -self.tilt, 0, 0) for p in self.parts]
        # find where the turned hand begins, by its distance field on a grid
        whole = Union(*turned)
        b = whole.bbox()
        min_x = min_y = float("inf")
        steps = 200
        for i in range(steps + 1):
            for j in range(steps + 1):
                x = b[0] + (b[2] - b[0]) * i / steps
                y = b[1] + (b[3] - b[1]) * j / steps
                if whole.sdf(x, y) < 0:
                    min_x, min_y = min(min_x, x), min(min_y, y)
        return [Offset(t, margin - min_x, margin - min_y) for t in turned]


def open_hand():
    h = HandFrame(tilt=44, scale=1.0)
    palm = h.box(-8.2, -13.5, 8.0, 3.0, 3.5)
    thumb = h.capsule(-6.6, -1.5, -12.0, -11.5, 4.6)
    index = h.finger(-5.9, -12.0, 12.5, -6, 3.9)
    middle = h.finger(-1.9, -13.0, 14.2, -1.5, 3.9)
    ring = h.finger(2.2, -12.5, 12.8, 3, 3.9)
    pinky = h.finger(6.0, -11.0, 10.0, 8, 3.6)
    parts = h.place(0.3)
    return parts[palm], [parts[i] for i in (pinky, ring, middle, index, thumb)], True


def closed_hand():
    # The same hand with its fingers curled in: seen from the back, each
    # finger shows as a knuckle and its first joint folded down over the
    # palm, and the thumb lies folded along the side.
    h = HandFrame(tilt=44, scale=1.15)
    palm = h.box(-8.2, -12.0, 8.0, 3.0, 3.5)
    index = h.capsule(-6.0, -11.6, -6.0, -5.5, 4.2)
    middle = h.capsule(-1.9, -14.4, -1.9, -6.0, 4.2)
    ring = h.capsule(2.2, -13.2, 2.2, -6.0, 4.2)
    pinky = h.capsule(6.1, -10.8, 6.1, -5.5, 3.9)
    thumb = h.capsule(-8.2, 0.5, -8.2, -7.0, 4.4)
    parts = h.place(0.3)
    return parts[palm], [parts[i] for i in (pinky, ring, middle, index, thumb)], False


def make_cursors(out):
    for name, hand in (("point1", open_hand), ("point2", closed_hand)):
        palm, fingers, blend = hand()
        save_bitmap(os.path.join(out, "cursors", name + ".png"), hand_cursor(palm, fingers, blend))


# ---------------------------------------------------------------------------
# Flags for the language buttons, 32 x 22 design units (drawn at 1x and 2x)

FW, FH = 32.0, 22.0


def band(x0, y0, x1, y1, d0, d1):
    """The strip between distances d0 and d1 beside the line from (x0, y0)
    towards (x1, y1), continued well past both ends."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    nx, ny = -uy, ux
    e = 3 * n
    pts = []
    for t, d in ((-e, d0), (e, d0), (e, d1), (-e, d1)):
        pts.append((x0 + ux * t + nx * d, y0 + uy * t + ny * d))
    return Polygon(pts)


def stripes_h(cv, area, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    y = 0.0
    for c, w in zip(colours, weights):
        h = FH * w / total
        cv.fill(Box(-1, y, FW + 1, y + h) & area, hexc(c))
        y += h


def stripes_v(cv, area, colours):
    w = FW / len(colours)
    for i, c in enumerate(colours):
        cv.fill(Box(i * w, -1, (i + 1) * w, FH + 1) & area, hexc(c))


def nordic_cross(cv, area, field, cross, x0, x1, y0, y1):
    cv.fill(area, hexc(field))
    cv.fill((Box(x0, -1, x1, FH + 1) | Box(-1, y0, FW + 1, y1)) & area, hexc(cross))


def flag_pt(cv, area):
    cv.fill(Box(-1, -1, FW * 0.4, FH + 1) & area, hexc("#046a38"))
    cv.fill(Box(FW * 0.4, -1, FW + 1, FH + 1) & area, hexc("#da291c"))
    cx, cy = FW * 0.4, FH / 2
    # the armillary sphere as a golden ring with a band across it
    cv.fill(Ring(cx, cy, 4.9, 1.5), hexc("#ffe000"))
    cv.fill(Ellipse(cx, cy, 4.9, 1.7, 40) - Ellipse(cx, cy, 4.9, 0.7, 40), hexc("#ffe000"))
    shield = Box(cx - 2.7, cy - 3.2, cx + 2.7, cy + 0.8) | Circle(cx, cy + 0.6, 2.7)
    cv.fill(shield, hexc("#da291c"))
    inner = Box(cx - 1.6, cy - 2.1, cx + 1.6, cy + 0.6) | Circle(cx, cy + 0.5, 1.6)
    cv.fill(inner, hexc("#ffffff"))
    cv.fill(Circle(cx, cy - 0.2, 0.8), hexc("#003399"))


def flag_en(cv, area):
    cv.fill(area, hexc("#012169"))
    k = FH / 30.0  # the flag's own unit
    corners = ((0, 0, FW, FH), (FW, 0, 0, FH))
    for x0, y0, x1, y1 in corners:
        cv.fill(band(x0, y0, x1, y1, -3 * k, 3 * k) & area, hexc("#ffffff"))
    # The red saltire sits beside the centre line, on a different side in
    # each quarter, so that the flag turns into itself by a half turn.
    cx, cy = FW / 2, FH / 2
    quarters = (
        (Box(-1, -1, cx, cy), (0, 0, FW, FH), 1),  # upper hoist: red below the line
        (Box(cx, cy, FW + 1, FH + 1), (0, 0, FW, FH), -1),
        (Box(cx, -1, FW + 1, cy), (FW, 0, 0, FH), 1),  # upper fly: red above the line
        (Box(-1, cy, cx, FH + 1), (FW, 0, 0, FH), -1),
    )
    for quarter, (x0, y0, x1, y1), side in quarters:
        d0, d1 = (0, 2 * k) if side > 0 else (-2 * k, 0)
        if x0 > x1:
            d0, d1 = -d1, -d0
        cv.fill(band(x0, y0, x1, y1, d0, d1) & quarter & area, hexc("#c8102e"))
    cv.fill((Box(cx - 5 * k, -1, cx + 5 * k, FH + 1) | Box(-1, cy - 5 * k, FW + 1, cy + 5 * k)) & area,
            hexc("#ffffff"))
    cv.fill((Box(cx - 3 * k, -1, cx + 3 * k, FH + 1) | Box(-1, cy - 3 * k, FW + 1, cy + 3 * k)) & area,
            hexc("#c8102e"))


def flag_fr(cv, area):
    stripes_v(cv, area, ("#0055a4", "#ffffff", "#ef4135"))


def flag_es(cv, area):
    stripes_h(cv, area, ("#aa151b", "#f1bf00", "#aa151b"), (1, 2, 1))
    # a plain shield with its crown, where the arms stand
    cx, cy = FH / 2 - 1.0, FH / 2 + 0.6
    cv.fill(Box(cx - 4.3, cy - 2.6, cx - 3.3, cy + 3.2), hexc("#9a9a9a"))
    cv.fill(Box(cx + 3.3, cy - 2.6, cx + 4.3, cy + 3.2), hexc("#9a9a9a"))
    shield = Box(cx - 2.5, cy - 2.6, cx + 2.5, cy + 1.4) | Circle(cx, cy + 1.2, 2.5)
    cv.fill(Grow(shield, 0.35), hexc("#7a4e00"))
    cv.fill(shield & Box(cx - 3, cy - 3, cx, cy), hexc("#c8102e"))
    cv.fill(shield & Box(cx, cy - 3, cx + 3, cy), hexc("#f4f4f4"))
    cv.fill(shield & Box(cx - 3, cy, cx, cy + 4), hexc("#f4f4f4"))
    cv.fill(shield & Box(cx, cy, cx + 3, cy + 4), hexc("#c8102e"))
    crown = Polygon([(cx - 2.6, cy - 3.0), (cx - 2.9, cy - 5.4), (cx - 1.3, cy - 4.3), (cx, cy - 5.8),
                     (cx + 1.3, cy - 4.3), (cx + 2.9, cy - 5.4), (cx + 2.6, cy - 3.0)])
    cv.fill(crown, hexc("#c98b00"))


def flag_de(cv, area):
    stripes_h(cv, area, ("#000000", "#dd0000", "#ffce00"))


def flag_it(cv, area):
    stripes_v(cv, area, ("#009246", "#ffffff", "#ce2b37"))


def flag_fi(cv, area):
    # 5 : 3 : 10 across, 4 : 3 : 4 down
    nordic_cross(cv, area, "#ffffff", "#002f6c", FW * 5 / 18, FW * 8 / 18, FH * 4 / 11, FH * 7 / 11)


def flag_hu(cv, area):
    stripes_h(cv, area, ("#ce2939", "#ffffff", "#477050"))


def flag_pl(cv, area):
    stripes_h(cv, area, ("#ffffff", "#dc143c"))


def flag_ro(cv, area):
    stripes_v(cv, area, ("#002b7f", "#fcd116", "#ce1126"))


def flag_sv(cv, area):
    # 5 : 2 : 9 across, 4 : 2 : 4 down
    nordic_cross(cv, area, "#006aa7", "#fecc00", FW * 5 / 16, FW * 7 / 16, FH * 4 / 10, FH * 6 / 10)


def flag_tr(cv, area):
    cv.fill(area, hexc("#e30a17"))
    g = FH
    cx, cy = 0.5 * g, FH / 2
    crescent = Circle(cx, cy, 0.25 * g) - Circle(cx + 0.0625 * g, cy, 0.2 * g)
    cv.fill(crescent, hexc("#ffffff"))
    # one point of the star reaches into the crescent's opening
    cv.fill(star(cx + 0.36 * g, cy, 0.125 * g, 0.048 * g, 5, 180), hexc("#ffffff"))


FLAGS = (("pt", flag_pt), ("en", flag_en), ("fr", flag_fr), ("es", flag_es), ("de", flag_de), ("it", flag_it),
         ("fi", flag_fi), ("hu", flag_hu), ("pl", flag_pl), ("ro", flag_ro), ("sv", flag_sv), ("tr", flag_tr))


def make_flags(out):
    for scale, suffix in ((1, ""), (2, "@2x")):
        for code, draw in FLAGS:
            cv = Canvas(int(FW * scale), int(FH * scale), scale)
            area = Box(0, 0, FW, FH, 1.0)
            draw(cv, area)
            # A fine dark edge keeps white and pale flags apart from the page.
            edge = 1.0 / scale
            cv.fill(area - Box(edge, edge, FW - edge, FH - edge, max(0.0, 1.0 - edge)), (0, 0, 0, 0.35))
            cv.save(os.path.join(out, "flags", code + suffix + ".png"))


# ---------------------------------------------------------------------------
# About page: the name logo and the translations picture.
#
# Letters are drawn with round strokes on a centre line; glyph coordinates
# have y pointing up, the baseline at 0 and the x-height at 1.


class Pen:
    def __init__(self, x, baseline, unit, width):
        self.x, self.base, self.u, self.w = x, baseline, unit, width * unit

    def pt(self, gx, gy):
        return (self.x + gx * self.u, self.base - gy * self.u)

    def line(self, *pts):
        return polyline([self.pt(gx, gy) for gx, gy in pts], self.w)

    def arc(self, cx, cy, r, a0, a1):
        """Glyph angles run anticlockwise; on screen y points down, so they
        turn into the negative angles."""
        c = self.pt(cx, cy)
        return Arc(c[0], c[1], r * self.u, -a1, -a0, self.w)

    def ring(self, cx, cy, r):
        c = self.pt(cx, cy)
        return Ring(c[0], c[1], r * self.u, self.w)


GLYPHS = {}


def glyph(ch, advance):
    def register(f):
        GLYPHS[ch] = (advance, f)
        return f

    return register


@glyph("M", 1.3)
def _m(p):
    return p.line((0, 0), (0, 1.4), (0.65, 0.3), (1.3, 1.4), (1.3, 0))


@glyph("A", 1.15)
def _a_cap(p):
    return p.line((0, 0), (0.575, 1.4), (1.15, 0)) | p.line((0.25, 0.42), (0.9, 0.42))


@glyph("o", 1.0)
def _o(p):
    return p.ring(0.5, 0.5, 0.5)


@glyph("r", 0.62)
def _r(p):
    return p.line((0, 0), (0, 1)) | p.arc(0.62, 0.38, 0.62, 90, 180)


@glyph("v", 0.92)
def _v(p):
    return p.line((0, 1), (0.46, 0), (0.92, 1))


@glyph("a", 1.0)
def _a(p):
    return p.ring(0.5, 0.5, 0.5) | p.line((1.0, 1.0), (1.0, 0))


@glyph("\u00e3", 1.0)
def _a_tilde(p):
    wave = [(0.18 + 0.64 * t / 12, 1.38 + 0.1 * math.sin(2 * math.pi * t / 12)) for t in range(13)]
    return _a(p) | p.line(*wave)


@glyph("n", 0.92)
def _n(p):
    return p.line((0, 0), (0, 1)) | p.arc(0.46, 0.54, 0.46, 0, 180) | p.line((0.92, 0.54), (0.92, 0))


@glyph("e", 1.0)
def _e(p):
    return p.arc(0.5, 0.5, 0.5, 0, 325) | p.line((0.0, 0.5), (1.0, 0.5))


def text_shape(text, x, baseline, unit, width, gap):
    """The text as one shape, and the x where it ends."""
    shapes = []
    for ch in text:
        advance, draw = GLYPHS[ch]
        shapes.append(draw(Pen(x, baseline, unit, width)))
        x += (advance + gap) * unit
    return Union(*shapes), x - gap * unit


def make_logo(out):
    w, h = 300, 80
    cv = Canvas(w, h)
    draw_clock(cv, 40, 40, 32, 1.0)
    unit = 22.5
    name, _end = text_shape("Morvane", 88, 57, unit, 0.22, 0.36)
    cv.fill(name, linear_gradient(0, 57 - 1.4 * unit, hexc("#3b82b6"), 0, 57, hexc("#1d5f94")))
    cv.save(os.path.join(out, "about", "logo.png"))


def make_translations(out):
    w, h = 120, 40
    cv = Canvas(w, h)
    # A globe with its lines of longitude and latitude.
    gx, gy, gr = 20, 20, 17.5
    cv.fill(Circle(gx, gy, gr), hexc("#1d4f78"))
    cv.fill(Circle(gx, gy, gr - 1.2), radial_gradient(gx - 5, gy - 6, gr * 1.6, hexc("#6cb4ea"), hexc("#2a6fb0")))
    globe = Circle(gx, gy, gr - 1.2)
    grid = (hexc("#ffffff", 0.75))
    for rx in (5.5, 11.5):
        ell = Ellipse(gx, gy, rx, gr - 1.2, 60)
        cv.fill((Grow(ell, 0.6) - Grow(ell, -0.6)) & globe, grid)
    cv.fill(Box(gx - 0.6, gy - gr, gx + 0.6, gy + gr) & globe, grid)
    for dy in (-8.5, 0.0, 8.5):
        cv.fill(Box(gx - gr, gy + dy - 0.6, gx + gr, gy + dy + 0.6) & globe, grid)

    def bubble(x0, y0, x1, y1, tail, colour, edge):
        body = Box(x0, y0, x1, y1, 5.0) | Polygon(tail)
        cv.fill(Grow(body, 1.0), edge)
        cv.fill(body, colour)

    bubble(44, 2, 76, 24, [(48, 20), (40, 29), (56, 22)], hexc("#3b82b6"), hexc("#1d4f78"))
    letter, _ = text_shape("A", 53.5, 19.5, 10.0, 0.24, 0)
    cv.fill(letter, hexc("#ffffff"))
    bubble(80, 13, 116, 37, [(84, 31), (76, 38), (92, 33)], hexc("#f08a3c"), hexc("#a04a0c"))
    letter, _ = text_shape("\u00e3", 92.5, 32.0, 10.0, 0.24, 0)
    cv.fill(letter, hexc("#ffffff"))
    cv.save(os.path.join(out, "about", "translations.png"))


def make_about(out):
    make_logo(out)
    make_translations(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources"))
    parser.add_argument("--only", help="icons, menu, cursors, flags or about")
    args = parser.parse_args()
    out = os.path.normpath(args.out)
    jobs = {
        "icons": make_icons,
        "menu": make_menu,
        "cursors": make_cursors,
        "flags": make_flags,
        "about": make_about,
    }
    for name, job in jobs.items():
        if args.only in (None, name):
            job(out)


if __name__ == "__main__":
    main()
