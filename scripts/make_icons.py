#!/usr/bin/env python3
"""Draws the program's icon set into share/png/ (64 x 64 RGBA PNG files).

Only the Python standard library is used: shapes are rasterised onto a
supersampled bit grid (SS x SS samples per pixel) and averaged down, which
gives anti-aliased edges; the PNG files are written with zlib and struct.

Most icons are a single near-white glyph on a transparent background. The
program tints many of them with a colour modulation (for example (80, 80, 80)
on white input fields, (40, 40, 40) for the filter and alert marks), which
multiplies each channel, so white glyphs take exactly the tint colour and
keep reading well on the dark grey headers when they are drawn untinted.
Details inside a glyph are therefore cut out (transparent), never painted in
a darker shade.

Usage:
    python3 scripts/make_icons.py [--out DIR] [--sheet FILE.png]

--sheet also writes a contact sheet (every icon at 64, 37, 24 and 18 pixels on
the theme's backgrounds, scaled with bilinear filtering as the renderer does)
for a visual check; it is not part of the icon set.
"""

import argparse
import math
import os
import struct
import zlib

SIZE = 64  # output pixels per side
SS = 6  # samples per pixel per axis
N = SIZE * SS  # samples per side

WHITE = (240, 240, 240)
STROKE = 6.0  # default outline width in 64-pixel units


# --------------------------------------------------------------------------
# Masks: a shape is a list of N row integers, bit i of row y set when the
# sample (i + 0.5, y + 0.5) / SS lies inside the shape.
# --------------------------------------------------------------------------


def empty():
    return [0] * N


def union(*masks):
    out = empty()
    for m in masks:
        out = [a | b for a, b in zip(out, m)]
    return out


def subtract(a, b):
    return [x & ~y for x, y in zip(a, b)]


def intersect(a, b):
    return [x & y for x, y in zip(a, b)]


def _span_bits(x0, x1):
    """Bits of the samples whose centres lie in [x0, x1) (pixel units)."""
    i0 = max(0, math.ceil(x0 * SS - 0.5))
    i1 = min(N, math.ceil(x1 * SS - 0.5))
    if i1 <= i0:
        return 0
    return ((1 << (i1 - i0)) - 1) << i0


def _rows(y0, y1):
    """Sample rows whose centres lie between y0 and y1, with their centre y."""
    j0 = max(0, math.floor(y0 * SS - 0.5))
    j1 = min(N - 1, math.ceil(y1 * SS - 0.5))
    for j in range(j0, j1 + 1):
        yield j, (j + 0.5) / SS


def polygon(points):
    """Even-odd filled polygon."""
    m = empty()
    ys = [p[1] for p in points]
    edges = list(zip(points, points[1:] + points[:1]))
    for j, yc in _rows(min(ys), max(ys)):
        xs = []
        for (xa, ya), (xb, yb) in edges:
            if (ya <= yc < yb) or (yb <= yc < ya):
                xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
        xs.sort()
        row = 0
        for k in range(0, len(xs) - 1, 2):
            row |= _span_bits(xs[k], xs[k + 1])
        m[j] = row
    return m


def ellipse(cx, cy, rx, ry):
    m = empty()
    for j, yc in _rows(cy - ry, cy + ry):
        d = (yc - cy) / ry
        if abs(d) < 1:
            half = rx * math.sqrt(1 - d * d)
            m[j] = _span_bits(cx - half, cx + half)
    return m


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r, w=STROKE):
    return subtract(circle(cx, cy, r + w / 2), circle(cx, cy, r - w / 2))


def rect(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def _rrect_points(x0, y0, x1, y1, r):
    r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
    if r == 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    pts = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, start in corners:
        for k in range(9):
            a = math.radians(start + 90 * k / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rrect(x0, y0, x1, y1, r):
    """Filled rounded rectangle."""
    return polygon(_rrect_points(x0, y0, x1, y1, r))


def rrect_outline(x0, y0, x1, y1, r, w=STROKE):
    """Outline of a rounded rectangle, the stroke centred on its edge."""
    h = w / 2
    outer = rrect(x0 - h, y0 - h, x1 + h, y1 + h, r + h)
    inner = rrect(x0 + h, y0 + h, x1 - h, y1 - h, max(0.0, r - h))
    return subtract(outer, inner)


def segment(p, q, w=STROKE):
    """A line of width w with round caps."""
    (xa, ya), (xb, yb) = p, q
    length = math.hypot(xb - xa, yb - ya)
    caps = union(circle(xa, ya, w / 2), circle(xb, yb, w / 2))
    if length == 0:
        return caps
    nx, ny = -(yb - ya) / length * w / 2, (xb - xa) / length * w / 2
    body = polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)])
    return union(body, caps)


