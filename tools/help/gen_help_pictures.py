#!/usr/bin/python3
"""Draws the help pictures into data/Help and the screen cross-section overviews into data/Pictures.
Everything is drawn here from our own data and formulas (Debian python3-pil, DejaVu fonts).

Each picture name that the help reference tables in src/help use is mapped to a drawing: earthing
systems, laying methods, cable constructions, time-current curves, waveforms, characteristic curves,
tables and one-line diagrams; tekeningen_rekenblad.py draws those beside the calculation form's items.
Names not listed explicitly get the one-line diagram that their keywords suggest (a stand-in).
Run: /usr/bin/python3 tools/help/gen_help_pictures.py
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
HELP = os.path.join(ROOT, 'data', 'Help')
PICTURES = os.path.join(ROOT, 'data', 'Pictures')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'data'))

FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
FONT_B = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
W, H = 640, 480

INK = (20, 40, 60)
GREEN = (71, 184, 3)
BLUE = (40, 110, 200)
BROWN = (140, 80, 30)
GREY = (130, 130, 130)
BLACK = (0, 0, 0)
GY = (200, 180, 0)
RED = (210, 40, 40)
COPPER = (205, 120, 50)
ALU = (190, 195, 200)
SOIL = (196, 160, 110)
PHASE = [BROWN, BLACK, GREY]


def font(size, bold=False):
    return ImageFont.truetype(FONT_B if bold else FONT, size)


def canvas(w=W, h=H):
    img = Image.new('RGB', (w, h), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=GREEN, width=3)
    return img, d


def text(d, xy, s, size=16, fill=INK, bold=False, anchor='la'):
    d.text(xy, s, font=font(size, bold), fill=fill, anchor=anchor)


def title(d, s, w=W):
    text(d, (w // 2, 14), s, 20, bold=True, anchor='ma')


def earth_symbol(d, x, y):
    d.line([x, y, x, y + 12], fill=INK, width=2)
    for i, half in enumerate((12, 8, 4)):
        d.line([x - half, y + 12 + 5 * i, x + half, y + 12 + 5 * i], fill=INK, width=2)


def arrow(d, x0, y0, x1, y1, fill=RED, width=3):
    d.line([x0, y0, x1, y1], fill=fill, width=width)
    a = math.atan2(y1 - y0, x1 - x0)
    for s in (-0.45, 0.45):
        d.line([x1, y1, x1 - 12 * math.cos(a + s), y1 - 12 * math.sin(a + s)], fill=fill, width=width)


# ---------------------------------------------------------------- earthing systems
def earthing(kind):
    img, d = canvas()
    title(d, {'TNS': 'TN-S', 'TNC': 'TN-C', 'TNCS': 'TN-C-S', 'TT': 'TT', 'IT': 'IT'}[kind])
    # Source: transformer secondary as a star.
    sx, sy = 90, 150
    for i, c in enumerate(PHASE):
        d.line([sx, sy, sx + 40, sy - 50 + 45 * i], fill=c, width=3)
    d.ellipse([sx - 6, sy - 6, sx + 6, sy + 6], fill=INK)
    ys = [70, 110, 150]
    for i, (c, y) in enumerate(zip(PHASE, ys)):
        d.line([sx + 40, sy - 50 + 45 * i, 130, y], fill=c, width=3)
        d.line([130, y, 560, y], fill=c, width=3)
        text(d, (135, y - 20), 'L%d' % (i + 1), 14)
    if kind == 'IT':
        d.line([sx, sy, sx, 300], fill=GREY, width=2)
        d.rectangle([sx - 8, 250, sx + 8, 285], outline=INK, width=2)
        text(d, (sx + 14, 258), 'Z', 14)
        earth_symbol(d, sx, 300)
    else:
        d.line([sx, sy, sx, 300], fill=INK, width=3)
        earth_symbol(d, sx, 300)
    split = {'TNS': 130, 'TNC': 900, 'TNCS': 330}.get(kind)
    if kind in ('TNS', 'TNC', 'TNCS'):
        d.line([sx, 190, 130, 190], fill=GY if kind != 'TNC' else GY, width=3)
        if kind == 'TNS':
            d.line([sx, 190, 560, 190], fill=BLUE, width=3)
            d.line([sx, 230, 560, 230], fill=GY, width=5)
            d.line([sx, 230, sx, 230], fill=GY)
            text(d, (135, 170), 'N', 14)
            text(d, (135, 210), 'PE', 14)
        else:
            end = min(split, 560)
            d.line([sx, 190, end, 190], fill=GY, width=5)
            d.line([sx, 192, end, 192], fill=BLUE, width=2)
            text(d, (135, 166), 'PEN', 14)
            if kind == 'TNCS':
                d.line([end, 190, 560, 190], fill=BLUE, width=3)
                d.line([end, 190, end, 230], fill=GY, width=5)
                d.line([end, 230, 560, 230], fill=GY, width=5)
                d.ellipse([end - 6, 184, end + 6, 196], fill=INK)
                text(d, (end + 10, 166), 'N', 14)
                text(d, (end + 10, 206), 'PE', 14)
    else:
        d.line([sx, 190, 560, 190], fill=BLUE, width=3)
        text(d, (135, 170), 'N', 14)
    # Load with its exposed conductive part.
    d.rectangle([440, 260, 560, 360], outline=INK, width=3)
    text(d, (500, 300), 'M', 26, bold=True, anchor='mm')
    for i, y in enumerate(ys):
        d.line([455 + 25 * i, y, 455 + 25 * i, 260], fill=PHASE[i], width=2)
    pe_y = 190 if kind == 'TNC' else 230
    if kind in ('TT', 'IT'):
        d.line([560, 330, 600, 330], fill=GY, width=5)
        d.line([600, 330, 600, 390], fill=GY, width=5)
        earth_symbol(d, 600, 390)
        text(d, (540, 395), 'RA', 14)
    else:
        d.line([580, pe_y, 580, 330], fill=GY, width=5)
        d.line([560, 330, 580, 330], fill=GY, width=5)
        d.line([560, pe_y, 580, pe_y], fill=GY, width=5)
    return img


# ---------------------------------------------------------------- laying methods
LAYING = ['A1', 'A2', 'B1', 'B2', 'C', 'D1', 'D2', 'E', 'F', 'G']
LAYING_CAPTION = {
    'nl': 'Legwijzen volgens IEC 60364-5-52', 'en': 'Installation methods to IEC 60364-5-52',
    'de': 'Verlegearten nach IEC 60364-5-52', None: 'IEC 60364-5-52'}


def cable_dot(d, x, y, r=9, multi=True):
    d.ellipse([x - r, y - r, x + r, y + r], fill=(60, 60, 60))
    if multi:
        for i in range(3):
            a = math.radians(90 + 120 * i)
            d.ellipse([x + 4 * math.cos(a) - 2.5, y + 4 * math.sin(a) - 2.5, x + 4 * math.cos(a) + 2.5,
                       y + 4 * math.sin(a) + 2.5], fill=COPPER)


def laying_cell(d, code, x, y, w, h):
    d.rectangle([x, y, x + w, y + h], outline=GREY, width=1)
    text(d, (x + 6, y + 4), code, 18, bold=True)
    cx, cy = x + w // 2, y + h // 2 + 10
    if code in ('A1', 'A2'):
        d.rectangle([cx - 50, cy - 35, cx + 50, cy + 35], fill=(255, 240, 180))
        d.ellipse([cx - 18, cy - 18, cx + 18, cy + 18], outline=INK, width=2)
        if code == 'A1':
            for dx in (-6, 6):
                cable_dot(d, cx + dx, cy, 5, False)
        else:
            cable_dot(d, cx, cy, 11)
    elif code in ('B1', 'B2'):
        d.rectangle([cx - 55, cy - 40, cx - 45, cy + 40], fill=GREY)
        d.ellipse([cx - 45, cy - 18, cx - 9, cy + 18], outline=INK, width=2)
        if code == 'B1':
            for dy in (-6, 6):
                cable_dot(d, cx - 27, cy + dy, 5, False)
        else:
            cable_dot(d, cx - 27, cy, 11)
    elif code == 'C':
        d.rectangle([cx - 55, cy - 40, cx - 45, cy + 40], fill=GREY)
        cable_dot(d, cx - 34, cy, 11)
    elif code in ('D1', 'D2'):
        d.rectangle([x + 2, cy - 30, x + w - 2, cy + 40], fill=SOIL)
        if code == 'D1':
            d.ellipse([cx - 18, cy - 8, cx + 18, cy + 28], outline=INK, width=2)
        cable_dot(d, cx, cy + 10, 11)
        d.line([cx + 30, cy - 30, cx + 30, cy + 10], fill=INK, width=1)
        text(d, (cx + 34, cy - 16), '0.7 m', 12)
    elif code == 'E':
        d.line([cx - 50, cy + 14, cx + 50, cy + 14], fill=INK, width=3)
        for dx in (-50, -25, 0, 25, 50):
            d.line([cx + dx, cy + 10, cx + dx, cy + 18], fill=BLACK, width=1)
        cable_dot(d, cx, cy, 11)
    elif code == 'F':
        d.line([cx - 50, cy + 14, cx + 50, cy + 14], fill=INK, width=3)
        for i, dx in enumerate((-10, 10, 0)):
            cable_dot(d, cx + dx, cy + (-7 if i == 2 else 3), 7, False)
    else:
        for dx in (-30, 0, 30):
            cable_dot(d, cx + dx, cy, 7, False)
        d.line([cx - 30, cy + 20, cx + 30, cy + 20], fill=GREY, width=1)
        text(d, (cx, cy + 24), '≥ De', 12, anchor='ma')


def laying(lang):
    img, d = canvas(760, 420)
    title(d, LAYING_CAPTION[lang], 760)
    for i, code in enumerate(LAYING):
        laying_cell(d, code, 15 + (i % 5) * 146, 50 + (i // 5) * 180, 140, 170)
    return img


# ---------------------------------------------------------------- cable constructions
LAYERS = {
    'nl': ['geleider', 'isolatie', 'scherm', 'binnenmantel', 'wapening', 'buitenmantel'],
    'en': ['conductor', 'insulation', 'screen', 'inner sheath', 'armour', 'outer sheath'],
    'de': ['Leiter', 'Isolierung', 'Schirm', 'Innenmantel', 'Bewehrung', 'Außenmantel'],
}


def cable_section(cores=3, screen=True, armour=False, labels=None, extra_insulation=False, conductor=COPPER,
                  title_text=None):
    img, d = canvas()
    if title_text:
        title(d, title_text)
    cx, cy, R = 230, 260, 170
    d.ellipse([cx - R, cy - R, cx + R, cy + R], fill=(35, 35, 35))
    r = R - 14
    if armour:
        for i in range(44):
            a = 2 * math.pi * i / 44
            x, y = cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a)
            d.ellipse([x - 6, y - 6, x + 6, y + 6], fill=(120, 120, 125))
        r -= 14
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(70, 70, 70))
        r -= 6
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(210, 210, 210))
    if screen:
        d.ellipse([cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2], outline=COPPER, width=5)
    if extra_insulation:
        d.ellipse([cx - r + 9, cy - r + 9, cx + r - 9, cy + r - 9], outline=(230, 200, 60), width=6)
    positions = [(0, 0)] if cores == 1 else [(math.cos(2 * math.pi * i / cores - math.pi / 2),
                                              math.sin(2 * math.pi * i / cores - math.pi / 2)) for i in range(cores)]
    cr = (r - 16) if cores == 1 else (r - 10) / (1 + 1 / math.sin(math.pi / max(cores, 2)))
    dist = 0 if cores == 1 else r - 10 - cr
    colours = [BROWN, BLACK, GREY, BLUE, GY]
    for i, (px, py) in enumerate(positions):
        x, y = cx + dist * px, cy + dist * py
        d.ellipse([x - cr, y - cr, x + cr, y + cr], fill=colours[i % len(colours)])
        d.ellipse([x - cr * 0.72, y - cr * 0.72, x + cr * 0.72, y + cr * 0.72], fill=conductor)
    if labels:
        # Each label points at its own layer: core, core insulation, screen, inner sheath, armour, sheath.
        first = positions[0]
        core = (cx + dist * first[0], cy + dist * first[1])
        targets = [core, (core[0] + cr * 0.85, core[1]), None, None, None, None]
        radii = [None, None, r + 2 if screen else r - 2, r - 2 if not armour else r + 3, r + 14 if armour else r + 6, R - 4]
        for i, lab in enumerate(labels):
            y = 110 + 45 * i
            text(d, (440, y), lab, 18)
            if targets[i] is None:
                a = math.radians(-20 + 12 * i)
                targets[i] = (cx + radii[i] * math.cos(a), cy + radii[i] * math.sin(a))
            d.line([435, y + 10, targets[i][0], targets[i][1]], fill=(250, 250, 250), width=3)
            d.line([435, y + 10, targets[i][0], targets[i][1]], fill=INK, width=1)
    return img


# ---------------------------------------------------------------- charts
class Chart:
    def __init__(self, title_text='', xlab='', ylab='', logx=False, logy=False, xr=(0, 1), yr=(0, 1), w=W, h=H):
        self.img, self.d = canvas(w, h)
        if title_text:
            title(self.d, title_text, w)
        self.x0, self.y0, self.x1, self.y1 = 70, 50, w - 30, h - 60
        self.logx, self.logy, self.xr, self.yr = logx, logy, xr, yr
        d = self.d
        d.rectangle([self.x0, self.y0, self.x1, self.y1], outline=INK, width=2)
        self.grid()
        text(d, ((self.x0 + self.x1) // 2, h - 22), xlab, 15, anchor='ma')
        text(d, (12, (self.y0 + self.y1) // 2), ylab, 15, anchor='lm')

    def grid(self):
        d = self.d
        if self.logx:
            e = math.floor(math.log10(self.xr[0]))
            while 10 ** e <= self.xr[1]:
                for m in range(1, 10):
                    v = m * 10 ** e
                    if self.xr[0] <= v <= self.xr[1]:
                        x = self.px(v)
                        d.line([x, self.y0, x, self.y1], fill=(225, 225, 225) if m > 1 else (170, 170, 170))
                        if m == 1:
                            text(d, (x, self.y1 + 6), fmt_num(v), 12, anchor='ma')
                e += 1
        if self.logy:
            e = math.floor(math.log10(self.yr[0]))
            while 10 ** e <= self.yr[1]:
                for m in range(1, 10):
                    v = m * 10 ** e
                    if self.yr[0] <= v <= self.yr[1]:
                        y = self.py(v)
                        d.line([self.x0, y, self.x1, y], fill=(225, 225, 225) if m > 1 else (170, 170, 170))
                        if m == 1:
                            text(d, (self.x0 - 6, y), fmt_num(v), 12, anchor='rm')
                e += 1

    def px(self, v):
        a, b = self.xr
        f = (math.log10(v) - math.log10(a)) / (math.log10(b) - math.log10(a)) if self.logx else (v - a) / (b - a)
        return self.x0 + f * (self.x1 - self.x0)

    def py(self, v):
        a, b = self.yr
        f = (math.log10(v) - math.log10(a)) / (math.log10(b) - math.log10(a)) if self.logy else (v - a) / (b - a)
        return self.y1 - f * (self.y1 - self.y0)

    def curve(self, xs, f, fill=BLUE, width=3):
        pts = []
        for x in xs:
            y = f(x)
            if y is None or (self.logy and y <= 0):
                continue
            y = min(max(y, self.yr[0]), self.yr[1])
            pts.append((self.px(x), self.py(y)))
        if len(pts) > 1:
            self.d.line(pts, fill=fill, width=width)

    def band(self, xs, f_low, f_high, fill=(190, 215, 245)):
        top = [(self.px(x), self.py(min(max(f_high(x), self.yr[0]), self.yr[1]))) for x in xs]
        bottom = [(self.px(x), self.py(min(max(f_low(x), self.yr[0]), self.yr[1]))) for x in reversed(xs)]
        self.d.polygon(top + bottom, fill=fill)

    def vline(self, x, fill=RED, label=''):
        X = self.px(x)
        self.d.line([X, self.y0, X, self.y1], fill=fill, width=2)
        if label:
            text(self.d, (X + 4, self.y0 + 4), label, 13, fill=fill)

    def label(self, x, y, s, fill=INK):
        text(self.d, (self.px(x), self.py(y)), s, 13, fill=fill)


def fmt_num(v):
    if v >= 1000:
        return '%gk' % (v / 1000)
    return '%g' % v


def logspace(a, b, n=200):
    return [a * (b / a) ** (i / (n - 1)) for i in range(n)]


def linspace(a, b, n=200):
    return [a + (b - a) * i / (n - 1) for i in range(n)]


def fuse_t(i):
    """A gG-like melting curve in multiples of In, bounded to the chart."""
    return None if i <= 1.2 else min(1e4, 80.0 / ((i - 1.1) ** 2.6))


def breaker_t(i, mag=7.5):
    if i <= 1.13:
        return None
    thermal = 3600.0 / ((i - 1.0) ** 2) * 0.28
    return 0.01 if i >= mag else thermal


def time_current(kind):
    c = Chart('', 'I / In', 't (s)', True, True, (1, 100), (0.001, 10000))
    xs = logspace(1.05, 100)
    if kind in ('fuse', 'limiting'):
        c.band(xs, lambda x: 0.6 * (fuse_t(x) or 1e4), lambda x: 1.6 * (fuse_t(x) or 1e4))
        c.curve(xs, fuse_t)
    elif kind in ('breaker', 'thermal'):
        c.band(xs, lambda x: 0.7 * (breaker_t(x, 5) or 1e4), lambda x: 1.4 * (breaker_t(x, 10) or 1e4))
        c.curve(xs, lambda x: breaker_t(x, 7.5))
        c.vline(5, GREY, '5')
        c.vline(10, GREY, '10')
    elif kind == 'trip':
        for cls, fill in ((10, BLUE), (20, GREEN), (30, BROWN)):
            c.curve(xs, lambda x, cls=cls: None if x <= 1.15 else cls * (7.2 ** 2 - 1) / (x ** 2 - 1), fill)
            c.label(7.2, cls * 1.3, 'class %d' % cls, fill)
        c.vline(7.2, GREY, '7.2')
    elif kind == 'lsi':
        def lsi(x):
            if x <= 1.05:
                return None
            if x < 5:
                return 10 * 36 / (x * x)
            if x < 12:
                return 0.2
            return 0.02
        c.curve(xs, lsi, BLUE)
        c.label(2, 30, 'L')
        c.label(6.5, 0.3, 'S')
        c.label(20, 0.03, 'I')
    elif kind == 'inverse':
        for k, fill in ((0.1, BLUE), (0.3, GREEN), (1.0, BROWN)):
            c.curve(xs, lambda x, k=k: None if x <= 1.02 else k * 0.14 / (x ** 0.02 - 1), fill)
            c.label(30, k * 0.14 / (30 ** 0.02 - 1) * 1.4, 'TMS %g' % k, fill)
    elif kind == 'cable':
        c.band(xs, lambda x: 0.6 * (fuse_t(x) or 1e4), lambda x: 1.6 * (fuse_t(x) or 1e4))
        c.curve(xs, lambda x: (115 * 10 / (x * 16)) ** 2 * 20, RED)
        c.label(3, 500, 'k²S²', RED)
    return c.img


def waveform(kind):
    c = Chart('', 't (ms)', 'i', False, False, (0, 100), (-1.2, 2.9))
    ts = linspace(0, 100, 600)
    tau = {'rx0': 1e9, 'rx': 45.0, 'motor': 25.0}.get(kind, 45.0)
    d = c.d
    d.line([c.x0, c.py(0), c.x1, c.py(0)], fill=GREY, width=1)
    if kind in ('rx', 'rx0'):
        c.curve(ts, lambda t: math.exp(-t / tau) if tau < 1e8 else 1.0, GREY, 2)
        c.curve(ts, lambda t: (math.exp(-t / tau) if tau < 1e8 else 1.0) - math.cos(2 * math.pi * t / 20), BLUE)
        c.label(12, 2.5, 'ip')
    elif kind == 'motor':
        c.curve(ts, lambda t: 2.4 * math.exp(-t / 60) * math.sin(2 * math.pi * t / 20) + 0.3 * math.sin(
            2 * math.pi * t / 20), BLUE)
    elif kind == 'rc':
        c.curve(ts, lambda t: 2.5 * (1 - math.exp(-t / 20)), BLUE)
        c.curve(ts, lambda t: 2.5 * math.exp(-t / 20), BROWN)
    else:
        c.curve(ts, lambda t: math.sin(2 * math.pi * t / 20) + 0.3 * math.sin(6 * math.pi * t / 20)
                + 0.15 * math.sin(10 * math.pi * t / 20), BLUE)
        c.curve(ts, lambda t: math.sin(2 * math.pi * t / 20), GREY, 1)
    return c.img


def spectrum(values):
    img, d = canvas()
    x0, y1 = 70, 420
    text(d, (20, 60), '%', 16)
    for i, v in enumerate(values):
        x = x0 + i * 36
        d.rectangle([x, y1 - v * 3.2, x + 24, y1], fill=BLUE if i else GREY)
        text(d, (x + 12, y1 + 6), str(2 * i + 1) if i else '1', 13, anchor='ma')
    d.line([x0 - 10, y1, W - 20, y1], fill=INK, width=2)
    return img


def xy_chart(xlab, ylab, xr, yr, funcs, logx=False, logy=False):
    c = Chart('', xlab, ylab, logx, logy, xr, yr)
    xs = logspace(*xr) if logx else linspace(*xr)
    colours = [BLUE, GREEN, BROWN, RED, GREY]
    for i, (f, lab) in enumerate(funcs):
        c.curve(xs, f, colours[i % len(colours)])
        if lab:
            x = xs[int(len(xs) * (0.55 + 0.1 * i)) % len(xs)]
            y = f(x)
            if y is not None:
                c.label(x, y, lab, colours[i % len(colours)])
    # Axes ticks for linear charts.
    for k in range(6):
        v = xr[0] + (xr[1] - xr[0]) * k / 5
        if not logx:
            text(c.d, (c.px(v), c.y1 + 6), '%g' % round(v, 2), 12, anchor='ma')
        w = yr[0] + (yr[1] - yr[0]) * k / 5
        if not logy:
            text(c.d, (c.x0 - 6, c.py(w)), '%g' % round(w, 2), 12, anchor='rm')
    return c.img


def table(rows, widths, heading=None):
    h = 60 + 30 * len(rows) + (40 if heading else 0)
    w = sum(widths) + 40
    if heading:
        w = max(w, int(font(20, True).getlength(heading)) + 40)
    img, d = canvas(w, h)
    y = 20
    if heading:
        title(d, heading, w)
        y = 55
    for r, row in enumerate(rows):
        x = 20
        if r == 0:
            d.rectangle([20, y, w - 20, y + 30], fill=(225, 240, 215))
        for cell, cw in zip(row, widths):
            d.rectangle([x, y, x + cw, y + 30], outline=GREY)
            text(d, (x + 6, y + 6), str(cell), 15, bold=(r == 0))
            x += cw
        y += 30
    return img


# ---------------------------------------------------------------- one-line diagrams
SYMBOLS = ('trafo', 'gen', 'motor', 'fuse', 'breaker', 'rcd', 'pv', 'battery', 'load', 'earth', 'surge',
           'lightning', 'converter', 'cable', 'busbar', 'ups', 'building')


def symbol(d, kind, x, y):
    if kind == 'trafo':
        d.ellipse([x - 22, y - 38, x + 22, y + 6], outline=INK, width=3)
        d.ellipse([x - 22, y - 6, x + 22, y + 38], outline=INK, width=3)
    elif kind in ('gen', 'motor'):
        d.ellipse([x - 28, y - 28, x + 28, y + 28], outline=INK, width=3)
        text(d, (x, y), 'G' if kind == 'gen' else 'M', 26, bold=True, anchor='mm')
    elif kind == 'fuse':
        d.rectangle([x - 10, y - 26, x + 10, y + 26], outline=INK, width=3)
        d.line([x, y - 26, x, y + 26], fill=INK, width=2)
    elif kind == 'breaker':
        d.line([x, y - 30, x, y - 10], fill=INK, width=3)
        d.line([x, y - 10, x + 18, y + 18], fill=INK, width=3)
        d.line([x - 6, y - 16, x + 6, y - 4], fill=INK, width=3)
        d.line([x - 6, y - 4, x + 6, y - 16], fill=INK, width=3)
        d.line([x, y + 18, x, y + 30], fill=INK, width=3)
    elif kind == 'rcd':
        symbol(d, 'breaker', x, y)
        d.ellipse([x - 30, y - 4, x - 10, y + 16], outline=RED, width=2)
    elif kind == 'pv':
        d.polygon([(x - 36, y + 24), (x - 20, y - 24), (x + 36, y - 24), (x + 20, y + 24)], fill=(40, 70, 140))
        for k in range(1, 4):
            d.line([x - 36 + 14 * k, y + 24, x - 20 + 14 * k, y - 24], fill=(200, 210, 230), width=1)
        d.line([x - 28, y, x + 28, y], fill=(200, 210, 230), width=1)
    elif kind == 'battery':
        for k in range(3):
            d.line([x - 20, y - 14 + 14 * k, x + 20, y - 14 + 14 * k], fill=INK, width=4 if k % 2 == 0 else 2)
    elif kind == 'load':
        d.rectangle([x - 26, y - 20, x + 26, y + 20], outline=INK, width=3)
    elif kind == 'earth':
        earth_symbol(d, x, y - 20)
    elif kind == 'surge':
        d.rectangle([x - 12, y - 26, x + 12, y + 26], outline=INK, width=3)
        d.line([x - 6, y - 10, x + 6, y - 2, x - 6, y + 2, x + 6, y + 10], fill=RED, width=2)
    elif kind == 'lightning':
        d.polygon([(x + 8, y - 40), (x - 14, y + 4), (x, y + 4), (x - 10, y + 40), (x + 16, y - 8), (x + 2, y - 8)],
                  fill=(250, 200, 0), outline=INK)
    elif kind == 'converter':
        d.rectangle([x - 28, y - 28, x + 28, y + 28], outline=INK, width=3)
        d.line([x - 28, y + 28, x + 28, y - 28], fill=INK, width=2)
        text(d, (x - 16, y - 20), '~', 18)
        text(d, (x + 8, y + 2), '=', 18)
    elif kind == 'ups':
        symbol(d, 'converter', x, y)
        symbol(d, 'battery', x, y + 55)
    elif kind == 'cable':
        d.line([x, y - 30, x, y + 30], fill=INK, width=8)
        d.line([x, y - 30, x, y + 30], fill=COPPER, width=3)
    elif kind == 'busbar':
        d.rectangle([x - 40, y - 6, x + 40, y + 6], fill=COPPER)
    elif kind == 'building':
        d.polygon([(x - 34, y - 6), (x, y - 36), (x + 34, y - 6)], outline=INK, fill=(230, 230, 230))
        d.rectangle([x - 28, y - 6, x + 28, y + 34], outline=INK, width=2)


KEYWORDS = [
    ('trafo', 'trafo'), ('transform', 'trafo'), ('generator', 'gen'), ('motor', 'motor'), ('stardelta', 'motor'),
    ('aanloop', 'motor'), ('vsd', 'converter'), ('pwm', 'converter'), ('rectifier', 'converter'),
    ('igbt', 'converter'), ('dc-dc', 'converter'), ('ups', 'ups'), ('fuse', 'fuse'), ('zekering', 'fuse'),
    ('automaat', 'breaker'), ('breaker', 'breaker'), ('aardlek', 'rcd'), ('afdd', 'rcd'), ('pv', 'pv'),
    ('mpp', 'pv'), ('optimizer', 'pv'), ('combinerbox', 'pv'), ('mc4', 'pv'), ('laadpaal', 'load'),
    ('oversp', 'surge'), ('bliksem', 'lightning'), ('kabel', 'cable'), ('rail', 'busbar'), ('verdeler', 'busbar'),
    ('aard', 'earth'), ('ground', 'earth'), ('bodem', 'earth'), ('vlamboog', 'breaker'), ('limiter', 'fuse'),
    ('svc', 'converter'), ('filter', 'converter'), ('hvdc', 'converter'), ('vsc', 'converter'), ('csc', 'converter'),
    ('rmu', 'breaker'), ('beng', 'building'), ('woonwijk', 'building'), ('gebouw', 'building'),
]


def one_line(name):
    low = name.lower()
    chain = ['trafo']
    for key, sym in KEYWORDS:
        if key in low and sym not in chain:
            chain.append(sym)
    if len(chain) == 1:
        chain += ['breaker', 'cable', 'load']
    if chain[-1] not in ('load', 'motor', 'pv', 'building', 'earth'):
        chain.append('load')
    if 'pv' in chain:
        chain = ['trafo', 'breaker', 'converter', 'fuse', 'pv']
    if not any(k in chain for k in ('breaker', 'fuse', 'rcd', 'surge')):
        chain.insert(1, 'breaker')
    if len(chain) < 4 and 'cable' not in chain:
        chain.insert(len(chain) - 1, 'cable')
    chain = chain[:5]
    img, d = canvas()
    # Vertical one-line diagram: supply at the top, load at the bottom, joined symbol to symbol.
    n = len(chain)
    step = (H - 120) / max(1, n - 1)
    ys = [60 + i * step for i in range(n)]
    half = {'trafo': 38, 'gen': 28, 'motor': 28, 'fuse': 26, 'breaker': 30, 'rcd': 30, 'pv': 24,
            'battery': 14, 'load': 20, 'earth': 20, 'surge': 26, 'lightning': 40, 'converter': 28, 'ups': 28,
            'cable': 30, 'busbar': 6, 'building': 36}
    x = W // 2
    for (a, ya), (b, yb) in zip(zip(chain, ys), zip(chain[1:], ys[1:])):
        d.line([x, ya + half[a], x, yb - half[b]], fill=INK, width=2)
    for kind, y in zip(chain, ys):
        symbol(d, kind, x, y)
    # A small mark that tells pictures of one family apart.
    h = sum(ord(c) for c in name) % 360
    d.rectangle([W - 40, H - 40, W - 16, H - 16], fill=hsv(h))
    return img


def hsv(h):
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(h / 360.0, 0.5, 0.85)
    return int(r * 255), int(g * 255), int(b * 255)


# ---------------------------------------------------------------- specific pictures
def skin(level):
    img, d = canvas()
    cx, cy, R = 320, 250, 170
    for r in range(R, 0, -4):
        f = math.exp(-(R - r) / (R / (3 if level == 1 else 1.5)))
        c = (int(255 - 50 * f), int(240 - 140 * f), int(200 - 170 * f))
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=c)
    text(d, (320, 440), '50 Hz' if level == 1 else '> 50 Hz', 18, anchor='ma')
    return img


def overview(pair, lang):
    import gen_steps
    from common import SYSTEMS
    sizes, names = SYSTEMS['mm2']
    tables = gen_steps.tables('mm2')
    key = 'screen_' + pair
    cols = [tables[key + ('_HD604' if pair == 'CuCu' else '')][1], tables[key + '_thinner'][1], tables[key + '_thinnest'][1]]
    head = {'nl': ['geleider mm²', 'scherm normaal', 'dunner', 'dunst'],
            'en': ['conductor mm²', 'screen standard', 'thinner', 'thinnest'],
            'de': ['Leiter mm²', 'Schirm normal', 'dünner', 'am dünnsten']}[lang]
    caption = {'nl': 'Netto doorsnede afscherming (mm²), geleider %s, scherm %s',
               'en': 'Net screen cross-section (mm²), conductor %s, screen %s',
               'de': 'Netto-Querschnitt Schirm (mm²), Leiter %s, Schirm %s'}[lang] % (pair[:2], pair[2:])
    rows = [head]
    for i, s in enumerate(sizes):
        if 16 <= s <= 630:
            rows.append(['%g' % s] + ['%g' % c[i] for c in cols])
    return table(rows, [170, 170, 120, 120], caption)


def explicit():
    p = {}
    p['TN-CS.png'] = lambda: earthing('TNCS')
    p['TT.png'] = lambda: earthing('TT')
    p['IT.png'] = lambda: earthing('IT')
    p['PEN-Splitsingop1punt.png'] = lambda: earthing('TNCS')
    p['Schema-aanraakveilig.png'] = lambda: earthing('TNS')
    p['NetaansluitingprobleemTT-TN.png'] = lambda: earthing('TNCS')
    p['NetaansluitingprobleemTT-TT.png'] = lambda: earthing('TT')
    p['Beschermende_versus_vereffening.png'] = lambda: earthing('TNS')
    for lang in ('nl', 'en', 'de'):
        p['Legwijzen-%s.png' % lang] = lambda lang=lang: laying(lang)
        p['Kabeldoorsnede-%s.png' % lang] = lambda lang=lang: cable_section(4, True, True, LAYERS[lang])
    for name in ('CbB_type_kabel.jpg', 'Conductorshapes.png', 'Conductor-classes1.png', 'Conductor-classes2.png'):
        p[name] = lambda: cable_section(4, False, False)
    p['CbB_een_aderig.jpg'] = lambda: cable_section(1, True, False)
    p['CbB_afscherming.jpg'] = lambda: cable_section(3, True, False)
    p['afschermingEMC.jpg'] = lambda: cable_section(3, True, False)
    p['afschermingkoperstaal.jpg'] = lambda: cable_section(3, True, True)
    p['afschermingstaalkoper.jpg'] = lambda: cable_section(3, True, True)
    p['Isolatie_extra.jpg'] = lambda: cable_section(1, True, False, extra_insulation=True)
    p['Isolatie_extra.png'] = lambda: cable_section(1, True, False, extra_insulation=True)
    p['Milliken.jpg'] = lambda: cable_section(1, False, False)
    p['Gedrittelterschutzleiter.jpg'] = lambda: cable_section(6, False, False)
    p['CbB_stroomvoerendeaders.png'] = lambda: cable_section(4, False, False)
    p['Htsc_cable.jpg'] = lambda: cable_section(3, True, True, conductor=(150, 150, 220))
    p['kortsluitvastekabel.png'] = lambda: cable_section(1, False, False, extra_insulation=True)
    p['Skineffekt1.png'] = lambda: skin(1)
    p['Skineffekt2.png'] = lambda: skin(2)
    for name in ('Smeltzekering.jpg', 'Zekering_tijdstroomvoorbeeld.png', 'Fuse_Eaton_NHG.png', 'Doorsmelten_fuse_kapstroom.png',
                 'Siba-HV-fuse.png'):
        p[name] = lambda: time_current('fuse')
    for name in ('Automaat.png', 'CbB_thermisch_instelbaar_grafisch.png', 'Overstroomversusoverbelasting.png',
                 'Motorbeveiligingstoestel.png', 'Eaton_PKZM0.jpg', 'CbB_thermisch_instelbaar_veiligheidgegevens.png'):
        p[name] = lambda: time_current('breaker')
    p['Tripclass10grafiek.png'] = lambda: time_current('trip')
    for name in ('Adjustments_powerbreaker.png', 'Adjustments_powerbreaker_LSI.png', 'Voorbeeld_elektronische_trip.png',
                 'example_electronictrip_settings.jpg', 'CbB_magnvertraagd.png', 'Air_circuit_breaker.png'):
        p[name] = lambda: time_current('lsi')
    p['E_inverse_K_waarde.png'] = lambda: time_current('inverse')
    for name in ('Grafiek_i2t.png', 'Zekering_I2t.png', 'CbB_max_kortsluittijd.png', 'Welkelimiterend.png',
                 'Grafiek_tijdstroom_kortsluitstromen.png', 'Ib_I2_iz.jpg'):
        p[name] = lambda: time_current('cable')
    p['Grafiekverloopkortsluitstroom.png'] = lambda: waveform('rx')
    p['Grafiekverloopkortsluitstroom_RXis0.png'] = lambda: waveform('rx0')
    p['Grafiek_RX.png'] = lambda: xy_chart('R/X', 'κ', (0, 1.2), (1.0, 2.0),
                                          [(lambda r: 1.02 + 0.98 * math.exp(-3 * r), 'κ')])
    p['Motorinrushstroom.png'] = lambda: waveform('motor')
    p['Motoraanloop-ventilator.png'] = lambda: xy_chart('n / ns', 'M, I', (0, 1), (0, 7), [
        (lambda s: 6.5 - 2.5 * s ** 3 if s < 0.98 else 1, 'I'), (lambda s: 2.2 + 0.8 * math.sin(3 * s), 'M'),
        (lambda s: 1.0 * s * s, 'M load')])
    p['RC_verloop_in_grafiek.png'] = lambda: waveform('rc')
    p['Harmonischenvoorbeeld_leds.png'] = lambda: waveform('harm')
    p['Rectifier-fft.png'] = lambda: spectrum([100, 0, 20, 14, 0, 9, 7, 0, 5, 4])
    p['HarmonischenvolgensE50160.png'] = lambda: spectrum([100, 2, 5, 5, 1.5, 3.5, 3, 0.5, 2, 1.5, 0.5, 1.5])
    p['Laadpaal_harmonicdistortion.png'] = lambda: spectrum([100, 0, 12, 6, 0, 4, 3, 0, 2, 2])
    p['Correctiefaktor_I2t_versus_spanning.png'] = lambda: xy_chart('U / Un', 'I²t factor', (0.5, 1.2), (0.4, 1.4),
                                                                   [(lambda u: u ** 2, '')])
    p['Transformator-rendement.png'] = lambda: xy_chart('S / Sn', 'η (%)', (0.05, 1.3), (95, 100), [
        (lambda x: 100 * x / (x + (0.0011 + 0.0095 * x * x)), '')])
    p['Transformator-rendement_Mirus.png'] = p['Transformator-rendement.png']
    p['Rendementkleineringkerntrafo.png'] = p['Transformator-rendement.png']
    p['Rendementkleintra_EUverordnung_2019-1782.png'] = p['Transformator-rendement.png']
    p['IEefficiencyklasses_grafiek.png'] = lambda: xy_chart('P (kW)', 'η (%)', (0.75, 375), (70, 100), [
        (lambda p_: 100 - 25 / (p_ ** 0.35), 'IE1'), (lambda p_: 100 - 20 / (p_ ** 0.36), 'IE2'),
        (lambda p_: 100 - 16 / (p_ ** 0.37), 'IE3'), (lambda p_: 100 - 12.5 / (p_ ** 0.38), 'IE4')], logx=True)
    p['PV_paneel_tempafhankelijkheid.png'] = lambda: xy_chart('T (°C)', 'P / P25 (%)', (-10, 75), (75, 115),
                                                             [(lambda t: 100 - 0.38 * (t - 25), '')])
    p['mpp-grafiek.png'] = lambda: xy_chart('U (V)', 'I, P', (0, 45), (0, 11), [
        (lambda u: 10 * (1 - math.exp((u - 44) / 2.5)) if u < 44 else 0, 'I'),
        (lambda u: u * 10 * (1 - math.exp((u - 44) / 2.5)) / 40 if u < 44 else 0, 'P')])
    for name in ('Ageing_PVC_XLPE.png', 'Ageing_HEPR.png', 'Levensduur-PVC-hogetemp-Leoni.png'):
        p[name] = lambda: xy_chart('θ (°C)', 'years', (60, 130), (0.5, 200), [
            (lambda t: 40 * 2 ** ((70 - t) / 8), 'PVC'), (lambda t: 40 * 2 ** ((90 - t) / 9), 'XLPE')], logy=True)
    p['Trafo_temperatuur_derating.png'] = lambda: xy_chart('θ (°C)', 'S / Sn', (20, 60), (0.6, 1.1),
                                                          [(lambda t: 1.0 if t <= 40 else 1 - 0.01 * (t - 40), '')])
    p['K-faktor_versus_derating.png'] = lambda: xy_chart('K', 'S / Sn', (1, 20), (0.4, 1.05),
                                                        [(lambda k: 1 / math.sqrt(1 + 0.1 * (k - 1)), '')])
    p['K-faktor_versus_loadtypes.png'] = lambda: spectrum([1, 4, 9, 13, 20, 27])
    for name in ('Thermalconductivity_XLPE_EPDM_PE.png', 'Thermalconductivity_XLPE_EPR.png',
                 'TRXLPE_EPR_thermischegeleidbaarheid.png'):
        p[name] = lambda: xy_chart('θ (°C)', 'λ (W/m·K)', (20, 120), (0.2, 0.4), [
            (lambda t: 0.33 - 0.0006 * (t - 20), 'XLPE'), (lambda t: 0.26 - 0.0002 * (t - 20), 'EPR')])
    p['Grondtemperatuur_NL.png'] = lambda: xy_chart('month', '°C', (1, 12), (0, 20), [
        (lambda m: 10 + 6 * math.sin(2 * math.pi * (m - 5) / 12), '1 m')])
    p['grondtemperatuurstijging24uur.png'] = lambda: xy_chart('h', 'Δθ (K)', (0, 24), (0, 25), [
        (lambda h: 15 + 7 * math.sin(2 * math.pi * (h - 9) / 24), '')])
    p['Functiebehoud_tempverloop_ISO834.png'] = lambda: xy_chart('t (min)', 'θ (°C)', (0, 120), (0, 1100), [
        (lambda t: 20 + 345 * math.log10(8 * t + 1), 'ISO 834')])
    p['Powerfactor_versus_cosinus.png'] = lambda: xy_chart('THDi (%)', 'PF', (0, 120), (0.4, 1.0), [
        (lambda t: 1 / math.sqrt(1 + (t / 100) ** 2), 'cos φ = 1'), (lambda t: 0.9 / math.sqrt(1 + (t / 100) ** 2), '0.9')])
    p['Psv1.png'] = lambda: earthing('TNS')
    p['Bodem.png'] = lambda: soil_layers()
    p['Bodem_Houten.png'] = lambda: soil_layers()
    for lang in ('nl', 'en', 'de'):
        p['Capillaire_opstijging_%s.png' % lang] = lambda: soil_layers()
        p['Thevenin_%s.png' % lang] = lambda: thevenin()
        p['inwendigeweerstand_%s.png' % lang] = lambda: thevenin()
        p['Symbolen_schakelaar_%s.png' % lang] = lambda: symbols_sheet()
    p['Table_examp_ampacity.png'] = lambda: table([['mm²', 'B2', 'C', 'E'], ['1.5', '16.5', '19.5', '22'],
                                                   ['2.5', '23', '27', '30'], ['4', '30', '36', '40'],
                                                   ['6', '38', '46', '51'], ['10', '52', '63', '70'],
                                                   ['16', '69', '85', '94']], [100, 100, 100, 100],
                                                  'IEC 60364-5-52, PVC, 2 loaded Cu conductors, 30 °C')
    p['Formule_ampacity.png'] = lambda: formula('I = √( (Δθ − Wd·(½T1+n(T2+T3+T4))) / (R·T1 + n·R(1+λ1)·T2 + n·R(1+λ1+λ2)·(T3+T4)) )')
    p['Brandklassentabel.png'] = lambda: table([['CPR', 'EN 50575'], ['Aca', 'non-combustible'], ['B1ca', 'FIPEC 2, 30 kW'],
                                                ['B2ca', 'FIPEC 1, 20 kW'], ['Cca', 'FIPEC 1, 20 kW'], ['Dca', 'FIPEC 1, 20 kW'],
                                                ['Eca', 'EN 60332-1-2'], ['Fca', '—']], [120, 260])
    p['CbB_brand_en_rookklasse_DE.png'] = p['Brandklassentabel.png']
    p['IEefficiencyklasses_tabel.png'] = efficiency_table
    for lang, head in (('NL', ['', 'verlichting', 'overig']), ('EN', ['', 'lighting', 'other']),
                       ('DE', ['', 'Beleuchtung', 'sonstige'])):
        p['CbB_maxspanningsverlies_%s.png' % lang] = lambda head=head: table(
            [head, ['A', '3 %', '5 %'], ['B', '6 %', '8 %']], [80, 180, 160], 'IEC 60364-5-52, G.52.1')
    p['Kabeladerkleuren_HD603-2.png'] = lambda: core_colours()
    import tekeningen_rekenblad
    p.update(tekeningen_rekenblad.pictures(sys.modules[__name__]))
    import tekeningen_lca
    p.update(tekeningen_lca.pictures(sys.modules[__name__]))
    return p


def efficiency_table():
    """IEC 60034-30-1 limits of four-pole 50 Hz motors, from the program's own table."""
    rows = [['kW', 'IE2', 'IE3', 'IE4']]
    for line in open(os.path.join(ROOT, 'tools', 'data', 'iec60034_30_1_50hz.csv')):
        if line.startswith('#'):
            continue
        v = line.strip().split(',')
        if v[0] in ('0.75', '7.5', '75', '200'):
            rows.append([v[0], v[6], v[10], v[14]])
    return table(rows, [100, 100, 100, 100], 'IEC 60034-30-1, 4 p, 50 Hz')


