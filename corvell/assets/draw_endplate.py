#!/usr/bin/env python3
"""Draws endplate.bmp, the end-plate sketch shown beside the input fields.

Front view of an extended end plate (beam section, bolt rows as blue crosses,
stiffener at mid-height) with a side view giving the plate thickness, and the
dimensions the input fields ask for.  Standard library only; run it again after
changing the sketch:

    python3 draw_endplate.py [output.bmp]
"""
import os
import struct
import sys

WIDTH, HEIGHT = 127, 232

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
PLATE = (222, 222, 222)      # end plate face
STEEL = (96, 96, 96)         # beam flanges and web, cut
RIB = (170, 170, 170)        # stiffener
BOLT = (0, 0, 255)           # bolt crosses
DIM = (176, 0, 0)            # dimension lines and their ticks
TEXT = (0, 0, 0)

# Pixel font: '#' is ink.  Digits 3 wide, letters as wide as they need, all 5 high.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "b": ["#..", "#..", "##.", "#.#", "##."],
    "e": ["...", ".#.", "#.#", "##.", ".##"],
    "w": [".....", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "h": ["#..", "#..", "##.", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "t": [".#.", "###", ".#.", ".#.", "..#"],
}

pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]


def put(x, y, colour):
    if 0 <= x < WIDTH and 0 <= y < HEIGHT:
        pixels[y][x] = colour


