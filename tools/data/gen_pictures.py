"""A few simple pictures of our own: splash, logo, favourite markers and cable cross-sections.
Pure Python (zlib PNG); the printer logo Logo.jpg is encoded by cjpeg (Debian libjpeg-turbo-progs)
when it is installed, else the committed file stays."""
import math
import os
import shutil
import struct
import subprocess
import zlib
from common import DATA, PICTURES, CABLETYPES, PROTECTIONTYPES

SS = 3  # supersampling per axis


class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.px = [list(bg) * self.W for _ in range(self.H)]

    def _fill(self, x0, y0, x1, y1, inside, colour):
        X0, Y0 = max(0, int(x0 * SS)), max(0, int(y0 * SS))
        X1, Y1 = min(self.W, int(math.ceil(x1 * SS)) + 1), min(self.H, int(math.ceil(y1 * SS)) + 1)
        for Y in range(Y0, Y1):
            row = self.px[Y]
            y = (Y + 0.5) / SS
            for X in range(X0, X1):
                if inside((X + 0.5) / SS, y):
                    row[3 * X:3 * X + 3] = colour

    def disc(self, cx, cy, r, colour):
        self._fill(cx - r, cy - r, cx + r, cy + r, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r_in, r_out, colour):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return r_in * r_in <= d <= r_out * r_out
        self._fill(cx - r_out, cy - r_out, cx + r_out, cy + r_out, inside, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self._fill(x0, y0, x1, y1, lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        n2 = dx * dx + dy * dy or 1e-9
        hw = width / 2

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / n2))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= hw * hw
        self._fill(min(x0, x1) - hw, min(y0, y1) - hw, max(x0, x1) + hw, max(y0, y1) + hw, inside, colour)

    def polygon(self, points, colour):
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def inside(x, y):
            c = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    c = not c
            return c
        self._fill(min(xs), min(ys), max(xs), max(ys), inside, colour)

    def rgb_rows(self):
        rows = []
        for y in range(self.h):
            out = bytearray([0])
            for x in range(self.w):
                acc = [0, 0, 0]
                for sy in range(SS):
                    row = self.px[y * SS + sy]
                    for sx in range(SS):
                        i = 3 * (x * SS + sx)
                        acc[0] += row[i]
                        acc[1] += row[i + 1]
                        acc[2] += row[i + 2]
                out += bytes(round(a / (SS * SS)) for a in acc)
            rows.append(bytes(out))
        return rows

    def ppm(self):
        return b"P6 %d %d 255\n" % (self.w, self.h) + b"".join(r[1:] for r in self.rgb_rows())

    def png(self, path):
        rows = self.rgb_rows()

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


BLUE = (15, 80, 160)
ORANGE = (235, 130, 20)
COPPER = (196, 112, 52)
ALU = (175, 180, 188)
GREY = (90, 90, 90)
LIGHT = (225, 228, 232)
BLACK = (30, 30, 30)
GREEN = (40, 140, 60)

# Stroke letters on a 0..1 by 0..1.4 grid (y downwards).
LETTERS = {
    "A": [[(0, 1.4), (0.5, 0), (1, 1.4)], [(0.22, 0.85), (0.78, 0.85)]],
    "M": [[(0, 1.4), (0, 0), (0.5, 0.8), (1, 0), (1, 1.4)]],
    "P": [[(0, 1.4), (0, 0), (0.7, 0), (0.95, 0.2), (0.95, 0.55), (0.7, 0.75), (0, 0.75)]],
    "O": "ring",
    "R": [[(0, 1.4), (0, 0), (0.7, 0), (0.95, 0.2), (0.95, 0.55), (0.7, 0.75), (0, 0.75)],
          [(0.5, 0.75), (1, 1.4)]],
}


def word(c, text, x, y, size, stroke, colour):
    for ch in text:
        strokes = LETTERS[ch]
        if strokes == "ring":
            c.ring(x + 0.68 * size, y + 0.7 * size, 0.7 * size - stroke / 2, 0.7 * size + stroke / 2,
                   colour)
            x += 1.7 * size
            continue
        for s in strokes:
            for (ax, ay), (bx, by) in zip(s, s[1:]):
                c.line(x + ax * size, y + ay * size, x + bx * size, y + by * size, stroke, colour)
        x += 1.35 * size
    return x


