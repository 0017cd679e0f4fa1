#pragma once
// The picture viewer of information pictures and the date picker.
#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

// Caption of the picture viewer; languages without their own keep the previous one.
extern QString infoplaatje_caption;

// Shows a PNG, JPEG or bitmap file sized to the screen, modeless; nothing happens when the file
// does not exist.
void toon_plaatje(const QString& nl, const QString& en, const QString& de, const QString& bestand,
                  bool half_scherm);

// Window geometry of the picture viewer. `venster` and `beeld` are the window's and the image's
// current sizes, `paneel_hoogte` the height of the button panel.
QRect bereken_plaatjevenster(QSize plaatje, QSize scherm, QRect venster, QSize beeld, int paneel_hoogte,
                             bool half_scherm);

// Shows the date picker at today; the chosen date as text in the language, or empty.
QString kies_datum();
QString datum_als_tekst(const QDate& datum, int taal);
