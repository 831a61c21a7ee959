#!/usr/bin/env python3
"""Draws the form's images (resources/images/*.png, waiting.gif) from simple shapes.

Each image is a list of shapes given by signed distance functions, so edges are
anti-aliased without any imaging library. Run it from anywhere; it rewrites
every image. The outputs are committed, so the build does not need Python.
"""
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')

WHITE = (255, 255, 255)
GREY = (155, 168, 185)       # the title text colour of the title bar
BLUE = (35, 130, 191)        # the serial button's border colour
ACTION = (94, 154, 234)      # the action-button blue
GREEN = (46, 170, 82)
RED = (214, 63, 56)
SLATE = (53, 64, 82)         # the side-menu ground
AMBER = (240, 160, 48)
TRACK = (226, 231, 238)      # the progress bar's empty track
TRACK_EDGE = (204, 212, 224)


def write_png(path, w, h, pixels):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b, a = pixels[y * w + x]
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def lzw(indices, min_size):
    """GIF's variable-width LZW, codes packed least significant bit first."""
    clear = 1 << min_size
    out = bytearray()
    acc = nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xff)
            acc >>= 8
            nbits -= 8

    def fresh():
        return {bytes((i,)): i for i in range(clear)}, clear + 2, min_size + 1

    table, nxt, width = fresh()
    emit(clear, width)
    prefix = bytes(indices[:1])
    for k in indices[1:]:
        grown = prefix + bytes((k,))
        if grown in table:
            prefix = grown
            continue
        emit(table[prefix], width)
        table[grown] = nxt
        nxt += 1
        # The reader adds each entry one code later, so widen once the newest
        # entry no longer fits; start afresh before the 12-bit table is full.
        if nxt - 1 == 1 << width:
            width += 1
        if nxt == 4095:
            emit(clear, width)
            table, nxt, width = fresh()
        prefix = bytes((k,))
    emit(table[prefix], width)
    emit(clear + 1, width)
    if nbits:
        out.append(acc & 0xff)
    return bytes(out)


def write_gif(path, w, h, palette, frames, delay_cs):
    """Looping animation; palette index 0 is transparent, each frame a list of indices."""
    bits = max(1, (len(palette) - 1).bit_length())
    colours = b''.join(bytes(c) for c in palette) + bytes(3 * ((1 << bits) - len(palette)))
    gif = b'GIF89a' + struct.pack('<HHBBB', w, h, 0x80 | (bits - 1) << 4 | (bits - 1), 0, 0) + colours
    gif += b'\x21\xff\x0bNETSCAPE2.0\x03\x01' + struct.pack('<H', 0) + b'\x00'
    min_size = max(2, bits)
    for frame in frames:
        # Disposal 2 clears each frame before the next, as the ground is transparent.
        gif += b'\x21\xf9\x04' + struct.pack('<BHBB', 2 << 2 | 1, delay_cs, 0, 0)
        gif += b'\x2c' + struct.pack('<HHHHB', 0, 0, w, h, 0)
        data = lzw(frame, min_size)
        gif += bytes((min_size,))
        for i in range(0, len(data), 255):
            gif += bytes((len(data[i:i + 255]),)) + data[i:i + 255]
        gif += b'\x00'
    gif += b'\x3b'
    with open(path, 'wb') as f:
        f.write(gif)


# --- signed distance functions (negative inside), in pixels

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - radius
    return d