def polyline(points, w=STROKE, closed=False):
    pts = list(points) + ([points[0]] if closed else [])
    return union(*[segment(a, b, w) for a, b in zip(pts, pts[1:])])


def point_on(cx, cy, r, deg):
    """Point of a circle; angles in degrees, 0 = right, 90 = down (screen)."""
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def wedge(cx, cy, a0, a1, reach=200.0):
    """Pie slice from angle a0 to a1 (increasing, clockwise on screen)."""
    steps = max(2, int(abs(a1 - a0) / 5) + 1)
    pts = [(cx, cy)] + [point_on(cx, cy, reach, a0 + (a1 - a0) * k / steps) for k in range(steps + 1)]
    return polygon(pts)


def arc(cx, cy, r, a0, a1, w=STROKE):
    """Stroked arc from a0 to a1 degrees with round caps."""
    body = intersect(ring(cx, cy, r, w), wedge(cx, cy, a0, a1))
    caps = [circle(*point_on(cx, cy, r, a), w / 2) for a in (a0, a1)]
    return union(body, *caps)


def arrow_head(tip, direction, length, width):
    """Filled triangle whose tip is at `tip`, pointing along `direction`."""
    dx, dy = direction
    d = math.hypot(dx, dy)
    dx, dy = dx / d, dy / d
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    nx, ny = -dy * width / 2, dx * width / 2
    return polygon([tip, (bx + nx, by + ny), (bx - nx, by - ny)])


# --------------------------------------------------------------------------
# Icon: ordered paint layers, averaged down to 64 x 64 RGBA.
# --------------------------------------------------------------------------


class Icon:
    def __init__(self):
        self.layers = []  # [mask, colour]; colour is (r, g, b) or f(x, y) -> (r, g, b)

    def paint(self, mask, colour=WHITE):
        for layer in self.layers:
            layer[0] = subtract(layer[0], mask)
        self.layers.append([mask, colour])
        return self

    def erase(self, mask):
        for layer in self.layers:
            layer[0] = subtract(layer[0], mask)
        return self

    def pixels(self):
        """Rows of SIZE (r, g, b, a) tuples, straight (not premultiplied) alpha."""
        full = SS * SS
        block = (1 << SS) - 1
        rows = []
        for py in range(SIZE):
            row = []
            for px in range(SIZE):
                total, acc = 0, [0.0, 0.0, 0.0]
                for mask, colour in self.layers:
                    count = 0
                    for j in range(py * SS, py * SS + SS):
                        count += ((mask[j] >> (px * SS)) & block).bit_count()
                    if count:
                        c = colour((px + 0.5), (py + 0.5)) if callable(colour) else colour
                        total += count
                        for k in range(3):
                            acc[k] += c[k] * count
                if total:
                    row.append(tuple(round(v / total) for v in acc) + (round(255 * total / full),))
                else:
                    row.append((0, 0, 0, 0))
            rows.append(row)
        return rows


def bleed(rows):
    """Give fully transparent pixels the colour of their nearest painted
    neighbours, so that linear filtering, which interpolates colour and alpha
    separately, does not pull dark fringes into the glyph's edges."""
    rows = [list(r) for r in rows]
    known = [[px[3] > 0 for px in r] for r in rows]
    pending = [(x, y) for y in range(SIZE) for x in range(SIZE) if not known[y][x]]
    while pending:
        filled, still = [], []
        for x, y in pending:
            near = [rows[j][i] for i, j in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                    if 0 <= i < SIZE and 0 <= j < SIZE and known[j][i]]
            if near:
                colour = tuple(round(sum(p[k] for p in near) / len(near)) for k in range(3))
                filled.append((x, y, colour + (0,)))
            else:
                still.append((x, y))
        if not filled:
            break
        for x, y, px in filled:
            rows[y][x] = px
            known[y][x] = True
        pending = still
    return rows


def mirrored(rows):
    return [list(reversed(r)) for r in rows]


def vertical_gradient(top, bottom):
    def colour(_x, y):
        t = y / SIZE
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))

    return colour


# --------------------------------------------------------------------------
# PNG writing
# --------------------------------------------------------------------------


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for px in row:
            raw.extend(bytes(px))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# Shared pieces
