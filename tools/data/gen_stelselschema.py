# Draws the four earthing-system schemas of the earthing-system form.
# Usage: gen_stelselschema.py <pictures folder>
import sys
from PIL import Image, ImageDraw, ImageFont
uit = sys.argv[1]
try:
    F = ImageFont.truetype('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 13)
    G = ImageFont.truetype('/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf', 20)
except OSError:
    F = G = ImageFont.load_default()
W, H = 300, 346
ZW, BL, GR, RO = (0, 0, 0), (40, 80, 200), (0, 140, 60), (190, 30, 30)

def aarde(d, x, y):
    d.line([(x, y), (x, y + 14)], fill=ZW, width=2)
    for i, b in enumerate((14, 9, 4)):
        d.line([(x - b, y + 14 + 4 * i), (x + b, y + 14 + 4 * i)], fill=ZW, width=2)

def teken(naam):
    im = Image.new('RGB', (W, H), 'white')
    d = ImageDraw.Draw(im)
    d.text((W // 2, 14), naam, font=G, fill=ZW, anchor='mt')
    # source: star point of the transformer's secondary
    sx = 40
    ys = [70, 100, 130]
    for i, y in enumerate(ys):
        d.line([(sx, y), (W - 50, y)], fill=ZW, width=2)
        d.text((W - 46, y), 'L%d' % (i + 1), font=F, fill=ZW, anchor='lm')
    d.line([(sx, ys[0]), (sx, 200)], fill=ZW, width=2)
    for y in ys:
        d.ellipse([(sx - 3, y - 3), (sx + 3, y + 3)], fill=ZW)
    # load: a frame with its exposed conductive part
    kx0, ky0, kx1, ky1 = 150, 230, 250, 290
    d.rectangle([(kx0, ky0), (kx1, ky1)], outline=ZW, width=2)
    for i, y in enumerate(ys):
        x = kx0 + 20 + 25 * i
        d.line([(x, y), (x, ky0)], fill=ZW, width=1)
        d.ellipse([(x - 3, y - 3), (x + 3, y + 3)], fill=ZW)
    if naam == 'IT':
        d.rectangle([(sx - 8, 200), (sx + 8, 230)], outline=ZW, width=2)
        d.text((sx + 12, 215), 'Z', font=F, fill=ZW, anchor='lm')
        aarde(d, sx, 230)
    else:
        aarde(d, sx, 200)
    if naam == 'TN-C':
        d.line([(sx, 160), (W - 50, 160)], fill=GR, width=3)
        d.text((W - 46, 160), 'PEN', font=F, fill=GR, anchor='lm')
        d.line([(kx1 - 10, 160), (kx1 - 10, ky0)], fill=GR, width=2)
        d.ellipse([(kx1 - 13, 157), (kx1 - 7, 163)], fill=GR)
    elif naam == 'TN-S':
        d.line([(sx, 160), (W - 50, 160)], fill=BL, width=2)
        d.text((W - 46, 160), 'N', font=F, fill=BL, anchor='lm')
        d.line([(sx, 185), (W - 50, 185)], fill=GR, width=3)
        d.text((W - 46, 185), 'PE', font=F, fill=GR, anchor='lm')
        d.line([(kx1 - 10, 185), (kx1 - 10, ky0)], fill=GR, width=2)
        d.ellipse([(kx1 - 13, 182), (kx1 - 7, 188)], fill=GR)
    else:
        # the exposed part has its own earth electrode
        d.line([(kx1, ky1 - 10), (kx1 + 20, ky1 - 10), (kx1 + 20, ky1 + 10)], fill=GR, width=2)
        aarde(d, kx1 + 20, ky1 + 10)
        if naam == 'TT':
            d.line([(sx, 160), (W - 50, 160)], fill=BL, width=2)
            d.text((W - 46, 160), 'N', font=F, fill=BL, anchor='lm')
            d.text((sx + 22, 210), 'Rb', font=F, fill=RO, anchor='lm')
            d.text((kx1 + 8, ky1 + 24), 'Ra', font=F, fill=RO, anchor='rm')
    im.save('%s/%s.png' % (uit, naam))

for n in ('TN-C', 'TN-S', 'TT', 'IT'):
    teken(n)
