"""Drawings of the pictures that the help of the calculation form shows beside its items: each shows its
own topic, from the standards' own figures and tables (IEC 60364-4-41, IEC 60364-5-52, IEC 60287-1-1,
IEC 60034, EN 13501-6, IEC 60079). Labels are language-neutral (symbols, units, codes) except in the
pictures whose name ends in _NL, _EN or _DE. Used by gen_help_pictures.py, which passes itself as `g`.
"""
import math

from PIL import ImageDraw


def pictures(g):
    p = {}
    p['ATEXmarkering.png'] = lambda: atex(g)
    p['B_calculate.jpg'] = lambda: knop(g, 'rekenen')
    p['B_show_graphic.jpg'] = lambda: knop(g, 'grafiek')
    p['CB_automaten_tegen_elkaar.png'] = lambda: automaten_naast_elkaar(g)
    p['CB_eenaderig_bundelsopafstand.png'] = lambda: bundels_op_afstand(g)
    p['CB_is_fb1.jpg'] = lambda: functiebehoud(g, 'baan')
    p['CB_is_fb2.jpg'] = lambda: functiebehoud(g, 'kabel')
    p['CB_is_fb3.jpg'] = lambda: functiebehoud(g, 'stijgleiding')
    p['CB_vertikaalgelegd.jpg'] = lambda: verticaal(g)
    p['CPR_verschillenindeEU.png'] = lambda: cpr_klassen(g)
    p['CbB_aanraakveilig.jpg'] = lambda: afschakeltijden(g)
    for n in (1, 2, 3):
        p['CbB_aantalbanen_eronder%d.png' % n] = lambda n=n: banen(g, n)
    p['CbB_grondkabeldiepte.jpg'] = lambda: grondkabel(g)
    p['Groundresistance.png'] = lambda: grondweerstand(g)
    p['CbB_kW.jpg'] = lambda: vermogen(g)
    p['CbB_kabel_configuratie1.jpg'] = lambda: legwijzen(g, ('A1', 'A2', 'B1', 'B2', 'C'))
    p['CbB_kabel_configuratie2.jpg'] = lambda: legwijzen(g, ('D1', 'D2', 'E', 'F', 'G'))
    p['Configuraties_inschema.png'] = lambda: configuraties(g)
    p['CbB_kabel_naast_elkaar1.png'] = lambda: gebundeld(g)
    p['CbB_kabel_naast_elkaar2.png'] = lambda: enkele_laag(g)
    p['CbB_met_aardlek_C1p.png'] = lambda: aardlek(g, 2)
    p['CbB_met_aardlek_B3p.jpg'] = lambda: aardlek(g, 4)
    p['CbB_met_aardlek_symb.jpg'] = lambda: aardlek_symbool(g)
    p['CbB_secundaire_trafo_spanning.jpg'] = lambda: trafo_spanning(g)
    p['CbB_temp_panel.jpg'] = lambda: paneeltemperatuur(g)
    p['CbB_wijze_van_aanlopen1.jpg'] = lambda: aanloopstromen(g)
    for taal in ('NL', 'EN', 'DE'):
        p['CbB_wijze_van_aanlopen2_%s.png' % taal] = lambda taal=taal: aanloop_tabel(g, taal)
        p['CbB_wijze_van_aanlopen3_%s.png' % taal] = lambda taal=taal: aanloop_toepassing(g, taal)
    p['Crossbonding.png'] = lambda: crossbonding(g)
    p['Crosslink-box.png'] = lambda: crosslink_box(g)
    p['E_cosinus1.png'] = lambda: vermogensdriehoek(g)
    p['E_cosinus2.jpg'] = lambda: fasoren(g)
    p['E_nom_stroom.jpg'] = lambda: stroomvoorwaarden(g)
    p['Laadpaal_harmonicdistortion_V_versus_A.png'] = lambda: vervorming_u_i(g)
    p['Milliken-effect-IEC60287.png'] = lambda: milliken(g)
    p['pv.jpg'] = lambda: pv_installatie(g)
    return p


# ---------------------------------------------------------------- shared pieces
def pijl2(g, d, x0, y0, x1, y1, fill=None):
    """A dimension line with arrow heads at both ends."""
    fill = fill or g.INK
    d.line([x0, y0, x1, y1], fill=fill, width=2)
    a = math.atan2(y1 - y0, x1 - x0)
    for (x, y, b) in ((x1, y1, a), (x0, y0, a + math.pi)):
        for s in (-0.4, 0.4):
            d.line([x, y, x - 10 * math.cos(b + s), y - 10 * math.sin(b + s)], fill=fill, width=2)


def grafiek(g, xlab, ylab, xr, yr, logx=False):
    """A chart with its y label above the axis, clear of the tick values."""
    c = g.Chart('', xlab, '', logx, False, xr, yr)
    g.text(c.d, (c.x0, c.y0 - 8), ylab, 15, anchor='ls')
    return c


