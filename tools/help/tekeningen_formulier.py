"""Drawings of the small pictures of the calculation form (data/Pictures): the starting methods beside
the motor's starting list, the single-core arrangements beside their check boxes, and the star-delta
connection diagram that the star-delta notice offers, the cores of the single-core choice, and the glass of the kW/kVA converter. Labels are symbols and terminal codes only, so
one picture serves every language. Used by gen_help_pictures.py, which passes itself as `g`.
"""
import math

from PIL import Image, ImageDraw

S = 4  # drawn at four times the size, then reduced: smooth lines in the small pictures


def pictures(g):
    p = {}
    for naam, soort in (('Direct-on-line_w.bmp', 'dol'), ('Ster-driehoek_w.bmp', 'sterdriehoek'),
                        ('Softstarter_w.bmp', 'softstarter'), ('Frequentie-omvormer_w.bmp', 'omvormer')):
        p[naam] = lambda soort=soort: aanloop(g, soort)
    p['IMG_platvlakgelegd_platvlak.png'] = lambda: enkeladerig(g, 'plat')
    p['IMG_platvlakgelegd_driehoek.png'] = lambda: enkeladerig(g, 'driehoek')
    p['IMG_eenaderig_bundelstegenelkaar.png'] = lambda: enkeladerig(g, 'bundels_tegen')
    p['IMG_eenaderig_bundelsopafstand.png'] = lambda: enkeladerig(g, 'bundels_afstand')
    for n in range(2, 6):
        p['IMG_een_aderig_iseen_%d.png' % n] = lambda n=n: aders(g, n, True)
        p['IMG_een_aderig_ismeer_%d.png' % n] = lambda n=n: aders(g, n, False)
    p['Star-delta.bmp'] = lambda: sterdriehoek_schema(g)
    p['Bouwbesluit269.png'] = lambda: bouwbesluit_tabel(g)
    p['Bierglas.png'] = lambda: bierglas(g)
    p['Legwijze_kabel_ophaspel.png'] = lambda: trommel(g)
    p['Zee_kabel.jpg'] = lambda: zeekabel(g)
    p['Legwijze_kabelinwater.png'] = lambda: kabel_in_water(g)
    return p


def klein(w, h):
    img = Image.new('RGB', (w * S, h * S), (255, 255, 255))
    return img, ImageDraw.Draw(img)