# --------------------------------------------------------------------------


def document_outline():
    """A sheet of paper with a folded top-right corner."""
    outline = polyline([(14, 6), (40, 6), (52, 18), (52, 58), (14, 58)], closed=True, w=5)
    fold = polyline([(40, 6), (40, 18), (52, 18)], w=5)
    return union(outline, fold)


def calendar_frame():
    body = rrect_outline(9, 14, 55, 56, 5, w=5)
    header = rrect(9, 12, 55, 25, 4)
    rings = union(segment((21, 7), (21, 15), 5), segment((43, 7), (43, 15), 5))
    return union(body, header, rings)


def notebook(x0, y0, x1, y1, spine=8):
    """A closed book: outline with a solid spine band on the left."""
    return union(rrect_outline(x0, y0, x1, y1, 4, w=5), rect(x0, y0, x0 + spine, y1))


def padlock_body(x0, y0, x1, y1):
    body = rrect(x0, y0, x1, y1, 5)
    cx, cy = (x0 + x1) / 2, y0 + (y1 - y0) * 0.42
    keyhole = union(circle(cx, cy, 4.5), polygon([(cx - 2.2, cy), (cx + 2.2, cy), (cx + 3.4, cy + 11), (cx - 3.4, cy + 11)]))
    return subtract(body, keyhole)


def chevron(x, w=7.0):
    """A right-pointing chevron whose tip is at x."""
    return polyline([(x - 16, 14), (x, 32), (x - 16, 50)], w=w)


def stadium_outline(p, q, radius, w):
    return subtract(segment(p, q, 2 * radius + w), segment(p, q, 2 * radius - w))


# --------------------------------------------------------------------------
# The icons, one function each: draw_<file name without .png>
# --------------------------------------------------------------------------


def draw_account_item():
    """勘定科目: the chart of accounts as a bulleted list."""
    icon = Icon()
    for y in (16, 32, 48):
        icon.paint(rrect(8, y - 5, 18, y + 5, 2))
        icon.paint(segment((26, y), (55, y), 6))
    return icon


def draw_alert():
    """Unread-message mark over the bell: a disc with '!' cut out (tinted dark)."""
    disc = circle(32, 32, 29)
    mark = union(segment((32, 14), (32, 36), 9), circle(32, 48, 5.5))
    return Icon().paint(subtract(disc, mark))


def draw_bell():
    """通知: system messages."""
    dome = union(circle(32, 26, 15), rect(17, 26, 47, 40))
    flare = polygon([(17, 36), (47, 36), (53, 46), (11, 46)])
    rim = rrect(8, 44, 56, 50, 3)
    clapper = circle(32, 54, 5.5)
    knob = circle(32, 10, 4)
    return Icon().paint(union(dome, flare, rim, clapper, knob))


def draw_brand():
    """Window icon: a T account (debit | credit) on a blue tile."""
    icon = Icon()
    icon.paint(rrect(3, 3, 61, 61, 13), vertical_gradient((70, 140, 215), (30, 80, 150)))
    t_account = union(
        segment((15, 19), (49, 19), 7),
        segment((32, 19), (32, 50), 6),
        segment((17, 30), (26, 30), 4.5),
        segment((17, 39), (26, 39), 4.5),
        segment((38, 30), (47, 30), 4.5),
    )
    icon.paint(t_account, (250, 250, 250))
    return icon


def draw_bulk_delete():
    """無効仕訳削除: a waste bin."""
    lid = segment((10, 15), (54, 15), 6)
    handle = rrect_outline(25, 7, 39, 15, 2, w=4.5)
    body = polygon([(15, 21), (49, 21), (45, 58), (19, 58)])
    slots = union(*[segment((x, 28), (x, 50), 3.5) for x in (25, 32, 39)])
    return Icon().paint(union(lid, handle, subtract(body, slots)))


def draw_button():
    """Background of text buttons; stretched to the button and tinted with its colour."""
    return Icon().paint(rrect(0, 0, 64, 64, 12), vertical_gradient((255, 255, 255), (222, 222, 222)))


def draw_calender():
    """Date picker: one month with a marked day."""
    icon = Icon().paint(calendar_frame())
    for j, y in enumerate((31, 43)):
        for i, x in enumerate((16, 28.5, 41)):
            if (i, j) == (1, 1):
                icon.paint(rrect(x - 1, y - 1, x + 8, y + 8, 2))
            else:
                icon.paint(rrect(x, y, x + 7, y + 7, 1.5))
    return icon