def drievoet(g, d, x, y, r):
    """Three single-core cables in trefoil, touching."""
    for i in range(3):
        a = math.radians(-90 + 120 * i)
        g.cable_dot(d, x + 1.16 * r * math.cos(a), y + 1.16 * r * math.sin(a), r, False)


def goot(g, d, x0, x1, y):
    """A perforated cable tray seen from the front."""
    d.rectangle([x0, y, x1, y + 8], fill=g.GREY)
    d.line([x0, y - 18, x0, y + 8], fill=g.GREY, width=4)
    d.line([x1, y - 18, x1, y + 8], fill=g.GREY, width=4)
    for x in range(x0 + 12, x1 - 6, 24):
        d.rectangle([x, y + 2, x + 8, y + 6], fill=(235, 235, 235))


def vlam(d, x, y, s=1.0):
    pts = [(x, y), (x - 18 * s, y - 30 * s), (x - 8 * s, y - 26 * s), (x - 6 * s, y - 52 * s), (x + 4 * s, y - 34 * s),
           (x + 10 * s, y - 60 * s), (x + 16 * s, y - 28 * s), (x + 20 * s, y - 36 * s), (x + 18 * s, y)]
    d.polygon(pts, fill=(240, 120, 20), outline=(200, 60, 10))
    d.polygon([(x + 2 * s, y), (x - 6 * s, y - 18 * s), (x + 4 * s, y - 30 * s), (x + 10 * s, y - 16 * s),
               (x + 10 * s, y)], fill=(250, 210, 60))


# ---------------------------------------------------------------- buttons of the calculation form
def knop(g, soort):
    img, d = g.canvas(320, 160)
    d.rounded_rectangle([40, 30, 280, 130], 14, fill=(232, 245, 224), outline=g.GREEN, width=3)
    if soort == 'rekenen':
        d.rounded_rectangle([70, 45, 140, 115], 6, fill=(250, 250, 250), outline=g.INK, width=2)
        d.rectangle([78, 52, 132, 66], fill=(200, 230, 200))
        for r in range(3):
            for k in range(3):
                d.rectangle([78 + 19 * k, 72 + 13 * r, 92 + 19 * k, 81 + 13 * r], fill=g.GREY)
        g.text(d, (210, 80), 'Σ  =', 34, bold=True, anchor='mm')
    else:
        d.rectangle([70, 45, 250, 115], fill=(250, 250, 250), outline=g.INK, width=1)
        pts = [(74 + x, 50 + 60 * math.exp(-x / 40.0)) for x in range(0, 170, 4)]
        d.line(pts, fill=g.BLUE, width=3)
        d.line([(74 + x, 48 + 64 * math.exp(-x / 70.0)) for x in range(0, 170, 4)], fill=g.RED, width=2)
    return img


# ---------------------------------------------------------------- load, power and current
def vermogen(g):
    img, d = g.canvas()
    g.title(d, 'P, S, I')
    regels = [('3~', 'P = √3 · U · I · cos φ'), ('1~', 'P = U₀ · I · cos φ'), ('DC', 'P = U · I'),
              ('', 'S = √(P² + Q²)'), ('', 'I = P / (√3 · U · cos φ · η)')]
    for i, (links, formule) in enumerate(regels):
        y = 90 + 70 * i
        if links:
            d.rounded_rectangle([40, y - 22, 110, y + 22], 8, outline=g.GREEN, width=3)
            g.text(d, (75, y), links, 22, bold=True, anchor='mm')
        g.text(d, (140, y), formule, 26, anchor='lm')
    return img


def stroomvoorwaarden(g):
    img, d = g.canvas()
    g.title(d, 'Ib ≤ In ≤ Iz    I₂ ≤ 1.45 · Iz')
    x0, schaal = 60, 3.2
    staven = [('Ib', 63, g.BROWN), ('In', 80, g.BLUE), ('Iz', 96, g.GREEN), ('I₂', 116, g.RED), ('1.45 Iz', 139, g.GREY)]
    for i, (naam, waarde, kleur) in enumerate(staven):
        y = 80 + 70 * i
        d.rectangle([x0 + 60, y, x0 + 60 + waarde * schaal, y + 36], fill=kleur)
        g.text(d, (x0, y + 18), naam, 22, bold=True, anchor='lm')
        g.text(d, (x0 + 70 + waarde * schaal, y + 18), '%d A' % waarde, 16, anchor='lm')
    d.line([x0 + 60 + 96 * schaal, 70, x0 + 60 + 96 * schaal, 440], fill=g.GREEN, width=2)
    d.line([x0 + 60 + 139 * schaal, 70, x0 + 60 + 139 * schaal, 440], fill=g.GREY, width=2)
    return img


