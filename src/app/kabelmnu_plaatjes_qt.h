#pragma once
// The main window's glyphs and tool pictures, drawn in code so that they scale with the screen.
#include <QIcon>
#include <QPixmap>

enum class Glyph { nieuw, recent, openen, opslaan, opslaan_als, afdrukken };
QIcon teken_glyph(Glyph g, int px);

// The light-grey band along the top edge.
QPixmap teken_kleurverloop(int breedte, int hoogte);

enum class Gereedschap { notitie, ventilatie, omrekentool, rekenmachine };
QPixmap teken_gereedschap(Gereedschap g, int breedte, int hoogte);