def arc(cx, cy, r, start_deg, end_deg, width):
    """Arc from start to end angle, counter-clockwise, 0 degrees pointing right, y up."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    span = (a1 - a0) % (2 * math.pi)
    ends = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        a = math.atan2(-(y - cy), x - cx)
        if (a - a0) % (2 * math.pi) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return d


def polygon(points):
    """Convex polygon, points in clockwise screen order."""
    edges = []
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        length = math.hypot(bx - ax, by - ay)
        edges.append((ax, ay, (by - ay) / length, -(bx - ax) / length))

    def d(x, y):
        return max((x - ax) * nx + (y - ay) * ny for ax, ay, nx, ny in edges)
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def render(name, w, h, layers):
    """layers: list of (shape, colour), painted in order."""
    pixels = []
    for py in range(h):
        for px in range(w):
            x, y = px + 0.5, py + 0.5
            r = g = b = 0.0
            a = 0.0
            for shape, colour in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(x, y)))
                if cover <= 0.0:
                    continue
                out_a = cover + a * (1 - cover)
                r = (colour[0] * cover + r * a * (1 - cover)) / out_a
                g = (colour[1] * cover + g * a * (1 - cover)) / out_a
                b = (colour[2] * cover + b * a * (1 - cover)) / out_a
                a = out_a
            pixels.append((round(r), round(g), round(b), round(a * 255)))
    write_png(os.path.join(HERE, name), w, h, pixels)


def arrow_head(tip_x, tip_y, dir_deg, size):
    a = math.radians(dir_deg)
    ux, uy = math.cos(a), -math.sin(a)
    px, py = -uy, ux
    base_x, base_y = tip_x - ux * size, tip_y - uy * size
    pts = [(tip_x, tip_y), (base_x + px * size * 0.6, base_y + py * size * 0.6),
           (base_x - px * size * 0.6, base_y - py * size * 0.6)]
    # order clockwise on screen
    cross = (pts[1][0] - pts[0][0]) * (pts[2][1] - pts[0][1]) - (pts[1][1] - pts[0][1]) * (pts[2][0] - pts[0][0])
    if cross < 0:
        pts = [pts[0], pts[2], pts[1]]
    return polygon(pts)


def gear(cx, cy, r_out, r_in, teeth, hole):
    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        radius = r_in if math.cos(teeth * a) < 0.2 else r_out
        return math.hypot(x - cx, y - cy) - radius
    return subtract(d, circle(cx, cy, hole))


def question(cx, cy, size, width):
    """A question mark centred on (cx, cy), about size pixels high."""
    r = size * 0.22
    top = cy - size * 0.22
    return union(arc(cx, top, r, -60, 180, width),
                 segment(cx + r * math.cos(math.radians(-60)), top + r * math.sin(math.radians(60)),
                         cx, cy + size * 0.12, width),
                 circle(cx, cy + size * 0.34, width * 0.65))


def spinner(path, size, dots, colour, ground):
    """A ring of dots whose brightest dot steps round; GIF has no partial
    transparency, so edges blend into a light ground the overlay shows."""
    levels = 15
    palette = [ground] + [tuple(round(g + (c - g) * i / levels) for g, c in zip(ground, colour))
                          for i in range(1, levels + 1)]
    c = size / 2
    radius, dot = size * 0.34, size * 0.075
    frames = []
    for step in range(dots):
        shapes = []
        for i in range(dots):
            a = 2 * math.pi * i / dots
            strength = 0.25 + 0.75 * (((i - step) % dots) / (dots - 1))
            shapes.append((circle(c + radius * math.sin(a), c - radius * math.cos(a), dot), strength))
        frame = []
        for py in range(size):
            for px in range(size):
                amount = max(s * max(0.0, min(1.0, 0.5 - shape(px + 0.5, py + 0.5))) for shape, s in shapes)
                frame.append(0 if amount < 0.5 / levels else max(1, round(amount * levels)))
        frames.append(frame)
    write_gif(os.path.join(HERE, path), size, size, palette, frames, 8)


def globe():
    return union(ring(32.5, 38.5, 13, 2.2), segment(19.5, 38.5, 45.5, 38.5, 2.0),
                 segment(32.5, 25.5, 32.5, 51.5, 2.0),
                 arc(32.5 + 14, 38.5, 19.5, 138, 222, 2.0),
                 arc(32.5 - 14, 38.5, 19.5, -42, 42, 2.0))


def globe_chinese():
    """The globe with a small zhong, the first sign of the language's name, at its lower right."""
    sign = union(subtract(box(50, 52, 6, 4.2, 1), box(50, 52, 4.4, 2.6, 0.3)), segment(50, 44.5, 50, 59.5, 1.8))
    return union(subtract(globe(), box(50, 52, 8.5, 9.5, 2)), sign)