def vermogensdriehoek(g):
    img, d = g.canvas()
    x0, y0, P, Q = 90, 390, 420, 250
    d.polygon([(x0, y0), (x0 + P, y0), (x0 + P, y0 - Q)], fill=(235, 243, 252))
    d.line([x0, y0, x0 + P, y0], fill=g.BLUE, width=5)
    d.line([x0 + P, y0, x0 + P, y0 - Q], fill=g.RED, width=5)
    d.line([x0, y0, x0 + P, y0 - Q], fill=g.INK, width=5)
    d.arc([x0 - 90, y0 - 90, x0 + 90, y0 + 90], -math.degrees(math.atan2(Q, P)), 0, fill=g.INK, width=2)
    g.text(d, (x0 + 100, y0 - 40), 'φ', 24)
    g.text(d, (x0 + P / 2, y0 + 14), 'P (kW)', 22, fill=g.BLUE, anchor='ma')
    g.text(d, (x0 + P + 14, y0 - Q / 2), 'Q (kvar)', 22, fill=g.RED, anchor='lm')
    g.text(d, (x0 + P / 2 - 40, y0 - Q / 2 - 30), 'S (kVA)', 22, anchor='mm')
    g.text(d, (320, 40), 'cos φ = P / S', 24, bold=True, anchor='ma')
    return img


def fasoren(g):
    img, d = g.canvas()
    cx, cy, phi, lengte = 140, 270, math.radians(32), 230
    ix, iy = cx + lengte * math.cos(phi), cy + lengte * math.sin(phi)
    g.arrow(d, cx, cy, cx + 380, cy, g.BLUE, 4)
    g.arrow(d, cx, cy, ix, iy, g.RED, 4)
    d.line([ix, iy, ix, cy], fill=g.GREY, width=1)
    d.arc([cx - 110, cy - 110, cx + 110, cy + 110], 0, math.degrees(phi), fill=g.INK, width=2)
    g.text(d, (cx + 120, cy + 18), 'φ', 24)
    g.text(d, (cx + 390, cy - 12), 'U', 26, fill=g.BLUE, bold=True, anchor='lm')
    g.text(d, (ix + 12, iy), 'I', 26, fill=g.RED, bold=True, anchor='lm')
    g.text(d, (ix + 8, cy - 8), 'I · cos φ', 16, fill=g.GREY, anchor='ls')
    # The sine waves above: the current lags the voltage by φ.
    for kleur, fase in ((g.BLUE, 0), (g.RED, phi)):
        d.line([(60 + x, 130 - 60 * math.sin(2 * math.pi * x / 260 - fase)) for x in range(0, 520, 3)], fill=kleur,
               width=3)
    d.line([60, 130, 580, 130], fill=g.GREY, width=1)
    return img


def vervorming_u_i(g):
    img, d = g.canvas()
    # Harmonics of a charging point, in percent of the fundamental: current large, voltage small.
    orde = [3, 5, 7, 9, 11, 13, 15, 17, 19]
    stroom = [45, 30, 18, 9, 6, 5, 3, 2.5, 2]
    spanning = [1.2, 2.8, 2.0, 0.4, 1.2, 0.8, 0.2, 0.5, 0.4]
    x0, y1 = 80, 420
    for i, (h, a, u) in enumerate(zip(orde, stroom, spanning)):
        x = x0 + i * 60
        d.rectangle([x, y1 - a * 6.5, x + 22, y1], fill=g.BLUE)
        d.rectangle([x + 24, y1 - u * 65, x + 46, y1], fill=g.RED)
        g.text(d, (x + 23, y1 + 6), str(h), 13, anchor='ma')
    d.line([x0 - 10, y1, g.W - 20, y1], fill=g.INK, width=2)
    g.text(d, (380, 40), 'Ih / I1  (%)', 18, fill=g.BLUE)
    g.text(d, (380, 70), 'Uh / U1  (% · 10)', 18, fill=g.RED)
    return img


# ---------------------------------------------------------------- motor starting
START = [  # method, starting current / In, starting torque / Mn, voltage dip at start
    ('DOL', '6 – 8', '1.5 – 2.5'), ('Y-Δ', '2 – 2.7', '0.5 – 0.8'), ('AT 65 %', '2.5 – 3.5', '0.4 – 0.7'),
    ('SS', '2 – 4', '0.1 – 1'), ('VSD', '1 – 1.5', '1 – 1.5'),
]
START_NAMEN = {
    'NL': ['direct', 'ster-driehoek', 'spaartransformator', 'softstarter', 'frequentieregelaar'],
    'EN': ['direct on line', 'star-delta', 'autotransformer', 'soft starter', 'variable-speed drive'],
    'DE': ['direkt', 'Stern-Dreieck', 'Spartransformator', 'Sanftanlasser', 'Frequenzumrichter'],
}
START_KOP = {'NL': ['aanloopwijze', 'Ia / In', 'Ma / Mn'], 'EN': ['starting method', 'Is / In', 'Ms / Mn'],
             'DE': ['Anlaufart', 'Ia / In', 'Ma / Mn']}