def hline(x0, x1, y, colour, dash=0):
    for x in range(min(x0, x1), max(x0, x1) + 1):
        if not dash or (x // dash) % 2 == 0:
            put(x, y, colour)


def vline(x, y0, y1, colour, dash=0):
    for y in range(min(y0, y1), max(y0, y1) + 1):
        if not dash or (y // dash) % 2 == 0:
            put(x, y, colour)


def fill(x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        hline(x0, x1, y, colour)


def box(x0, y0, x1, y1, face, edge=BLACK):
    fill(x0, y0, x1, y1, face)
    hline(x0, x1, y0, edge)
    hline(x0, x1, y1, edge)
    vline(x0, y0, y1, edge)
    vline(x1, y0, y1, edge)


def text_width(text):
    return sum(len(GLYPHS[c][0]) + 1 for c in text) - 1


def text(x, y, s, colour=TEXT):
    """Writes s with its top left corner at x, y."""
    for c in s:
        rows = GLYPHS[c]
        for dy, row in enumerate(rows):
            for dx, ink in enumerate(row):
                if ink == "#":
                    put(x + dx, y + dy, colour)
        x += len(rows[0]) + 1


def clear_behind(x, y, s, margin=1):
    fill(x - margin, y - margin, x + text_width(s) - 1 + margin, y + 4 + margin, WHITE)


def tick(x, y):
    """The 45 degree stroke that ends a dimension line at x, y."""
    for i in range(-2, 3):
        put(x + i, y - i, DIM)


def vdim(x, y0, y1, label=None, label_x=None):
    """Vertical dimension from y0 down to y1, label left of the line."""
    vline(x, y0, y1, DIM)
    tick(x, y0)
    tick(x, y1)
    if label:
        lx = label_x if label_x is not None else x - 1 - text_width(label)
        ly = (y0 + y1) // 2 - 2
        text(lx, ly, label)


def hdim(y, x0, x1, label, above=True):
    hline(x0 - 2, x1 + 2, y, DIM)
    tick(x0, y)
    tick(x1, y)
    lx = (x0 + x1 + 1) // 2 - text_width(label) // 2
    text(lx, y - 8 if above else y + 4, label)


def bolt(x, y):
    hline(x - 3, x + 3, y, BOLT)
    vline(x, y - 3, y + 3, BOLT)
    put(x - 1, y - 1, BOLT)
    put(x + 1, y - 1, BOLT)
    put(x - 1, y + 1, BOLT)
    put(x + 1, y + 1, BOLT)


# Heights in pixels, about 0.3 px per mm of the worked example: 50 to the outer
# row, 70 (ef) on to the flange, rows at 80 (e1) and 80 (e2) inside it, the
# flanges 400 (L) apart.
TOP, BOTTOM = 18, 210               # plate edges
OUTER_TOP, OUTER_BOTTOM = 33, 195   # outer bolt rows
FLANGE_TOP, FLANGE_BOTTOM = 54, 174 # flange centre lines
INNER = (78, 102, 126, 150)         # rows inside the flanges
MID = (TOP + BOTTOM) // 2           # stiffener
LEFT, RIGHT = 42, 98                # plate sides, b
COLUMNS = (56, 84)                  # bolt columns, 2ew apart
WEB = (68, 72)                      # web faces
FLANGE_HALF = 2                     # flange half thickness

# Front view: plate, beam section, stiffener, bolts.
box(LEFT, TOP, RIGHT, BOTTOM, PLATE)
fill(WEB[0], FLANGE_TOP, WEB[1], FLANGE_BOTTOM, STEEL)
for yc in (FLANGE_TOP, FLANGE_BOTTOM):
    box(LEFT + 4, yc - FLANGE_HALF, RIGHT - 4, yc + FLANGE_HALF, STEEL)
box(LEFT + 4, MID - 1, RIGHT - 4, MID + 2, RIB)
fill(WEB[0], MID - 1, WEB[1], MID + 2, STEEL)
for y in (OUTER_TOP,) + INNER + (OUTER_BOTTOM,):
    for x in COLUMNS:
        bolt(x, y)
# Extension lines of the bolt columns up to the 2ew dimension.
for x in COLUMNS:
    vline(x, TOP - 8, TOP - 1, DIM)

# 2ew across the bolt columns, above the plate.
hdim(TOP - 6, COLUMNS[0], COLUMNS[1], "2ew")

# b across the plate, below it.
for x in (LEFT, RIGHT):
    vline(x, BOTTOM + 1, BOTTOM + 9, DIM)
hdim(BOTTOM + 7, LEFT, RIGHT, "b", above=False)

# Chain on the left: 50, 70 (ef), 80 (e1), 80 (e2); 120 for the extension below.
CHAIN = 37
for y in (TOP, OUTER_TOP, FLANGE_TOP) + INNER[:2] + (FLANGE_BOTTOM, BOTTOM):
    hline(CHAIN - 2, LEFT - 1, y, DIM)
for y0, y1, label in ((TOP, OUTER_TOP, "50"), (OUTER_TOP, FLANGE_TOP, "70"),
                      (FLANGE_TOP, INNER[0], "80"), (INNER[0], INNER[1], "80"),
                      (FLANGE_BOTTOM, BOTTOM, "120")):
    vdim(CHAIN, y0, y1, label)

# L between the flange centre lines.
LX = 22
for y in (FLANGE_TOP, FLANGE_BOTTOM):
    hline(LX - 2, CHAIN - 3, y, DIM)
vdim(LX, FLANGE_TOP, FLANGE_BOTTOM, "L")

# Side view on the right: plate of thickness t with the beam flanges behind it.
SIDE = (106, 109)
box(SIDE[0], TOP, SIDE[1], BOTTOM, PLATE)
for yc in (FLANGE_TOP, FLANGE_BOTTOM):
    box(SIDE[1] + 1, yc - FLANGE_HALF, WIDTH - 1, yc + FLANGE_HALF, STEEL)
# t across the plate, its extension lines up from both faces.
TY = TOP - 6
for x in SIDE:
    vline(x, TY - 1, TOP - 1, DIM)
hline(SIDE[0] - 4, SIDE[1] + 4, TY, DIM)
tick(SIDE[0], TY)
tick(SIDE[1], TY)
text(SIDE[0] + 1, TY - 8, "t")

# h, the clear height between the flanges, beside the side view.
HX = 123
vdim(HX, FLANGE_TOP + FLANGE_HALF + 1, FLANGE_BOTTOM - FLANGE_HALF - 1, "h", label_x=HX - 6)


def write_bmp(path):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image_size = row_size * HEIGHT
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size,
                       3780, 3780, 0, 0)
    body = bytearray()
    for row in reversed(pixels):  # bottom-up rows, BGR
        for r, g, b in row:
            body += bytes((b, g, r))
        body += bytes(row_size - WIDTH * 3)
    with open(path, "wb") as f:
        f.write(header + info + body)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "endplate.bmp")
    write_bmp(out)