def main():
    os.makedirs(HERE, exist_ok=True)
    # Title bar: close, language, minimise, log in again.
    # Each has a pressed look in white: the pressed button's ground is the
    # released pictures' grey.
    cross = union(segment(10, 32, 23, 45, 2.4), segment(23, 32, 10, 45, 2.4))
    render('19.png', 33, 77, [(cross, GREY)])
    render('20.png', 33, 77, [(cross, WHITE)])
    render('23.png', 65, 77, [(globe(), GREY)])
    render('26.png', 65, 77, [(globe(), WHITE)])
    render('24.png', 65, 77, [(globe_chinese(), GREY)])
    render('25.png', 65, 77, [(globe_chinese(), WHITE)])
    dash = segment(24, 33, 41, 33, 2.6)
    render('21.png', 65, 65, [(dash, GREY)])
    render('22.png', 65, 65, [(dash, WHITE)])
    again = union(arc(16, 16, 10, 110, 400, 2.6), arrow_head(12.6, 6.6, 160, 6))
    render('relogin.png', 32, 32, [(again, GREY)])
    render('relogin2.png', 32, 32, [(again, WHITE)])

    # Dialogs: the close button on the blue title band, the message's attention sign.
    render('close.png', 16, 16, [(union(segment(3.5, 3.5, 12.5, 12.5, 1.8), segment(12.5, 3.5, 3.5, 12.5, 1.8)), WHITE)])
    render('attention.png', 50, 50, [(circle(25, 25, 23), AMBER),
                                     (union(segment(25, 12.5, 25, 29.5, 5), circle(25, 37.5, 3.2)), WHITE)])

    # Progress bar: the empty and the filled track, 354 x 34; the bar cuts the
    # filled one at the value, so its rounded end shows only when full.
    render('1.png', 354, 34, [(box(177, 17, 176.5, 16.5, 16.5), TRACK_EDGE), (box(177, 17, 175.5, 15.5, 15.5), TRACK)])
    render('2.png', 354, 34, [(box(177, 17, 176.5, 16.5, 16.5), ACTION)])

    # The busy overlay's animation.
    spinner('waiting.gif', 32, 12, ACTION, (240, 240, 240))

    # Side menu: white pictures on the slate ground, 40 x 40.
    render('16.png', 40, 40, [(union(segment(4, 22, 12, 22, 3), segment(12, 22, 17, 10, 3), segment(17, 10, 23, 31, 3),
                                     segment(23, 31, 28, 20, 3), segment(28, 20, 36, 20, 3)), WHITE)])
    render('general2.png', 40, 40, [(gear(20, 20, 15, 11.5, 8, 5), WHITE)])
    render('lorawan1.png', 40, 40, [(union(circle(20, 24, 3.2), segment(20, 24, 20, 36, 3),
                                           arc(20, 24, 9, 45, 135, 2.6), arc(20, 24, 15, 45, 135, 2.6),
                                           arc(20, 24, 9, 225, 315, 2.6)), WHITE)])
    render('lorawansettings.png', 40, 40, [(union(segment(7, 11, 33, 11, 2.6), segment(7, 20, 33, 20, 2.6),
                                                  segment(7, 29, 33, 29, 2.6), circle(14, 11, 4), circle(26, 20, 4),
                                                  circle(17, 29, 4)), WHITE)])
    render('channel2.png', 40, 40, [(union(*[box(9, y, 3, 3, 1) for y in (10, 20, 30)],
                                           *[segment(16, y, 34, y, 3) for y in (10, 20, 30)]), WHITE)])
    render('command2.png', 40, 40, [(union(subtract(box(20, 20, 16, 13, 3), box(20, 20, 13.5, 10.5, 1.5)),
                                           segment(11, 14, 17, 20, 2.6), segment(17, 20, 11, 26, 2.6),
                                           segment(20, 27, 29, 27, 2.6)), WHITE)])
    render('application2.png', 40, 40, [(union(subtract(box(20, 20, 16, 11, 2), box(20, 20, 13.5, 8.5, 0.5)),
                                               segment(6, 11, 20, 22, 2.5), segment(20, 22, 34, 11, 2.5)), WHITE)])
    render('18.png', 40, 40, [(union(ring(20, 20, 15, 2.6), segment(20, 28, 20, 13, 3),
                                     arrow_head(20, 9.5, 90, 8)), WHITE)])

    # Logo: a quill-like Q, the maker's letter. The button is 80 pixels high and
    # shows the middle band of the 150 x 150 picture, so the mark stays in it.
    render('QuillmarkLogo.png', 150, 150, [(union(ring(72, 73, 24, 7), segment(84, 85, 102, 103, 7)), WHITE),
                                           (circle(72, 73, 9), ACTION)])

    # Serial page: the connector on the big button and the picture of the reconnect panel.
    render('SerialSetting.png', 64, 64, [(union(subtract(box(32, 26, 20, 11, 4), box(32, 26, 16.5, 7.5, 2)),
                                                *[circle(x, 26, 2.4) for x in (22, 32, 42)],
                                                segment(32, 37, 32, 50, 4), segment(22, 50, 42, 50, 4)), BLUE)])
    # The reconnect panel's button is 231 x 71 and shows the middle of this
    # 512 x 256 picture, so the drawing keeps to that band.
    cable = union(segment(214, 128, 246, 128, 5), arc(262, 128, 16, 180, 360, 5), segment(278, 128, 300, 128, 5))
    render('27.png', 512, 256, [(box(184, 128, 32, 26, 6), BLUE), (box(184, 128, 26, 20, 3), WHITE),
                                (union(*[circle(x, 128, 4.5) for x in (171, 184, 197)]), BLUE),
                                (cable, ACTION), (box(326, 128, 26, 24, 6), BLUE),
                                (box(326, 128, 20, 18, 3), WHITE),
                                (union(segment(316, 128, 323, 135, 4), segment(323, 135, 337, 120, 4)), GREEN)])

    # Tool-button pictures picked by the style sheet.
    render('tip.png', 16, 16, [(circle(8, 8, 7.5), ACTION), (question(8, 8, 11, 1.7), WHITE)])
    render('success.png', 20, 20, [(circle(10, 10, 9.5), GREEN),
                                   (union(segment(5.5, 10.5, 8.8, 13.8, 2.2), segment(8.8, 13.8, 14.8, 6.8, 2.2)), WHITE)])
    render('failed.png', 20, 20, [(circle(10, 10, 9.5), RED),
                                  (union(segment(6.5, 6.5, 13.5, 13.5, 2.2), segment(13.5, 6.5, 6.5, 13.5, 2.2)), WHITE)])
    render('11.png', 20, 20, [(circle(10, 10, 9.5), ACTION),
                              (union(segment(5.5, 10, 14.5, 10, 2.2), segment(10, 5.5, 10, 14.5, 2.2)), WHITE)])
    # The command table's Edit and Delete columns: a pencil and a bin, 23 by 30.
    render('edit.png', 23, 30, [(union(polygon([(5, 21), (16, 8), (19, 11), (8, 24)]),
                                       polygon([(4, 25), (5, 21), (8, 24)])), ACTION)])
    render('delete.png', 23, 30, [(union(box(11.5, 19, 6, 7, 1), box(11.5, 10, 8, 1.2),
                                         box(11.5, 8, 2.5, 1.2)), RED),
                                  (union(segment(9, 15, 9, 23, 1.4), segment(14, 15, 14, 23, 1.4)), WHITE)])
    render('12.png', 20, 20, [(circle(10, 10, 9.5), RED), (segment(5.5, 10, 14.5, 10, 2.2), WHITE)])


if __name__ == '__main__':
    main()