START_TITEL = {'NL': 'Aanloopstroom en aanloopkoppel', 'EN': 'Starting current and starting torque',
               'DE': 'Anlaufstrom und Anlaufmoment'}


def aanloopstromen(g):
    c = grafiek(g, 't (s)', 'I / In', (0, 10), (0, 8))
    ts = g.linspace(0, 10, 400)
    c.curve(ts, lambda t: 7 if t < 3 else 1, g.RED)
    c.curve(ts, lambda t: 2.3 if t < 5 else (5.5 if t < 5.3 else 1.2 if t < 6 else 1), g.BROWN)
    c.curve(ts, lambda t: min(3.5, 1 + t) if t < 7 else 1, g.GREEN)
    c.curve(ts, lambda t: 1.3 if t < 8 else 1, g.BLUE)
    for naam, x, y, kleur in (('DOL', 1.2, 7.3, g.RED), ('Y-Δ', 5.4, 5.8, g.BROWN), ('SS', 3.6, 3.8, g.GREEN),
                               ('VSD', 8.2, 1.6, g.BLUE)):
        c.label(x, y, naam, kleur)
    for k in range(6):
        g.text(c.d, (c.px(2 * k), c.y1 + 6), '%d' % (2 * k), 12, anchor='ma')
    for k in range(5):
        g.text(c.d, (c.x0 - 6, c.py(2 * k)), '%d' % (2 * k), 12, anchor='rm')
    return c.img


def aanloop_tabel(g, taal):
    rijen = [START_KOP[taal]] + [[naam, ia, ma] for naam, (_, ia, ma) in zip(START_NAMEN[taal], START)]
    return g.table(rijen, [250, 120, 130], START_TITEL[taal])


TOEPASSING = {
    'NL': (['aanloopwijze', 'spanningsdip', 'geschikt voor'],
           ['groot', 'klein', 'matig', 'klein', 'zeer klein'],
           ['kleine motoren, sterk net', 'pompen, ventilatoren', 'zware aanloop', 'pompen, compressoren',
            'toerenregeling']),
    'EN': (['starting method', 'voltage dip', 'suits'],
           ['large', 'small', 'moderate', 'small', 'very small'],
           ['small motors, strong supply', 'pumps, fans', 'heavy starting', 'pumps, compressors', 'speed control']),
    'DE': (['Anlaufart', 'Spannungseinbruch', 'geeignet für'],
           ['groß', 'klein', 'mäßig', 'klein', 'sehr klein'],
           ['kleine Motoren, starkes Netz', 'Pumpen, Lüfter', 'Schweranlauf', 'Pumpen, Verdichter',
            'Drehzahlregelung']),
}
TOEPASSING_TITEL = {'NL': 'Aanloopwijze en spanningsdip', 'EN': 'Starting method and voltage dip',
                    'DE': 'Anlaufart und Spannungseinbruch'}


def aanloop_toepassing(g, taal):
    kop, dip, gebruik = TOEPASSING[taal]
    rijen = [kop] + [[n, dp, gb] for n, dp, gb in zip(START_NAMEN[taal], dip, gebruik)]
    return g.table(rijen, [220, 190, 260], TOEPASSING_TITEL[taal])


# ---------------------------------------------------------------- protection and touch safety
def afschakeltijden(g):
    rijen = [['U₀ (V)', 'TN (s)', 'TT (s)'], ['50 < U₀ ≤ 120', '0.8', '0.3'], ['120 < U₀ ≤ 230', '0.4', '0.2'],
             ['230 < U₀ ≤ 400', '0.2', '0.07'], ['U₀ > 400', '0.1', '0.04'], ['> 32 A', '5', '1']]
    return g.table(rijen, [200, 110, 110], 'IEC 60364-4-41, 411.3.2')