def emblem(c, cx, cy, r):
    """Three cores in a sheath with a lightning bolt: the program's mark."""
    c.disc(cx, cy, r, BLUE)
    c.disc(cx, cy, r * 0.86, LIGHT)
    for k in range(3):
        a = math.radians(90 + 120 * k)
        c.disc(cx + 0.42 * r * math.cos(a), cy - 0.42 * r * math.sin(a), 0.34 * r, ORANGE)
        c.disc(cx + 0.42 * r * math.cos(a), cy - 0.42 * r * math.sin(a), 0.22 * r, COPPER)
    c.polygon([(cx + 0.05 * r, cy - 0.55 * r), (cx - 0.25 * r, cy + 0.08 * r), (cx - 0.02 * r, cy + 0.08 * r),
               (cx - 0.12 * r, cy + 0.6 * r), (cx + 0.25 * r, cy - 0.1 * r), (cx + 0.02 * r, cy - 0.1 * r)],
              (250, 210, 40))


def star(c, cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = math.radians(90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    c.polygon(pts, colour)


def cross_section(name, kind):
    c = Canvas(160, 160)
    cx = cy = 80
    if kind == "busbar":
        c.rect(20, 40, 140, 120, GREY)
        c.rect(26, 46, 134, 114, LIGHT)
        for k in range(4):
            c.rect(36 + 25 * k, 56, 50 + 25 * k, 104, COPPER)
    elif kind == "flat":
        c.rect(10, 55, 150, 105, BLACK)
        for k in range(3):
            c.disc(38 + 42 * k, 80, 18, (60, 90, 200) if k == 0 else (120, 70, 30) if k == 1 else GREEN)
            c.disc(38 + 42 * k, 80, 10, COPPER)
    elif kind == "bare":
        for k in range(7):
            a = math.radians(60 * k)
            x, y = (cx, cy) if k == 6 else (cx + 36 * math.cos(a), cy + 36 * math.sin(a))
            c.disc(x, y, 18, ALU)
            c.ring(x, y, 16, 18, GREY)
    elif kind in ("wire", "single", "single_mv"):
        if kind == "single_mv":
            c.disc(cx, cy, 74, BLACK)                       # sheath
            for k in range(24):                             # copper wire screen
                a = 2 * math.pi * k / 24
                c.disc(cx + 60 * math.cos(a), cy + 60 * math.sin(a), 5, COPPER)
            c.disc(cx, cy, 54, (60, 60, 60))                # outer semi-conducting layer
            c.disc(cx, cy, 50, (235, 235, 225))             # XLPE insulation
            c.disc(cx, cy, 28, (60, 60, 60))                # conductor screen
            c.disc(cx, cy, 25, COPPER)
        else:
            c.disc(cx, cy, 60 if kind == "single" else 45, BLACK if kind == "single" else (60, 90, 200))
            if kind == "single":
                c.disc(cx, cy, 48, (235, 235, 225))
            c.disc(cx, cy, 30, COPPER)
    elif kind == "threecore_mv":
        c.disc(cx, cy, 76, BLACK)
        c.disc(cx, cy, 70, LIGHT)
        for k in range(3):
            a = math.radians(90 + 120 * k)
            x, y = cx + 34 * math.cos(a), cy - 34 * math.sin(a)
            c.disc(x, y, 32, COPPER)
            c.disc(x, y, 29, (60, 60, 60))
            c.disc(x, y, 26, (235, 235, 225))
            c.disc(x, y, 13, COPPER)
    else:
        c.disc(cx, cy, 76, BLACK)
        if kind == "armour":
            for k in range(30):
                a = 2 * math.pi * k / 30
                c.disc(cx + 66 * math.cos(a), cy + 66 * math.sin(a), 6.5, ALU)
            c.disc(cx, cy, 59, (70, 70, 70))
        if kind == "screen":
            for k in range(28):
                a = 2 * math.pi * k / 28
                c.disc(cx + 64 * math.cos(a), cy + 64 * math.sin(a), 4.5, COPPER)
            c.disc(cx, cy, 58, (70, 70, 70))
        c.disc(cx, cy, 56, LIGHT)
        colours = [(120, 70, 30), BLACK, GREY, (60, 90, 200)]
        for k in range(4):
            a = math.radians(45 + 90 * k)
            x, y = cx + 27 * math.cos(a), cy + 27 * math.sin(a)
            c.disc(x, y, 24, colours[k])
            c.disc(x, y, 15, COPPER)
    c.png(os.path.join(CABLETYPES, name))


def device_sketch(name, kind):
    """A plain front view of a kind of protective device, for the device data form."""
    W, H = 120, 160
    c = Canvas(W, H, (250, 250, 250))
    body = (236, 236, 232)
    if kind == "fuse_D":
        # Screw-in fuse link: ceramic body, metal end caps, the coloured indicator in the top cap.
        c.rect(38, 40, 82, 120, body)
        c.rect(36, 28, 84, 42, ALU)
        c.rect(44, 118, 76, 132, ALU)
        c.disc(60, 35, 6, (220, 40, 40))
        c.line(38, 40, 38, 120, 1.5, GREY)
        c.line(82, 40, 82, 120, 1.5, GREY)
    elif kind == "fuse_NH":
        # Knife-blade fuse link: square body, blades on both ends, grip lugs and indicator.
        c.rect(30, 45, 90, 115, body)
        c.rect(52, 20, 68, 45, COPPER)
        c.rect(52, 115, 68, 140, COPPER)
        c.rect(24, 60, 30, 100, ALU)
        c.rect(90, 60, 96, 100, ALU)
        c.disc(60, 80, 5, (220, 40, 40))
    elif kind in ("mcb", "rcd"):
        # Modular DIN-rail device: one module wide (two for the residual-current device), toggle lever.
        w = 36 if kind == "mcb" else 64
        x0 = 60 - w / 2
        c.rect(x0, 20, x0 + w, 140, body)
        c.rect(x0, 62, x0 + w, 98, (210, 210, 205))
        c.rect(x0 + 6, 70, x0 + 20, 90, BLUE)
        c.disc(x0 + 13, 26, 2.5, GREY)
        c.disc(x0 + 13, 134, 2.5, GREY)
        if kind == "rcd":
            c.disc(x0 + 46, 80, 7, (250, 200, 40))
            c.line(x0 + 43, 77, x0 + 49, 77, 1.5, BLACK)
            c.line(x0 + 46, 77, x0 + 46, 84, 1.5, BLACK)
    elif kind == "mccb":
        # Moulded-case breaker: wide case, handle in the middle, setting dials.
        c.rect(20, 15, 100, 145, (60, 60, 64))
        c.rect(26, 22, 94, 138, (80, 80, 86))
        c.rect(48, 60, 72, 100, (40, 40, 42))
        c.rect(54, 66, 66, 86, (230, 230, 230))
        for cx in (38, 82):
            c.disc(cx, 118, 7, (230, 230, 230))
            c.line(cx, 118, cx + 4, 113, 1.5, BLACK)
    elif kind == "motor_breaker":
        # Motor-protective breaker: narrow case, rotary handle, current-setting dial.
        c.rect(32, 20, 88, 140, body)
        c.disc(60, 70, 18, BLACK)
        c.rect(57, 54, 63, 86, (230, 230, 230))
        c.disc(60, 115, 8, (200, 200, 200))
        c.line(60, 115, 65, 110, 1.5, BLACK)
    c.png(os.path.join(PROTECTIONTYPES, name))


DEVICE_PICTURES = (("Fuse_D.png", "fuse_D"), ("Fuse_NH.png", "fuse_NH"), ("MCB.png", "mcb"),
                   ("RCD.png", "rcd"), ("MCCB.png", "mccb"), ("Motor_breaker.png", "motor_breaker"))


def device_pictures():
    for name, kind in DEVICE_PICTURES:
        device_sketch(name, kind)


def main():
    splash = Canvas(420, 140)
    emblem(splash, 70, 70, 55)
    end = word(splash, "AMPORA", 145, 40, 30, 6, BLUE)
    splash.rect(145, 106, end - 10, 109, ORANGE)
    splash.png(os.path.join(PICTURES, "Splash.png"))

    logo = Canvas(240, 80)
    emblem(logo, 40, 40, 34)
    word(logo, "AMPORA", 86, 27, 17, 3.5, BLUE)
    logo.png(os.path.join(PICTURES, "Logo.png"))

    icon = Canvas(64, 64)
    emblem(icon, 32, 32, 30)
    icon.png(os.path.join(PICTURES, "Ampora.png"))

    for name, colour in (("Favorite_on.png", (245, 190, 20)), ("Favorite_off.png", (200, 200, 200))):
        f = Canvas(24, 24)
        star(f, 12, 12.5, 11, colour)
        f.png(os.path.join(PICTURES, name))

    # The printer logo beside the program (the default "Logo.jpg" of the print settings).
    if shutil.which("cjpeg"):
        with open(os.path.join(DATA, "Logo.jpg"), "wb") as f:
            f.write(subprocess.run(["cjpeg", "-quality", "90"], input=logo.ppm(), check=True,
                                   capture_output=True).stdout)

    for name, kind in (("Cable_multicore.png", "multi"), ("Cable_multicore_screen.png", "screen"),
                       ("Cable_multicore_armour.png", "armour"), ("Cable_singlecore.png", "single"),
                       ("Cable_singlecore_mv.png", "single_mv"), ("Cable_threecore_mv.png", "threecore_mv"),
                       ("Cable_wire.png", "wire"), ("Cable_flat.png", "flat"), ("Cable_busbar.png", "busbar"),
                       ("Cable_bare.png", "bare")):
        cross_section(name, kind)
    device_pictures()


if __name__ == "__main__":
    main()