def verklein(img):
    return img.resize((img.width // S, img.height // S), Image.LANCZOS)


def motor(g, d, x, y, r):
    d.ellipse([x - r, y - r, x + r, y + r], outline=g.INK, width=2 * S)
    g.text(d, (x, y - r * 0.12), 'M', int(r * 0.8), bold=True, anchor='mm')
    g.text(d, (x, y + r * 0.5), '3~', int(r * 0.5), anchor='mm')


def aanloop(g, soort):
    """A supply line, the starting device and the motor, 86 by 86."""
    img, d = klein(86, 86)
    x = 43 * S
    ink = dict(fill=g.INK, width=2 * S)
    d.line([x, 4 * S, x, 20 * S], **ink)
    if soort == 'dol':
        # A contactor: a make contact.
        d.line([x, 20 * S, x - 9 * S, 34 * S], **ink)
        d.line([x, 36 * S, x, 46 * S], **ink)
        d.line([x - 5 * S, 36 * S, x + 5 * S, 36 * S], **ink)
    else:
        d.rectangle([x - 17 * S, 20 * S, x + 17 * S, 46 * S], outline=g.INK, width=2 * S)
        if soort == 'sterdriehoek':
            for i in range(3):  # star
                a = math.radians(-90 + 120 * i)
                d.line([x - 8 * S, 33 * S, x - 8 * S + 6 * S * math.cos(a), 33 * S + 6 * S * math.sin(a)],
                       fill=g.INK, width=S + 1)
            pts = [(x + 8 * S + 7 * S * math.cos(math.radians(-90 + 120 * i)),
                    34 * S + 7 * S * math.sin(math.radians(-90 + 120 * i))) for i in range(3)]
            d.polygon(pts, outline=g.INK, width=S + 1)
        elif soort == 'softstarter':
            # Two thyristors in anti-parallel.
            for dx, op in ((-6 * S, True), (6 * S, False)):
                y0, y1 = (27 * S, 39 * S) if op else (39 * S, 27 * S)
                d.polygon([(x + dx - 5 * S, y0), (x + dx + 5 * S, y0), (x + dx, y1)], outline=g.INK, width=S)
                d.line([x + dx - 5 * S, y1, x + dx + 5 * S, y1], fill=g.INK, width=S)
        else:
            # A converter: mains in, variable frequency out.
            d.line([x + 17 * S, 20 * S, x - 17 * S, 46 * S], fill=g.INK, width=S)
            g.text(d, (x - 9 * S, 27 * S), '~', 12 * S, anchor='mm')
            g.text(d, (x + 8 * S, 39 * S), 'f', 10 * S, anchor='mm')
    d.line([x, 46 * S, x, 54 * S], **ink)
    motor(g, d, x, 68 * S, 14 * S)
    return verklein(img)


def enkeladerig(g, soort):
    """Single-core cables seen end on, 42 by 40: three flat or in trefoil; two trefoil groups."""
    img, d = klein(42, 40)
    r = 5 * S

    def kern(x, y):
        kabeldoorsnede(d, x, y, r, 0.5)

    def drievoet(x, y):
        for i in range(3):
            a = math.radians(-90 + 120 * i)
            kern(x + 1.16 * r * math.cos(a), y + 1.16 * r * math.sin(a))

    if soort == 'plat':
        for i in (-1, 0, 1):
            kern(21 * S + 2 * r * i, 22 * S)
    elif soort == 'driehoek':
        drievoet(21 * S, 22 * S)
    else:
        # Smaller cores, so that two groups fit: a trefoil is about four core radii wide.
        r = 3.6 * S
        afstand = 4.1 * r if soort == 'bundels_tegen' else 6.2 * r
        for i in (-1, 1):
            drievoet(21 * S + i * afstand / 2, 22 * S)
        if soort == 'bundels_afstand':
            y = 32 * S
            d.line([21 * S - afstand / 2, y, 21 * S + afstand / 2, y], fill=g.INK, width=S)
    d.line([2 * S, 34 * S + r, 40 * S, 34 * S + r], fill=g.GREY, width=S)
    return verklein(img)


def aders(g, n, los):
    """The cable of the single-core choice seen end on, 34 by 34: n cores (earth and neutral included),
    each a cable of its own (los) or together in one sheath."""
    img, d = klein(34, 34)
    m = 17 * S
    ruimte = 15 * S if los else 12.5 * S  # radius the cores may fill
    # Cores on a circle, touching (each a cable of its own: a little apart).
    afstand = 1.12 if los else 1.0
    stap = math.sin(math.pi / n)
    r = ruimte / (1 + afstand / stap)
    R = r * afstand / stap
    if not los:
        d.ellipse([m - 15.5 * S, m - 15.5 * S, m + 15.5 * S, m + 15.5 * S], fill=(90, 90, 90))
        d.ellipse([m - 14 * S, m - 14 * S, m + 14 * S, m + 14 * S], fill=(215, 215, 215))
    hoek0 = -90 if n % 2 else -90 + 180 / n
    for i in range(n):
        a = math.radians(hoek0 + 360 * i / n)
        x, y = m + R * math.cos(a), m + R * math.sin(a)
        kabeldoorsnede(d, x, y, r, 0.5 if los else 0.6)
    return verklein(img)


def sterdriehoek_schema(g):
    """The main circuit of a star-delta starter with three contactors: K1 feeds U1 V1 W1, K2 closes the
    delta (W2 to U1, U2 to V1, V2 to W1), K3 the star point of U2 V2 W2."""
    img, d = g.canvas(640, 480)
    ink = dict(fill=g.INK, width=2)

    def contact(x, y):
        """A make contact of a contactor from y down to y + 26."""
        d.line([x, y, x - 12, y + 20], **ink)
        d.line([x - 6, y + 26, x + 6, y + 26], **ink)

    def punt(x, y):
        d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=g.INK)

    lijnen = (100, 140, 180)
    klemmen = (300, 370, 440)  # U, V, W
    voeding_y = (180, 196, 212)  # the feeds of U1, V1, W1 after K1
    delta_x = (560, 580, 600)  # the columns of K2 to U1, V1, W1
    for i, x in enumerate(lijnen):
        g.text(d, (x, 28), ('L1', 'L2', 'L3')[i], 15, bold=True, anchor='mb')
        d.line([x, 32, x, 60], **ink)
        d.rectangle([x - 9, 60, x + 9, 82], outline=g.INK, width=2)
        d.line([x, 82, x, 104], **ink)
        contact(x, 104)
        d.line([x, 130, x, voeding_y[i]], **ink)
        d.line([x, voeding_y[i], delta_x[i], voeding_y[i]], **ink)
        punt(klemmen[i], voeding_y[i])
        d.line([klemmen[i], voeding_y[i], klemmen[i], 240], **ink)
    g.text(d, (80, 71), 'F1', 14, anchor='rm')
    g.text(d, (80, 117), 'K1', 14, bold=True, anchor='rm')
    # The windings, U1-U2, V1-V2, W1-W2
    d.rounded_rectangle([klemmen[0] - 40, 222, klemmen[2] + 40, 348], 12, outline=g.GREY, width=2)
    for i, x in enumerate(klemmen):
        d.rectangle([x - 8, 262, x + 8, 306], outline=g.INK, width=2)
        d.line([x, 240, x, 262], **ink)
        d.line([x, 306, x, 330], **ink)
        for y, naam in ((240, ('U1', 'V1', 'W1')[i]), (330, ('U2', 'V2', 'W2')[i])):
            d.ellipse([x - 5, y - 5, x + 5, y + 5], fill=(255, 255, 255), outline=g.INK, width=2)
            g.text(d, (x + 9, y), naam, 13, anchor='lm')
    g.text(d, (klemmen[2] + 48, 285), 'M 3~', 16, bold=True, anchor='lm')
    # K3: the star point
    for x in klemmen:
        d.line([x, 335, x, 390], **ink)
        contact(x, 390)
        d.line([x, 416, x, 430], **ink)
    d.line([klemmen[0], 430, klemmen[2], 430], **ink)
    g.text(d, (klemmen[0] - 24, 403), 'K3  Y', 14, bold=True, anchor='rm')
    # K2: W2 to U1, U2 to V1, V2 to W1
    for i, van in enumerate((2, 0, 1)):
        y = 352 + 12 * i
        x = delta_x[i]
        punt(klemmen[van], y)
        d.line([klemmen[van], y, x, y], **ink)
        d.line([x, y, x, 300], **ink)
        contact(x, 274)
        d.line([x, 274, x, voeding_y[i]], **ink)
    g.text(d, (delta_x[2] + 14, 287), 'K2', 14, bold=True, anchor='lm')
    g.text(d, (delta_x[2] + 14, 305), '\u0394', 16, bold=True, anchor='lm')
    return img


# The Dutch building decree's table 2.6.9 as the fire-class form uses it: the letter of the reaction-to-fire
# class by use function (rows) and side of the building or escape route (columns); "-" is no requirement.
BOUWBESLUIT_RIJEN = [
    ('1a', 'Woonfunctie, in een woongebouw', 'BBDBCDCCD'),
    ('1b', 'Woonfunctie, voor zorg met een g.o. > 500 m2', 'BBDBBDCCD'),
    ('1c', 'Woonfunctie, andere woonfunctie', 'BDDBDDCDD'),
    ('2a', 'Bijeenkomstfunctie, kinderopvang < 4 jaar', 'BBDBBDCDD'),
    ('2b', 'Bijeenkomstfunctie, andere', 'BDDBDDCDD'),
    ('3', 'Celfunctie', 'BBCBBDCCC'),
    ('4a', 'Gezondheidszorgfunctie met bedgebied', 'BBDBBDCDD'),
    ('4b', 'Gezondheidszorgfunctie, andere', 'BDDBDDCDD'),
    ('5a', 'Industriefunctie, lichte, dieren', 'BBBBDDCDD'),
    ('5b', 'Industriefunctie, andere', 'BDDBDDCDD'),
    ('6', 'Kantoorfunctie', 'BDDBDDCDD'),
    ('7', 'Logiesfunctie', 'BBDBBDCDD'),
    ('8', 'Onderwijsfunctie', 'BDDBDDCDD'),
    ('9', 'Sportfunctie', 'BDDBDDCDD'),
    ('10', 'Winkelfunctie', 'BDDBDDCDD'),
    ('11', 'Overige gebruiksfunctie', 'BDDBDDCDD'),
    ('12a', 'Bouwwerk geen gebouw: tunnel voor verkeer', 'BBBBDDCDD'),
    ('12b', 'Bouwwerk geen gebouw: ander', '---BDDCDD'),
]


def bouwbesluit_tabel(g):
    kolom_x, kolom_b, rij_h, kop_h = 430, 76, 30, 96
    breedte = kolom_x + 9 * kolom_b + 10
    hoogte = kop_h + len(BOUWBESLUIT_RIJEN) * rij_h + 12
    img = Image.new('RGB', (breedte, hoogte), (255, 255, 255))
    d = ImageDraw.Draw(img)
    g.text(d, (10, 8), 'Tabel 2.6.9  brandklasse per gebruiksfunctie', 18, bold=True)
    for i, kop in enumerate(('binnenlucht', 'buitenlucht', 'bovenzijde')):
        x = kolom_x + i * 3 * kolom_b
        d.rectangle([x, 36, x + 3 * kolom_b, 62], outline=g.GREY)
        g.text(d, (x + 3 * kolom_b // 2, 56), kop, 14, anchor='mb')
        for j, sub in enumerate(('extra b.', 'beschermd', 'overig')):
            xs = x + j * kolom_b
            d.rectangle([xs, 62, xs + kolom_b, kop_h], outline=g.GREY)
            g.text(d, (xs + kolom_b // 2, kop_h - 8), sub, 12, anchor='mb')
    kleuren = {'B': (255, 200, 200), 'C': (255, 220, 170), 'D': (255, 250, 170), '-': (245, 245, 245)}
    for r, (nr, naam, letters) in enumerate(BOUWBESLUIT_RIJEN):
        y = kop_h + r * rij_h
        d.rectangle([10, y, kolom_x, y + rij_h], outline=g.GREY)
        g.text(d, (16, y + rij_h - 8), nr + '.  ' + naam, 14, anchor='lb')
        for c, letter in enumerate(letters):
            x = kolom_x + c * kolom_b
            d.rectangle([x, y, x + kolom_b, y + rij_h], fill=kleuren[letter], outline=g.GREY)
            g.text(d, (x + kolom_b // 2, y + rij_h - 7), letter, 16, bold=True, anchor='mb')
    return img


def bierglas(g):
    """The difference between kW and kVA as a glass of beer: the beer is the active power that does the
    work, the foam the reactive power, the full glass the apparent power; beside it the power triangle
    with the angle whose cosine is the power factor. 420 by 300."""
    img = Image.new('RGB', (420, 300), (255, 255, 255))
    d = ImageDraw.Draw(img)
    ink = dict(fill=g.INK, width=3)
    # The glass: beer up to 190, foam above it to 70.
    top, schuim, bodem = 60, 120, 260
    d.polygon([(40, top), (160, top), (150, bodem), (50, bodem)], fill=(255, 255, 255))
    d.polygon([(44, schuim), (156, schuim), (150, bodem), (50, bodem)], fill=(240, 180, 40))
    d.polygon([(42, top + 10), (158, top + 10), (156, schuim), (44, schuim)], fill=(252, 250, 235))
    for x in (60, 85, 110, 135):
        d.ellipse([x - 14, top - 2, x + 14, top + 22], fill=(252, 250, 235), outline=(200, 195, 170))
    d.line([(40, top), (50, bodem), (150, bodem), (160, top)], **ink)
    d.line([(160, 100), (185, 110), (185, 200), (157, 210)], **ink)
    # Braces: kvar for the foam, kW for the beer, kVA for both.
    d.line([(30, top + 4), (30, schuim - 2)], fill=g.GREY, width=2)
    d.line([(30, schuim + 2), (30, bodem)], fill=g.GREY, width=2)
    g.text(d, (26, (top + schuim) // 2), 'Q', 18, bold=True, anchor='rm')
    g.text(d, (26, (schuim + bodem) // 2), 'P', 18, bold=True, anchor='rm')
    g.text(d, (100, 280), 'S² = P² + Q²', 16, anchor='mm')
    g.text(d, (100, (schuim + bodem) // 2), 'kW', 22, bold=True, anchor='mm')
    g.text(d, (100, top + 34), 'kvar', 16, bold=True, anchor='mm')
    # The power triangle: P along, Q up, S the hypotenuse; cos φ = P / S.
    x0, y0, x1, y1 = 200, 240, 340, 150
    d.line([(x0, y0), (x1, y0)], fill=(200, 140, 20), width=5)
    d.line([(x1, y0), (x1, y1)], fill=(150, 150, 120), width=5)
    d.line([(x0, y0), (x1, y1)], fill=g.INK, width=4)
    d.arc([x0 - 50, y0 - 50, x0 + 50, y0 + 50], 330, 360, fill=g.INK, width=2)
    g.text(d, ((x0 + x1) // 2, y0 + 18), 'P  kW', 16, bold=True, anchor='mm')
    g.text(d, (x1 + 8, (y0 + y1) // 2), 'Q  kvar', 16, bold=True, anchor='lm')
    g.text(d, ((x0 + x1) // 2 - 30, (y0 + y1) // 2 - 22), 'S  kVA', 16, bold=True, anchor='mm')
    g.text(d, (x0 + 58, y0 - 12), '\u03c6', 18, anchor='lm')
    g.text(d, (310, 60), 'cos \u03c6 = P / S', 18, bold=True, anchor='mm')
    return img


def kabeldoorsnede(d, x, y, r, kern=0.55):
    """A cable end: dark sheath around a copper core of `kern` times its radius."""
    d.ellipse([x - r, y - r, x + r, y + r], fill=(60, 60, 60))
    d.ellipse([x - r * kern, y - r * kern, x + r * kern, y + r * kern], fill=(205, 120, 50))


def trommel(g):
    """The laying wizard's drum: a cable wound in layers on a drum, seen from the side and in section,
    the turns touching (no ventilation) on the left, spaced on the right. 480 by 300."""
    img = Image.new('RGB', (480, 300), (255, 255, 255))
    d = ImageDraw.Draw(img)
    # Side view: flange, core and the wound layers.
    d.ellipse([20, 30, 260, 270], outline=g.INK, width=4, fill=(215, 185, 140))
    d.ellipse([95, 105, 185, 195], outline=g.INK, width=3, fill=(255, 255, 255))
    d.ellipse([128, 138, 152, 162], fill=g.INK)
    for r in (55, 70, 85, 100):
        d.ellipse([140 - r, 150 - r, 140 + r, 150 + r], outline=(60, 60, 60), width=6)
    # Section: the turns between the flanges, layer by layer.
    d.rectangle([300, 30, 312, 270], fill=(160, 120, 70))
    d.rectangle([448, 30, 460, 270], fill=(160, 120, 70))
    d.rectangle([312, 130, 448, 170], fill=(190, 190, 190))
    for laag in range(4):
        for n in range(8):
            kabeldoorsnede(d, 322 + n * 17, 120 - laag * 17, 8)
            kabeldoorsnede(d, 322 + n * 17, 180 + laag * 17, 8)
    g.text(d, (380, 288), 'n', 16, bold=True, anchor='mm')
    return img


def zeekabel(g):
    """A cable on and in the bottom of a sea or lake: waves, water, the sand of the bottom with the
    cable lying on it and one buried in it. 480 by 300."""
    img = Image.new('RGB', (480, 300), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 40, 480, 210], fill=(70, 130, 200))
    for x in range(0, 480, 40):
        d.arc([x, 28, x + 40, 52], 180, 360, fill=(30, 70, 140), width=3)
    d.rectangle([0, 210, 480, 300], fill=(220, 195, 130))
    for x in range(10, 480, 23):
        d.ellipse([x, 240 + (x * 7) % 40, x + 4, 244 + (x * 7) % 40], fill=(170, 140, 80))
    kabeldoorsnede(d, 150, 198, 12)
    kabeldoorsnede(d, 330, 250, 12)
    d.line([(300, 210), (300, 250)], fill=g.GREY, width=2)
    return img


def kabel_in_water(g):
    """A cable lying in stagnant water, a pond or basin with its banks. 480 by 300."""
    img = Image.new('RGB', (480, 300), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 80), (80, 80), (140, 250), (340, 250), (400, 80), (480, 80), (480, 300), (0, 300)],
              fill=(150, 120, 80))
    d.polygon([(80, 100), (400, 100), (340, 250), (140, 250)], fill=(120, 170, 210))
    d.line([(80, 100), (400, 100)], fill=(40, 90, 150), width=3)
    kabeldoorsnede(d, 240, 236, 12)
    return img