def aardlek(g, polen):
    img, d = g.canvas()
    g.title(d, 'RCD  %dP  IΔn' % polen)
    xs = [240 + 50 * i for i in range(polen)]
    kleuren = [g.BROWN, g.BLACK, g.GREY, g.BLUE] if polen == 4 else [g.BROWN, g.BLUE]
    for x, kleur in zip(xs, kleuren):
        d.line([x, 60, x, 150], fill=kleur, width=4)
        d.line([x, 150, x + 16, 185], fill=kleur, width=4)  # open contact
        d.line([x, 195, x, 430], fill=kleur, width=4)
    d.line([xs[0] - 20, 168, xs[-1] + 30, 168], fill=g.INK, width=2)  # contacts coupled
    # The summation transformer round all live conductors.
    cy = 300
    d.ellipse([xs[0] - 40, cy - 34, xs[-1] + 40, cy + 34], outline=g.RED, width=6)
    d.line([xs[-1] + 40, cy, 520, cy, 520, 230], fill=g.RED, width=2)
    d.rectangle([500, 190, 540, 230], outline=g.RED, width=3)  # trip relay
    d.line([520, 190, 520, 168, xs[-1] + 30, 168], fill=g.RED, width=2)
    g.text(d, (555, 210), 'IΔ', 18, fill=g.RED, anchor='lm')
    # Test button through a resistor.
    d.line([xs[0], 250, 150, 250], fill=g.INK, width=2)
    d.rectangle([120, 250, 150, 330], outline=g.INK, width=2)
    d.line([135, 330, 135, 360, xs[-1], 360], fill=g.INK, width=2)
    g.text(d, (120, 225), 'T', 20, bold=True)
    return img


def aardlek_symbool(g):
    img, d = g.canvas(480, 420)
    x = 240
    d.line([x, 40, x, 130], fill=g.INK, width=3)
    d.line([x, 130, x + 40, 200], fill=g.INK, width=3)
    d.line([x - 8, 120, x + 8, 140], fill=g.INK, width=3)
    d.line([x, 215, x, 380], fill=g.INK, width=3)
    d.ellipse([x - 45, 250, x + 45, 290], outline=g.INK, width=3)
    d.line([x + 45, 270, x + 110, 270, x + 110, 170, x + 28, 170], fill=g.INK, width=2)
    g.text(d, (x + 120, 250), 'IΔn', 26, bold=True)
    g.text(d, (x - 150, 300), '30 mA', 22, fill=g.RED)
    return img


def paneeltemperatuur(g):
    c = grafiek(g, 'θ (°C)', 'I / In', (20, 70), (0.7, 1.1))
    ts = g.linspace(20, 70, 200)
    c.curve(ts, lambda t: 1 - 0.005 * (t - 30), g.BLUE)
    c.curve(ts, lambda t: 1 - 0.005 * (t - 40), g.GREEN)
    c.vline(30, g.BLUE, '30 °C')
    c.vline(40, g.GREEN, '40 °C')
    for k in range(6):
        g.text(c.d, (c.px(20 + 10 * k), c.y1 + 6), '%d' % (20 + 10 * k), 12, anchor='ma')
    for v in (0.7, 0.8, 0.9, 1.0, 1.1):
        g.text(c.d, (c.x0 - 6, c.py(v)), '%.1f' % v, 12, anchor='rm')
    return c.img


def automaten_naast_elkaar(g):
    img, d = g.canvas()
    d.rectangle([40, 96, 600, 110], fill=g.GREY)  # DIN rail
    for i in range(9):
        x = 60 + 60 * i
        d.rounded_rectangle([x, 50, x + 50, 160], 6, fill=(245, 245, 245), outline=g.INK, width=2)
        d.rectangle([x + 18, 80, x + 32, 110], fill=g.INK)
    rijen = [('n', 'k'), ('1', '1.0'), ('2 – 3', '0.9'), ('4 – 5', '0.8'), ('6 – 9', '0.7'), ('≥ 10', '0.6')]
    for r, (n, k) in enumerate(rijen):
        y = 190 + 42 * r
        for tekst, x in ((n, 200), (k, 340)):
            d.rectangle([x, y, x + 140, y + 42], outline=g.GREY, fill=(225, 240, 215) if r == 0 else None)
            g.text(d, (x + 70, y + 21), tekst, 20, bold=(r == 0), anchor='mm')
    return img


def trafo_spanning(g):
    c = grafiek(g, 'S / Sn', 'U₂ (V)', (0, 1.2), (380, 430))
    xs = g.linspace(0, 1.2, 100)
    c.curve(xs, lambda s: 420 - 420 * s * (0.011 * 0.9 + 0.058 * 0.436), g.BLUE)
    d = c.d
    for v, label in ((420, 'U₀ 420 V'), (400, 'Un 400 V')):
        d.line([c.x0, c.py(v), c.x1, c.py(v)], fill=g.GREY, width=1)
        g.text(d, (c.x1 - 6, c.py(v) - 4), label, 14, fill=g.GREY, anchor='rs')
    for k in range(7):
        g.text(d, (c.px(0.2 * k), c.y1 + 6), '%.1f' % (0.2 * k), 12, anchor='ma')
    for v in range(380, 431, 10):
        g.text(d, (c.x0 - 6, c.py(v)), '%d' % v, 12, anchor='rm')
    g.text(d, (c.px(0.6), c.py(395)), 'uk 6 %, cos φ 0.9', 14, fill=g.BLUE)
    return c.img