def draw_checkbox():
    """Empty check box; checkmark.png is drawn over it."""
    return Icon().paint(rrect_outline(9, 9, 55, 55, 7, w=6))


def draw_checkmark():
    """The tick, placed to sit inside checkbox.png."""
    return Icon().paint(polyline([(18, 33), (28, 43), (47, 21)], w=8))


def draw_close():
    """閉じる: closes an operation window."""
    return Icon().paint(union(segment((15, 15), (49, 49), 8), segment((49, 15), (15, 49), 8)))


def draw_compile():
    """集計: run the batch aggregation (sigma)."""
    sigma = polyline([(48, 10), (16, 10), (35, 32), (16, 54), (48, 54)], w=7)
    serifs = union(segment((48, 10), (48, 16), 7), segment((48, 54), (48, 48), 7))
    return Icon().paint(union(sigma, serifs))


def draw_connected():
    """Batch service connected: two chain links joined."""
    a = stadium_outline((16, 48), (30, 34), 10, 6)
    b = stadium_outline((34, 30), (48, 16), 10, 6)
    return Icon().paint(union(a, b))


def draw_copy():
    """Copy the debit amount into the credit field: two sheets."""
    back = subtract(rrect_outline(9, 7, 41, 45, 5, w=5), rrect(18, 16, 60, 62, 7))
    front = rrect_outline(24.5, 22.5, 53.5, 55.5, 4, w=5)
    return Icon().paint(union(back, front))


def draw_csv():
    """CSV作成: a table sheet with a header row."""
    frame = rrect_outline(8, 10, 56, 54, 5, w=5)
    header = rrect(8, 9, 56, 23, 4)
    grid = union(segment((24, 23), (24, 54), 4), segment((40, 23), (40, 54), 4), segment((8, 38.5), (56, 38.5), 4))
    return Icon().paint(union(frame, header, grid))


def draw_disconnected():
    """Batch service not connected: the chain links pulled apart and cut."""
    a = stadium_outline((10, 54), (20, 44), 8.5, 6)
    b = stadium_outline((44, 20), (54, 10), 8.5, 6)
    cut = union(segment((22, 22), (29, 29), 5), segment((35, 35), (42, 42), 5))
    return Icon().paint(union(a, b, cut))


def draw_filter():
    """抽出: apply a filter condition (funnel)."""
    funnel = polygon([(8, 10), (56, 10), (37, 33), (37, 52), (27, 58), (27, 33)])
    return Icon().paint(funnel)


def draw_financial_statement():
    """決算書: a report sheet with a bar chart."""
    bars = union(rect(20, 40, 26, 50), rect(29, 32, 35, 50), rect(38, 24, 44, 50))
    return Icon().paint(union(document_outline(), bars))


def draw_form():
    """新規: a new entry (sheet with a plus)."""
    plus = union(segment((23, 37), (43, 37), 6), segment((33, 27), (33, 47), 6))
    return Icon().paint(union(document_outline(), plus))


def draw_general_ledger():
    """総勘定元帳: the ledger, an open book with ruled pages."""
    left = polyline([(31, 17), (6, 12), (6, 51), (31, 56)], w=5)
    right = polyline([(33, 17), (58, 12), (58, 51), (33, 56)], w=5)
    spine = segment((32, 17), (32, 56), 5)
    rules = union(*[segment((12, y), (26, y + 3), 4) for y in (24, 33, 42)],
                  *[segment((38, y + 3), (52, y), 4) for y in (24, 33, 42)])
    return Icon().paint(union(left, right, spine, rules))


def draw_journal():
    """仕訳帳: the journal book with ruled lines."""
    lines = union(*[segment((26, y), (46, y), 4.5) for y in (21, 32, 43)])
    return Icon().paint(union(notebook(10, 6, 54, 58, spine=9), lines))


def draw_journal_description():
    """摘要: a description label (tag)."""
    tag = polygon([(33, 6), (54, 6), (58, 10), (58, 31), (31, 58), (6, 33)])
    hole = circle(46, 18, 5)
    return Icon().paint(subtract(tag, hole))


def draw_lock():
    """Bulk update locked (click to unlock)."""
    shackle = union(arc(32, 24, 12, 180, 360, 6), segment((20, 24), (20, 31), 6), segment((44, 24), (44, 31), 6))
    return Icon().paint(union(shackle, padlock_body(11, 30, 53, 58)))


