#pragma once
// The main window's glyphs and tool pictures, drawn in code so that they scale with the screen.
#include <QBrush>
#include <QIcon>
#include <QPixmap>

enum class Glyph { nieuw, recent, openen, opslaan, opslaan_als, afdrukken };
QIcon teken_glyph(Glyph g, int px);

// The light-grey band along the top edge: a brush from grey at the top to white at `hoogte` pixels, painted
// as the band's background, so that only the part on screen is drawn and no picture is kept.
QBrush kleurverloop(int hoogte);

enum class Gereedschap { notitie, ventilatie, omrekentool, rekenmachine };
QPixmap teken_gereedschap(Gereedschap g, int breedte, int hoogte);