# ---------------------------------------------------------------- laying
def legwijzen(g, codes):
    img, d = g.canvas(760, 230)
    for i, code in enumerate(codes):
        g.laying_cell(d, code, 15 + i * 146, 30, 140, 180)
    return img


def configuraties(g):
    img, d = g.canvas()
    cellen = [(60, 60), (340, 60), (60, 270), (340, 270)]
    for (x, y) in cellen:
        d.rectangle([x, y, x + 240, y + 180], outline=g.GREY)
    for i in range(3):
        g.cable_dot(d, 140 + 28 * i, 150, 13, False)
    for i in range(3):
        g.cable_dot(d, 400 + 55 * i, 150, 13, False)
    pijl2(g, d, 413, 185, 455, 185)
    g.text(d, (434, 192), 'De', 14, anchor='ma')
    drievoet(g, d, 180, 360, 15)
    for i in range(3):
        g.cable_dot(d, 460, 310 + 34 * i, 13, False)
    d.line([420, 290, 420, 420], fill=g.GREY, width=4)
    return img


def gebundeld(g):
    img, d = g.canvas()
    goot(g, d, 60, 580, 170)
    for x, y in [(150, 150), (185, 150), (220, 150), (168, 120), (203, 120), (255, 150)]:
        g.cable_dot(d, x, y, 16)
    n = ['n', '1', '2', '3', '4', '5', '6', '9', '12', '20']
    f = ['f', '1.00', '0.80', '0.70', '0.65', '0.60', '0.57', '0.50', '0.45', '0.38']
    for k, (a, b) in enumerate(zip(n, f)):
        x = 40 + 56 * k
        for r, t in enumerate((a, b)):
            d.rectangle([x, 260 + 40 * r, x + 56, 300 + 40 * r], outline=g.GREY,
                        fill=(225, 240, 215) if k == 0 else None)
            g.text(d, (x + 28, 280 + 40 * r), t, 16, bold=(k == 0), anchor='mm')
    g.text(d, (320, 380), 'IEC 60364-5-52, B.52.17', 16, anchor='ma')
    return img


def enkele_laag(g):
    img, d = g.canvas()
    goot(g, d, 60, 580, 170)
    for i in range(4):
        g.cable_dot(d, 100 + 34 * i, 152, 16)
    for i in range(4):
        g.cable_dot(d, 360 + 66 * i, 152, 16)
    pijl2(g, d, 360, 195, 426, 195)
    g.text(d, (393, 205), '≥ De', 14, anchor='ma')
    goot(g, d, 60, 580, 380)
    for i in range(4):
        drievoet(g, d, 110 + 120 * i, 348, 10)
    return img


def verticaal(g):
    img, d = g.canvas()
    for x in (260, 380):
        d.line([x, 30, x, 450], fill=g.GREY, width=6)
    for y in range(50, 450, 50):
        d.line([260, y, 380, y], fill=g.GREY, width=3)
    for y in range(60, 440, 44):
        g.cable_dot(d, 300, y, 14)
        g.cable_dot(d, 340, y + 20, 14)
    for y in (120, 260, 400):
        g.arrow(d, 470, y, 470, y - 70, g.RED, 3)
    g.text(d, (500, 200), 'θ ↑', 26, fill=g.RED)
    return img


def bundels_op_afstand(g):
    img, d = g.canvas()
    goot(g, d, 40, 600, 260)
    for x in (130, 320, 510):
        drievoet(g, d, x, 230, 14)
    pijl2(g, d, 130, 300, 320, 300)
    g.text(d, (225, 310), '2 De', 16, anchor='ma')
    return img


def banen(g, n):
    img, d = g.canvas()
    for k in range(n):
        y = 400 - 130 * k
        goot(g, d, 120, 520, y)
        for i in range(6):
            g.cable_dot(d, 160 + 40 * i, y - 18, 16)
    if n > 1:
        pijl2(g, d, 560, 400, 560, 270)
        g.text(d, (570, 335), '300 mm', 14, anchor='lm')
    d.line([100, 40, 100, 440], fill=g.GREY, width=6)
    return img


def grondkabel(g):
    img, d = g.canvas()
    d.rectangle([3, 130, g.W - 4, g.H - 4], fill=g.SOIL)
    d.line([3, 130, g.W - 4, 130], fill=(90, 140, 60), width=8)
    drievoet(g, d, 320, 340, 16)
    pijl2(g, d, 420, 134, 420, 340)
    g.text(d, (430, 240), '0.7 m', 20, anchor='lm')
    d.line([260, 250, 380, 250], fill=g.RED, width=4)  # warning tape
    return img


