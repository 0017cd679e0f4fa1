"""Drawings of the life-cycle pictures that the economic sizing's LCA button and the life-cycle topics show:
the circular flow of a cable's materials, the steps from rules to a published environmental declaration, the
core impact categories of EN 15804 and the life-cycle stages of EN 15978. Our own drawings; the labels are the
standards' terms in English, so one picture serves every language. Used by gen_help_pictures.py, which passes
itself as `g`.
"""
import math


def pictures(g):
    return {
        'LCA_kringloop.png': lambda: kringloop(g),
        'EPD_proces.png': lambda: epd_proces(g),
        'Impactcategorieen_EN15804.png': lambda: impactcategorieen(g),
        'Levenscyclusfasen_EN15978.png': lambda: levenscyclusfasen(g),
    }


def blok(g, d, x0, y0, x1, y1, tekst, vulling, grootte=15):
    d.rounded_rectangle([x0, y0, x1, y1], radius=8, fill=vulling, outline=g.INK, width=2)
    regels = tekst.split('\n')
    hoogte = grootte + 4
    y = (y0 + y1) / 2 - hoogte * (len(regels) - 1) / 2
    for r in regels:
        g.text(d, ((x0 + x1) / 2, y), r, grootte, anchor='mm')
        y += hoogte


def kringloop(g):
    """Materials go round: extraction, production, use, and back through recovery instead of to waste."""
    img, d = g.canvas()
    g.title(d, 'Life cycle of a cable: materials kept in the loop')
    cx, cy, r = 320, 262, 168
    stappen = ('Raw material', 'Production', 'Transport\n& installation', 'Use', 'Dismantling',
               'Recycling\nCu / Al / plastics')
    kleuren = ((225, 240, 215), (215, 230, 245), (245, 235, 210), (250, 225, 215), (235, 225, 245),
               (210, 240, 235))
    n = len(stappen)
    punten = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * i / n
        punten.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # Arrows between the stages, on the middle part of each side of the ring.
    for i in range(n):
        (x0, y0), (x1, y1) = punten[i], punten[(i + 1) % n]
        g.arrow(d, x0 + 0.3 * (x1 - x0), y0 + 0.3 * (y1 - y0), x0 + 0.7 * (x1 - x0), y0 + 0.7 * (y1 - y0),
                fill=g.GREEN, width=4)
    for (x, y), s, k in zip(punten, stappen, kleuren):
        blok(g, d, x - 66, y - 24, x + 66, y + 24, s, k, 14)
    g.text(d, (cx, cy - 10), 'less new material', 15, fill=g.GREEN, bold=True, anchor='mm')
    g.text(d, (cx, cy + 12), 'less CO2', 15, fill=g.GREEN, bold=True, anchor='mm')
    # What leaves the loop.
    x, y = punten[4]
    g.arrow(d, x - 40, y + 26, x - 80, y + 80, fill=g.GREY, width=3)
    g.text(d, (x - 84, y + 84), 'waste', 14, fill=g.GREY, anchor='rm')
    return img


def epd_proces(g):
    """From the product rules to a published declaration, with the verification between."""
    img, d = g.canvas(760, 300)
    g.title(d, 'From life-cycle assessment to a published declaration', 760)
    stappen = ('Product\ncategory rules', 'Life-cycle\ninventory', 'Impact\nassessment', 'Declaration\n(EPD)',
               'Independent\nverification', 'Publication')
    breedte, tussen, x, y = 100, 24, 20, 110
    for i, s in enumerate(stappen):
        vulling = (225, 240, 215) if i in (0, 5) else (215, 230, 245)
        blok(g, d, x, y, x + breedte, y + 70, s, vulling, 13)
        if i < len(stappen) - 1:
            g.arrow(d, x + breedte + 2, y + 35, x + breedte + tussen - 2, y + 35, fill=g.INK, width=2)
        x += breedte + tussen
    g.text(d, (380, 225), 'inputs: materials, energy, transport   ·   outputs: emissions, waste', 14, anchor='mm')
    g.text(d, (380, 252), 'results per declared unit, e.g. 1 m of cable', 14, fill=g.GREY, anchor='mm')
    return img


def impactcategorieen(g):
    rijen = [
        ('Indicator', 'Abbreviation', 'Unit'),
        ('Climate change, total', 'GWP-total', 'kg CO2 eq.'),
        ('Climate change, fossil', 'GWP-fossil', 'kg CO2 eq.'),
        ('Climate change, biogenic', 'GWP-biogenic', 'kg CO2 eq.'),
        ('Climate change, land use', 'GWP-luluc', 'kg CO2 eq.'),
        ('Ozone depletion', 'ODP', 'kg CFC-11 eq.'),
        ('Acidification', 'AP', 'mol H+ eq.'),
        ('Eutrophication, fresh water', 'EP-freshwater', 'kg P eq.'),
        ('Eutrophication, marine', 'EP-marine', 'kg N eq.'),
        ('Eutrophication, terrestrial', 'EP-terrestrial', 'mol N eq.'),
        ('Photochemical ozone formation', 'POCP', 'kg NMVOC eq.'),
        ('Depletion of minerals and metals', 'ADP-minerals&metals', 'kg Sb eq.'),
        ('Depletion of fossil resources', 'ADP-fossil', 'MJ'),
        ('Water use', 'WDP', 'm3 world eq. deprived'),
    ]
    return g.table(rijen, (290, 190, 200), 'Core environmental impact indicators (EN 15804)')


def levenscyclusfasen(g):
    """The modules A to D of a building product's life, each with its sub-stages."""
    img, d = g.canvas(900, 360)
    g.title(d, 'Life-cycle stages (EN 15978)', 900)
    groepen = (
        ('A1-A3 Product', (225, 240, 215), ('A1 Raw material', 'A2 Transport', 'A3 Manufacturing')),
        ('A4-A5 Construction', (215, 230, 245), ('A4 Transport', 'A5 Installation')),
        ('B1-B7 Use', (245, 235, 210), ('B1 Use', 'B2 Maintenance', 'B3 Repair', 'B4 Replacement',
                                        'B5 Refurbishment', 'B6 Operational energy', 'B7 Operational water')),
        ('C1-C4 End of life', (250, 225, 215), ('C1 Demolition', 'C2 Transport', 'C3 Waste processing',
                                                'C4 Disposal')),
        ('D Beyond the life', (235, 225, 245), ('Reuse', 'Recovery', 'Recycling')),
    )
    breedte, x = 168, 20
    for kop, kleur, stappen in groepen:
        blok(g, d, x, 50, x + breedte - 8, 90, kop, kleur, 14)
        y = 100
        for s in stappen:
            d.rectangle([x, y, x + breedte - 8, y + 26], fill=kleur, outline=g.GREY)
            g.text(d, (x + 6, y + 5), s, 12)
            y += 30
        x += breedte + 4
    # The cable's losses belong to B6: that is what the economic sizing weighs against the material (A1-A3).
    xb = 20 + 2 * (breedte + 4)
    d.rectangle([xb - 2, 248, xb + breedte - 6, 278], outline=g.RED, width=3)
    g.text(d, (xb, 320), 'B6: the losses of the cable', 13, fill=g.RED)
    return img