def draw_locked():
    """Badge over actions that are disabled while locked (drawn small)."""
    shackle = union(arc(32, 22, 13, 180, 360, 8), segment((19, 22), (19, 30), 8), segment((45, 22), (45, 30), 8))
    return Icon().paint(union(shackle, padlock_body(8, 28, 56, 61)))


def draw_next():
    """次月: one month on."""
    return Icon().paint(chevron(42))


def draw_next_page_navigation():
    """次へ: next page of a table."""
    return Icon().paint(polygon([(20, 12), (50, 32), (20, 52)]))


def draw_nnext():
    """次年: one year on."""
    return Icon().paint(union(chevron(33, 6.5), chevron(51, 6.5)))


def draw_off():
    """Form switch in the false state: hollow track, knob on the left."""
    track = rrect_outline(6, 18, 58, 46, 14, w=4.5)
    knob = circle(20, 32, 9)
    return Icon().paint(union(track, knob))


def draw_on():
    """Form switch in the true state: filled track, knob on the right."""
    track = rrect(4, 16, 60, 48, 16)
    gap = circle(44, 32, 12)
    knob = circle(44, 32, 8.5)
    return Icon().paint(union(subtract(track, gap), knob))


def draw_operation():
    """操作: the current page's operation window (gear)."""
    teeth, outer, inner = 8, 29.0, 21.0
    pts = []
    for k in range(teeth):
        base = 360.0 * k / teeth
        for da, r in ((-16, inner), (-9, outer), (9, outer), (16, inner)):
            pts.append(point_on(32, 32, r, base + da))
    return Icon().paint(subtract(polygon(pts), circle(32, 32, 9)))


def draw_pprev():
    """前年: one year back."""
    return draw_nnext()


def draw_prev():
    """前月: one month back."""
    return draw_next()


def draw_prev_page_navigation():
    """前へ: previous page of a table."""
    return draw_next_page_navigation()


def draw_renewal():
    """新年度作成: create the next fiscal year (circular arrows)."""
    cx, cy, r = 32, 32, 19
    shape = empty()
    for a0, a1 in ((200, 320), (20, 140)):
        shape = union(shape, arc(cx, cy, r, a0, a1, 6))
        tip_angle = a1 + 22
        tip = point_on(cx, cy, r, tip_angle)
        direction = (-math.sin(math.radians(a1 + 8)), math.cos(math.radians(a1 + 8)))
        shape = union(shape, arrow_head(tip, direction, 16, 17))
    return Icon().paint(shape)


def draw_search():
    """検索: jump to the typed page (magnifier)."""
    lens = ring(27, 27, 15, 6)
    handle = segment((38.5, 38.5), (52, 52), 8.5)
    return Icon().paint(union(lens, handle))


def draw_shutdown():
    """Quit the program (power symbol)."""
    return Icon().paint(union(arc(32, 35, 21, -55, 235, 6.5), segment((32, 7), (32, 32), 6.5)))


def draw_stop():
    """閉じる in picker title bars: a cross in a circle."""
    cross = union(segment((23, 23), (41, 41), 6), segment((41, 23), (23, 41), 6))
    return Icon().paint(union(ring(32, 32, 25, 5.5), cross))


def draw_store():
    """保存: save the entry form (floppy disk)."""
    body = polygon([(12, 8), (46, 8), (56, 18), (56, 52), (52, 56), (12, 56), (8, 52), (8, 12)])
    shutter = rect(19, 8, 41, 24)
    slot_bar = rect(33, 11, 38, 21)
    label = rrect(16, 34, 48, 51, 2)
    return Icon().paint(union(subtract(body, union(shutter, label)), slot_bar))


def draw_subjournal():
    """補助簿: the subsidiary books (books on a shelf)."""
    bands = union(rect(0, 18, 64, 22), rect(0, 46, 64, 50))
    first = subtract(rrect(7, 10, 20, 56, 2), bands)
    second = subtract(rrect(23, 4, 36, 56, 2), bands)
    leaning = polygon([(39, 15), (50, 10), (61, 53), (50, 58)])
    return Icon().paint(union(first, second, leaning))


def draw_unlock():
    """Bulk update unlocked (click to lock)."""
    shackle = union(arc(43, 20, 11, 180, 360, 6), segment((32, 20), (32, 31), 6), segment((54, 20), (54, 25), 6))
    return Icon().paint(union(shackle, padlock_body(6, 30, 46, 58)))