def grondweerstand(g):
    c = grafiek(g, 'w (%)', 'ρ (K·m/W)', (0, 25), (0, 3))
    xs = g.linspace(0, 25, 200)
    c.band(xs, lambda w: 0.35 + 1.9 * math.exp(-w / 3.0), lambda w: 0.6 + 2.4 * math.exp(-w / 3.5))
    c.curve(xs, lambda w: 0.45 + 2.1 * math.exp(-w / 3.2), g.BROWN)
    c.d.line([c.x0, c.py(2.5), c.x1, c.py(2.5)], fill=g.GREY, width=1)
    c.label(18, 2.55, '2.5 (IEC 60364-5-52)', g.GREY)
    for k in range(6):
        g.text(c.d, (c.px(5 * k), c.y1 + 6), '%d' % (5 * k), 12, anchor='ma')
    for v in range(4):
        g.text(c.d, (c.x0 - 6, c.py(v)), '%d' % v, 12, anchor='rm')
    return c.img


# ---------------------------------------------------------------- cable construction and fire
def milliken(g):
    """The skin-effect factor ys of IEC 60287-1-1 for round and segmental copper conductors at 50 Hz, 90 °C."""
    c = grafiek(g, 'S (mm²)', 'ys', (240, 2500), (0, 0.6), logx=True)
    sizes = g.logspace(240, 2500)

    def ys(s, ks):
        r = 0.017241 / s * (1 + 0.00393 * 70)  # ohm per metre at 90 °C
        xs = math.sqrt(8 * math.pi * 50 / r * 1e-7 * ks)
        if xs <= 2.8:
            return xs ** 4 / (192 + 0.8 * xs ** 4)
        if xs <= 3.8:
            return -0.136 - 0.0177 * xs + 0.0563 * xs ** 2
        return 0.354 * xs - 0.733
    c.curve(sizes, lambda s: ys(s, 1.0), g.RED)
    c.curve(sizes, lambda s: ys(s, 0.435), g.BLUE)
    c.label(1000, ys(1000, 1.0) + 0.03, 'ks = 1', g.RED)
    c.label(1300, ys(1300, 0.435) + 0.03, 'ks = 0.435', g.BLUE)
    for v in (0, 0.2, 0.4, 0.6):
        g.text(c.d, (c.x0 - 6, c.py(v)), '%.1f' % v, 12, anchor='rm')
    for s in (300, 500, 2000):
        g.text(c.d, (c.px(s), c.y1 + 6), '%d' % s, 12, anchor='ma')
    return c.img


def functiebehoud(g, soort):
    img, d = g.canvas()
    if soort == 'kabel':
        img = g.cable_section(3, False, False)
        d = ImageDraw.Draw(img)
        d.ellipse([230 - 150, 260 - 150, 230 + 150, 260 + 150], outline=(230, 200, 60), width=10)
        g.text(d, (460, 240), 'PH 120', 26, bold=True)
        g.text(d, (460, 280), 'IEC 60331', 18)
        return img
    if soort == 'baan':
        goot(g, d, 80, 560, 200)
        for i in range(5):
            g.cable_dot(d, 140 + 40 * i, 182, 16)
        for x in (120, 240, 360, 480):
            vlam(d, x, 440, 1.6)
        g.text(d, (320, 60), 'E30 · E60 · E90', 28, bold=True, anchor='ma')
        g.text(d, (320, 100), 'DIN 4102-12', 18, anchor='ma')
    else:
        d.line([320, 30, 320, 450], fill=(60, 60, 60), width=14)
        for y in range(70, 440, 90):
            d.rectangle([296, y, 344, y + 16], fill=g.GREY)
            d.line([344, y + 8, 420, y + 8], fill=g.GREY, width=6)
        d.line([420, 30, 420, 450], fill=(150, 150, 150), width=8)
        vlam(d, 200, 450, 2.0)
    return img


