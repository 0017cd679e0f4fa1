"""Drawings of the life-cycle (CO2) help pictures: the material loop, the steps to an environmental product
declaration, the impact categories with their units, the life-cycle stages and what the life-cycle window
counts of them, and a cable cast in a floor. Each in Dutch, English and German (_NL, _EN, _DE).
Used by gen_help_pictures.py, which passes itself as `g`; run alone it draws only these pictures.
"""
import math
import os
import sys

TALEN = ('NL', 'EN', 'DE')


def t(nl, en, de):
    return {'NL': nl, 'EN': en, 'DE': de}


def pijl(g, d, x0, y0, x1, y1, kleur=None, breedte=3):
    g.arrow(d, x0, y0, x1, y1, fill=kleur or g.INK, width=breedte)


def blok(g, d, x, y, w, h, regels, vul=(232, 245, 224), rand=None, grootte=14):
    d.rounded_rectangle([x, y, x + w, y + h], 10, fill=vul, outline=rand or g.GREEN, width=2)
    n = len(regels)
    for i, r in enumerate(regels):
        g.text(d, (x + w // 2, y + h // 2 + (i - (n - 1) / 2) * (grootte + 4)), r, grootte, anchor='mm')


def kringloop(g, taal):
    stappen = [
        t(['Grondstof', 'winnen'], ['Raw material', 'extraction'], ['Rohstoff-', 'gewinnung']),
        t(['Kabel', 'maken'], ['Cable', 'manufacture'], ['Kabel-', 'herstellung']),
        t(['Vervoer en', 'aanleg'], ['Transport and', 'installation'], ['Transport und', 'Verlegung']),
        t(['Gebruik', '(verliezen)'], ['Use', '(losses)'], ['Nutzung', '(Verluste)']),
        t(['Inzamelen', 'en scheiden'], ['Collecting', 'and sorting'], ['Sammeln', 'und Trennen']),
        t(['Recyclen of', 'hergebruiken'], ['Recycling or', 'reuse'], ['Recycling oder', 'Wiederverwendung']),
    ]
    img, d = g.canvas(640, 520)
    g.title(d, t('Kringloop van kabelmateriaal', 'The loop of cable material', 'Kreislauf des Kabelmaterials')[taal])
    cx, cy, r = 320, 275, 170
    punten = []
    for i in range(len(stappen)):
        a = -math.pi / 2 + 2 * math.pi * i / len(stappen)
        punten.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for i in range(len(stappen)):
        (x0, y0), (x1, y1) = punten[i], punten[(i + 1) % len(stappen)]
        # From the rim of one box to the rim of the next, along the circle's chord.
        dx, dy = x1 - x0, y1 - y0
        lengte = math.hypot(dx, dy)
        ux, uy = dx / lengte, dy / lengte
        kleur = g.GREEN if i >= 3 else g.INK
        pijl(g, d, x0 + 62 * ux, y0 + 38 * uy, x1 - 62 * ux, y1 - 38 * uy, kleur)
    for (x, y), stap in zip(punten, stappen):
        blok(g, d, int(x - 70), int(y - 30), 140, 60, stap[taal], grootte=13)
    g.text(d, (cx, cy - 10), 'CO2', 26, fill=g.GREY, bold=True, anchor='mm')
    g.text(d, (cx, cy + 18), t('minder nieuw materiaal', 'less new material', 'weniger neues Material')[taal], 13,
           fill=g.GREY, anchor='mm')
    g.text(d, (cx, 505), t('Wat gerecycled of hergebruikt wordt, telt niet mee in de materiaaluitstoot.',
                           'What is recycled or reused does not count in the material emission.',
                           'Was recycelt oder wiederverwendet wird, zählt nicht zur Materialemission.')[taal],
           13, anchor='mm')
    return img


def epd_proces(g, taal):
    stappen = [
        t(['Productregels', '(PCR)'], ['Product category', 'rules (PCR)'], ['Produktkategorie-', 'regeln (PCR)']),
        t(['Gegevens van', 'de fabriek'], ['Data from', 'the factory'], ['Daten aus', 'dem Werk']),
        t(['Levenscyclus-', 'analyse (LCA)'], ['Life cycle', 'assessment (LCA)'], ['Ökobilanz', '(LCA)']),
        t(['Controle door', 'een derde'], ['Third-party', 'verification'], ['Prüfung durch', 'Dritte']),
        t(['Milieuverklaring', '(EPD)'], ['Environmental', 'product', 'declaration (EPD)'],
          ['Umwelt-Produkt-', 'deklaration (EPD)']),
    ]
    img, d = g.canvas(900, 300)
    g.title(d, t('Van gegevens naar milieuverklaring', 'From data to environmental declaration',
                 'Von den Daten zur Umweltdeklaration')[taal], 900)
    x = 20
    for i, stap in enumerate(stappen):
        blok(g, d, x, 90, 150, 80, stap[taal], vul=(225, 235, 250) if i == 4 else (232, 245, 224),
             rand=g.BLUE if i == 4 else g.GREEN, grootte=13)
        if i < len(stappen) - 1:
            pijl(g, d, x + 152, 130, x + 178, 130)
        x += 178
    g.text(d, (450, 215), t('Per fase (A1 tot D) de milieu-impact per eenheid product, bijvoorbeeld per meter kabel.',
                            'Per stage (A1 to D) the environmental impact per unit of product, e.g. per metre of cable.',
                            'Je Phase (A1 bis D) die Umweltwirkung pro Produkteinheit, z. B. pro Meter Kabel.')[taal],
           14, anchor='mm')
    g.text(d, (450, 245), t('Dit venster geeft een indicatie, geen getoetste verklaring.',
                            'This window gives an indication, not a verified declaration.',
                            'Dieses Fenster gibt eine Indikation, keine geprüfte Deklaration.')[taal],
           14, fill=g.GREY, anchor='mm')
    return img


def impactcategorieen(g, taal):
    kop = t(['Milieu-impact', 'Eenheid'], ['Impact category', 'Unit'], ['Wirkungskategorie', 'Einheit'])[taal]
    rijen = [
        (t('Klimaatverandering', 'Climate change', 'Klimawandel'), 'kg CO2-eq'),
        (t('Aantasting ozonlaag', 'Ozone depletion', 'Ozonabbau'), 'kg CFC-11-eq'),
        (t('Verzuring', 'Acidification', 'Versauerung'), 'mol H+-eq'),
        (t('Vermesting zoet water', 'Eutrophication, fresh water', 'Eutrophierung Süßwasser'), 'kg P-eq'),
        (t('Smogvorming', 'Photochemical ozone formation', 'Bildung von Sommersmog'), 'kg NMVOC-eq'),
        (t('Uitputting metalen en mineralen', 'Depletion of metals and minerals',
           'Verknappung von Metallen und Mineralien'), 'kg Sb-eq'),
        (t('Uitputting fossiele brandstoffen', 'Depletion of fossil fuels', 'Verknappung fossiler Brennstoffe'),
         'MJ'),
        (t('Waterverbruik', 'Water use', 'Wasserverbrauch'), 'm³'),
    ]
    tabel = [kop] + [[naam[taal], eenheid] for naam, eenheid in rijen]
    img = g.table(tabel, [380, 160], t('Milieu-impactcategorieën van een LCA', 'Impact categories of an LCA',
                                       'Wirkungskategorien einer Ökobilanz')[taal])
    d = __import__('PIL.ImageDraw', fromlist=['Draw']).Draw(img)
    # The one this window estimates.
    d.rectangle([20, 55 + 30, 20 + 540, 55 + 60], outline=g.RED, width=3)
    return img


def levensfasen(g, taal):
    fasen = [
        ('A1-A3', t('Product', 'Product', 'Herstellung'), (205, 230, 245)),
        ('A4-A5', t('Bouw', 'Construction', 'Errichtung'), (225, 240, 215)),
        ('B1-B7', t('Gebruik', 'Use', 'Nutzung'), (250, 235, 200)),
        ('C1-C4', t('Einde levensduur', 'End of life', 'Lebensende'), (235, 220, 235)),
        ('D', t('Buiten de grens', 'Beyond the boundary', 'Jenseits der Grenze'), (230, 230, 230)),
    ]
    img, d = g.canvas(900, 360)
    g.title(d, t('Levensfasen en wat dit venster telt', 'Life-cycle stages and what this window counts',
                 'Lebenszyklusphasen und was dieses Fenster zählt')[taal], 900)
    breedtes = [170, 150, 170, 190, 180]
    x = 20
    midden = []
    for (code, naam, kleur), w in zip(fasen, breedtes):
        d.rectangle([x, 60, x + w - 6, 140], fill=kleur, outline=g.GREY)
        g.text(d, (x + (w - 6) // 2, 82), code, 18, bold=True, anchor='mm')
        g.text(d, (x + (w - 6) // 2, 114), naam[taal], 14, anchor='mm')
        midden.append(x + (w - 6) // 2)
        x += w
    telt = [
        (0, t('productie en materiaal', 'production and material', 'Produktion und Material')),
        (1, t('transport (A4)', 'transport (A4)', 'Transport (A4)')),
        (2, t('energieverlies (B6)', 'energy loss (B6)', 'Energieverlust (B6)')),
        (3, t('afvoer van wat niet', 'disposal of what is', 'Entsorgung des nicht')),
    ]
    for i, tekst in telt:
        pijl(g, d, midden[i], 150, midden[i], 190, g.RED)
        g.text(d, (midden[i], 205), tekst[taal], 13, anchor='mm')
    g.text(d, (midden[3], 223), t('gerecycled wordt', 'not recycled', 'Recycelten')[taal], 13, anchor='mm')
    g.text(d, (midden[4], 205), t('(niet geteld)', '(not counted)', '(nicht gezählt)')[taal], 13, fill=g.GREY,
           anchor='mm')
    g.text(d, (450, 275), t('Totaal = productie + materiaal + transport + energieverlies',
                            'Total = production + material + transport + energy loss',
                            'Summe = Produktion + Material + Transport + Energieverlust')[taal], 16, bold=True,
           anchor='mm')
    g.text(d, (450, 310), t('in kg CO2; het energieverlies volgt uit de belasting, de bedrijfsuren en de jaren',
                            'in kg CO2; the energy loss follows from the load, the operating hours and the years',
                            'in kg CO2; der Energieverlust folgt aus Last, Betriebsstunden und Jahren')[taal], 14,
           fill=g.GREY, anchor='mm')
    return img


def leiding_in_vloer(g, taal):
    img, d = g.canvas(640, 400)
    g.title(d, t('Kabel in een gestorte vloer', 'Cable cast into a floor', 'Kabel in einem gegossenen Boden')[taal])
    beton = (190, 190, 185)
    d.rectangle([40, 150, 520, 270], fill=beton, outline=g.INK, width=2)
    for i in range(40):
        x = 50 + (i * 53) % 460
        y = 160 + (i * 37) % 100
        d.ellipse([x, y, x + 5, y + 5], fill=(150, 150, 145))
    # The cable straight in the concrete, no conduit around it.
    d.line([40, 211, 520, 211], fill=g.COPPER, width=8)
    g.text(d, (280, 120), t('beton', 'concrete', 'Beton')[taal], 16, anchor='mm')
    d.line([520, 211, 545, 211], fill=g.INK, width=1)
    g.text(d, (550, 211), t('kabel', 'cable', 'Kabel')[taal], 14, anchor='lm')
    d.line([430, 290, 500, 230], fill=g.RED, width=4)
    d.line([430, 230, 500, 290], fill=g.RED, width=4)
    g.text(d, (320, 320), t('Niet terug te winnen: 0 % recyclebaar', 'Cannot be recovered: 0 % recyclable',
                            'Nicht rückgewinnbar: 0 % recycelbar')[taal], 16, bold=True, fill=g.RED, anchor='mm')
    g.text(d, (320, 352), t('Een kabel in een buis kan er later wel uit.', 'A cable in a conduit can be pulled out later.',
                            'Ein Kabel im Rohr lässt sich später herausziehen.')[taal], 14, anchor='mm')
    return img


def pictures(g):
    p = {}
    for taal in TALEN:
        p['LCA_kringloop_%s.png' % taal] = lambda taal=taal: kringloop(g, taal)
        p['LCA_EPD_proces_%s.png' % taal] = lambda taal=taal: epd_proces(g, taal)
        p['LCA_impactcategorieen_%s.png' % taal] = lambda taal=taal: impactcategorieen(g, taal)
        p['LCA_levensfasen_%s.png' % taal] = lambda taal=taal: levensfasen(g, taal)
        p['LCA_kabel_in_vloer_%s.png' % taal] = lambda taal=taal: leiding_in_vloer(g, taal)
    return p


if __name__ == '__main__':
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import gen_help_pictures as g
    for naam, maak in pictures(g).items():
        g.save(maak(), g.HELP, naam)