def draw_year():
    """年度選択: choose the fiscal year (a calendar of twelve months)."""
    icon = Icon().paint(calendar_frame())
    for y in (30.5, 39.5, 48):
        for x in (15, 24, 33, 42):
            icon.paint(rect(x, y, x + 6, y + 5))
    return icon


ICONS = {name[len("draw_"):]: fn for name, fn in sorted(globals().items()) if name.startswith("draw_")}

MIRRORED = {"pprev", "prev", "prev_page_navigation"}


def render(name):
    rows = bleed(ICONS[name]().pixels())
    return mirrored(rows) if name in MIRRORED else rows


# --------------------------------------------------------------------------
# Contact sheet (visual check only)
# --------------------------------------------------------------------------


def scale_bilinear(rows, size):
    """Downscale like a linear-filtered blit: one bilinear tap per output pixel,
    colour and alpha interpolated separately (straight alpha)."""
    src = len(rows)
    ratio = src / size
    out = []
    for oy in range(size):
        sy = min(max((oy + 0.5) * ratio - 0.5, 0), src - 1)
        y0 = int(sy)
        y1, fy = min(y0 + 1, src - 1), sy - int(sy)
        line = []
        for ox in range(size):
            sx = min(max((ox + 0.5) * ratio - 0.5, 0), src - 1)
            x0 = int(sx)
            x1, fx = min(x0 + 1, src - 1), sx - int(sx)
            taps = ((rows[y0][x0], (1 - fx) * (1 - fy)), (rows[y0][x1], fx * (1 - fy)),
                    (rows[y1][x0], (1 - fx) * fy), (rows[y1][x1], fx * fy))
            a = sum(p[3] * w for p, w in taps)
            if a <= 0:
                line.append((0, 0, 0, 0))
                continue
            rgb = tuple(sum(p[k] * w for p, w in taps) for k in range(3))
            line.append(rgb + (a,))
        out.append(line)
    return out


def blit(sheet, rows, x, y, tint=(255, 255, 255)):
    for j, line in enumerate(rows):
        for i, (r, g, b, a) in enumerate(line):
            if a <= 0:
                continue
            t = a / 255
            dst = sheet[y + j][x + i]
            src = (r * tint[0] / 255, g * tint[1] / 255, b * tint[2] / 255)
            sheet[y + j][x + i] = tuple(round(s * t + d * (1 - t)) for s, d in zip(src, dst)) + (255,)


def fill(sheet, x0, y0, w, h, colour):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            sheet[y][x] = colour + (255,)


def make_sheet(images, path):
    # per icon: 64 on 40 | 37 on 40 | 24 on 40 | 24 on 80 | 18 on 80 | 24 tint 80 on white | 24 tint 40 on 200
    variants = [
        (64, (40, 40, 40), (255, 255, 255)),
        (37, (40, 40, 40), (255, 255, 255)),
        (24, (40, 40, 40), (255, 255, 255)),
        (24, (80, 80, 80), (255, 255, 255)),
        (18, (80, 80, 80), (255, 255, 255)),
        (24, (255, 255, 255), (80, 80, 80)),
        (24, (200, 200, 200), (40, 40, 40)),
    ]
    pad = 4
    block_w = sum(v[0] + 2 * pad for v in variants) + 8
    block_h = 64 + 2 * pad + 8
    per_row = 4
    names = list(images)
    n_rows = (len(names) + per_row - 1) // per_row
    width, height = per_row * block_w, n_rows * block_h
    sheet = [[(20, 20, 20, 255)] * width for _ in range(height)]
    for k, name in enumerate(names):
        bx, by = (k % per_row) * block_w, (k // per_row) * block_h
        x = bx
        for size, bg, tint in variants:
            cell = size + 2 * pad
            fill(sheet, x, by, cell, block_h - 8, bg)
            rows = images[name] if size == SIZE else scale_bilinear(images[name], size)
            blit(sheet, rows, x + pad, by + (block_h - 8 - size) // 2, tint)
            x += cell
    write_png(path, [[tuple(int(c) for c in px) for px in line] for line in sheet])
    print("sheet order (left to right, top to bottom):", ", ".join(names))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "share", "png"))
    parser.add_argument("--sheet", help="also write a contact sheet PNG to this path")
    parser.add_argument("--only", nargs="*", help="draw only these icons")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    images = {}
    for name in args.only or ICONS:
        images[name] = render(name)
        write_png(os.path.join(args.out, name + ".png"), images[name])
    if args.sheet:
        make_sheet(images, args.sheet)


if __name__ == "__main__":
    main()