def cpr_klassen(g):
    img, d = g.canvas()
    g.title(d, 'CPR  EN 13501-6  EN 50575')
    klassen = ['Aca', 'B1ca', 'B2ca', 'Cca', 'Dca', 'Eca', 'Fca']
    for i, k in enumerate(klassen):
        x = 40 + 80 * i
        groen = int(200 - 25 * i)
        d.rounded_rectangle([x, 70, x + 72, 130], 8, fill=(255 - groen // 3, groen + 40, 120))
        g.text(d, (x + 36, 100), k, 20, bold=True, anchor='mm')
    g.arrow(d, 40, 150, 600, 150, g.GREY, 2)
    extra = [('s', ['s1a', 's1b', 's1', 's2', 's3']), ('d', ['d0', 'd1', 'd2']), ('a', ['a1', 'a2', 'a3'])]
    for r, (soort, waarden) in enumerate(extra):
        y = 200 + 80 * r
        g.text(d, (60, y + 25), soort, 26, bold=True, anchor='mm')
        for i, w in enumerate(waarden):
            x = 110 + 95 * i
            d.rectangle([x, y, x + 85, y + 50], outline=g.GREY)
            g.text(d, (x + 42, y + 25), w, 20, anchor='mm')
    return img


def atex(g):
    img, d = g.canvas()
    cx, cy, r = 320, 120, 90
    d.polygon([(cx + r * math.cos(math.radians(60 * i)), cy + r * math.sin(math.radians(60 * i))) for i in range(6)],
              fill=(250, 210, 40), outline=g.INK)
    g.text(d, (cx, cy), 'Ex', 54, bold=True, anchor='mm')
    delen = [('II', g.BLUE), ('2', g.GREEN), ('G', g.BROWN), ('Ex db', g.RED), ('IIB', g.BLUE), ('T4', g.GREEN),
             ('Gb', g.BROWN)]
    breedtes = [g.font(28, True).getlength(t) + 14 for t, _ in delen]
    x = (g.W - sum(breedtes) - 6 * (len(delen) - 1)) / 2
    for (tekst, kleur), w in zip(delen, breedtes):
        d.rounded_rectangle([x, 235, x + w, 280], 6, outline=kleur, width=3)
        g.text(d, (x + w / 2, 257), tekst, 28, bold=True, anchor='mm')
        x += w + 6
    rijen = [('T1', '450'), ('T2', '300'), ('T3', '200'), ('T4', '135'), ('T5', '100'), ('T6', '85')]
    for k, (t, graden) in enumerate(rijen):
        xx = 60 + 88 * k
        d.rectangle([xx, 320, xx + 88, 360], outline=g.GREY, fill=(225, 240, 215))
        d.rectangle([xx, 360, xx + 88, 400], outline=g.GREY)
        g.text(d, (xx + 44, 340), t, 18, bold=True, anchor='mm')
        g.text(d, (xx + 44, 380), graden + ' °C', 16, anchor='mm')
    return img


def crossbonding(g):
    img, d = g.canvas()
    ys = [140, 240, 340]
    kleuren = [g.BROWN, g.BLACK, g.GREY]
    for y, kleur in zip(ys, kleuren):
        d.line([40, y, 600, y], fill=kleur, width=10)
    grenzen = [40, 227, 413, 600]
    for x in grenzen[1:-1]:
        for y in ys:
            d.rectangle([x - 10, y - 14, x + 10, y + 14], fill=(230, 230, 230), outline=g.INK)
    # Screens change cable at each joint: a1 -> b2 -> c3.
    for x in grenzen[1:-1]:
        for i in range(3):
            d.line([x, ys[i] - 20, x + 30, ys[(i + 1) % 3] - 20], fill=g.COPPER, width=3)
    for x in (40, 600):
        d.line([x, ys[0] - 20, x, ys[-1] + 30], fill=g.COPPER, width=3)
        g.earth_symbol(d, x, ys[-1] + 30)
    for x in (133, 320, 506):
        g.text(d, (x, 60), 'L/3', 18, anchor='ma')
    return img


def crosslink_box(g):
    img, d = g.canvas()
    d.rounded_rectangle([120, 70, 520, 400], 12, outline=g.INK, width=4, fill=(245, 245, 245))
    for i in range(3):
        x = 200 + 120 * i
        d.line([x, 20, x, 150], fill=g.COPPER, width=6)
        d.rectangle([x - 18, 150, x + 18, 240], outline=g.INK, width=3)  # surge voltage limiter
        d.line([x - 10, 200, x + 10, 190], fill=g.RED, width=2)
        d.line([x, 240, x, 320], fill=g.INK, width=3)
    d.line([200, 320, 440, 320], fill=g.INK, width=3)
    d.line([320, 320, 320, 370], fill=g.INK, width=3)
    g.earth_symbol(d, 320, 370)
    g.text(d, (540, 190), 'SVL', 20, bold=True)
    return img


def pv_installatie(g):
    img, d = g.canvas()
    for k in range(3):
        x0, y0 = 40 + 130 * k, 70
        d.rectangle([x0, y0, x0 + 110, y0 + 170], fill=(30, 60, 130), outline=g.INK, width=2)
        for i in range(1, 3):
            d.line([x0 + 37 * i, y0, x0 + 37 * i, y0 + 170], fill=(180, 190, 220), width=1)
        for j in range(1, 5):
            d.line([x0, y0 + 34 * j, x0 + 110, y0 + 34 * j], fill=(180, 190, 220), width=1)
    d.line([95, 240, 95, 300, 480, 300], fill=g.RED, width=3)
    d.line([355, 240, 355, 320, 480, 320], fill=g.INK, width=3)
    g.symbol(d, 'converter', 520, 310)
    d.line([548, 310, 600, 310, 600, 420], fill=g.INK, width=3)
    g.symbol(d, 'building', 600, 430)
    g.text(d, (420, 280), '+', 20, fill=g.RED, bold=True)
    g.text(d, (420, 330), '−', 20, bold=True)
    return img