def soil_layers():
    img, d = canvas()
    bands = [(0, 120, (210, 190, 150)), (120, 230, (190, 160, 110)), (230, 330, (150, 120, 80)), (330, 480, (90, 120, 170))]
    for y0, y1, c in bands:
        d.rectangle([3, y0 + 3, W - 4, y1], fill=c)
    cable_dot(d, 320, 200, 16)
    return img


def thevenin():
    img, d = canvas()
    d.ellipse([80, 180, 160, 260], outline=INK, width=3)
    text(d, (120, 220), 'U0', 20, anchor='mm')
    d.line([120, 180, 120, 120, 260, 120], fill=INK, width=3)
    d.rectangle([260, 105, 360, 135], outline=INK, width=3)
    text(d, (310, 85), 'Zi', 18, anchor='ma')
    d.line([360, 120, 520, 120, 520, 180], fill=INK, width=3)
    d.rectangle([500, 180, 540, 260], outline=INK, width=3)
    text(d, (560, 220), 'Z', 18)
    d.line([520, 260, 520, 320, 120, 320, 120, 260], fill=INK, width=3)
    arrow(d, 400, 100, 470, 100)
    text(d, (435, 70), 'I', 18, anchor='ma')
    return img


def symbols_sheet():
    img, d = canvas()
    for i, k in enumerate(('fuse', 'breaker', 'rcd', 'surge', 'trafo', 'motor')):
        symbol(d, k, 90 + (i % 3) * 230, 150 + (i // 3) * 200)
    return img


def core_colours():
    img, d = canvas()
    for i, (c, lab) in enumerate(((BROWN, 'L1'), (BLACK, 'L2'), (GREY, 'L3'), (BLUE, 'N'), (GY, 'PE'))):
        y = 70 + 75 * i
        d.rectangle([80, y, 460, y + 40], fill=c)
        if lab == 'PE':
            for x in range(80, 460, 30):
                d.polygon([(x, y), (x + 15, y), (x + 5, y + 40), (x - 10, y + 40)], fill=(30, 150, 60))
        text(d, (490, y + 8), lab, 20, bold=True)
    return img


def formula(s):
    img, d = canvas(900, 160)
    text(d, (450, 80), s, 20, anchor='mm')
    return img


def save(img, folder, name):
    path = os.path.join(folder, name)
    if name.lower().endswith(('.jpg', '.jpeg')):
        img.save(path, 'JPEG', quality=88)
    elif name.lower().endswith('.bmp'):
        img.save(path, 'BMP')
    else:
        img.save(path, 'PNG', optimize=True)


def referenced_pictures():
    """Every picture the help reference tables name (src/help), in any language."""
    import glob
    import re
    names = set()
    for path in glob.glob(os.path.join(ROOT, 'src', 'help', 'help*.cpp')):
        source = open(path, encoding='utf-8').read()
        # Adjacent literals are one string, as the compiler joins them.
        for literal in re.findall(r'"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*', source):
            joined = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', literal))
            for slot in re.split(r'[;|]', joined):
                slot = re.sub(r'^(nl|de):', '', slot)
                if re.search(r'\.(png|jpe?g)$', slot, re.IGNORECASE):
                    names.add(slot)
    return sorted(names)


def main():
    names = referenced_pictures()
    special = explicit()
    for name in names:
        make = special.get(name)
        save(make() if make else one_line(name), HELP, name)
    # The overview the calculation form's laying-method button shows, in every language.
    save(laying(None), HELP, 'Legwijzen.png')
    import tekeningen_formulier
    for name, make in tekeningen_formulier.pictures(sys.modules[__name__]).items():
        save(make(), PICTURES, name)
    for pair in ('CuCu', 'CuAl', 'AlCu', 'AlAl'):
        for lang in ('nl', 'en', 'de'):
            save(overview(pair, lang), PICTURES, 'Crosssection_mm2_%s_overview_%s.png' % (pair, lang))
    print('%d help pictures, %d drawn specifically' % (len(names), sum(1 for n in names if n in special)))


if __name__ == '__main__':
    main()
