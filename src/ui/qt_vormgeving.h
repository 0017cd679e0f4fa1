#pragma once
// Fonts, colours and sizes of the designed windows in Qt terms.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QString>

class QWidget;

// The font a design names, mapped to its metric twin where the design's font is not installed
// (Arial -> Liberation Sans, Courier New -> Liberation Mono, ...).
QString qt_lettertype(const QString& naam);
QFont qt_font(const QString& naam, int punten, bool vet = false);

// The system's font set-up (its configuration files and font caches, some milliseconds) is otherwise done
// when the first font is looked up, in the middle of building the main window. `bereid_lettertypen_voor`
// starts it on a helper thread before the application object is made; `wacht_op_lettertypen` waits for it
// before the first window is built, so that the two never set it up side by side.
void bereid_lettertypen_voor();
void wacht_op_lettertypen();

// A platform colour value 0x00BBGGRR.
QColor qt_kleur(int kleur);
// Background colour of a widget (panels, labels, memos).
void zet_achtergrond(QWidget* w, int kleur);

// Places a widget at its design position and size times the screen factor.
void plaats(QWidget* w, int links, int boven, int breedte, int hoogte);

// The help tag a control carries for the help system.
void zet_helptag(QWidget* w, const QString& tag);

// The picture in a file. A PNG or BMP is read as one outright: a reader left to find the format itself first
// loads every image plugin, which costs the start-up some milliseconds.
QPixmap lees_plaatje(const QString& pad);

// The style's standard picture at `px` pixels, as style()->standardIcon(soort).pixmap(px) gives it. Qt's icon
// decodes every size it ships (16, 32 and 128 px) to hand out one; for the style's own pictures only the one
// size that is used is read.
QPixmap stijlplaatje(const QWidget* w, QStyle::StandardPixmap soort, int px);

// The style's standard icon where it is one of the common style's own pictures that is read without the
// image plugins (the menu bar's extension button); a null icon where the style's own way must be taken.
QIcon stijlicoon(const QStyle* stijl, QStyle::StandardPixmap soort, const QStyleOption* optie);

// The key under which Qt's own QPixmap load keeps a file's picture in the pixmap cache.
QString pixmapsleutel(const QString& pad);
// Fusion draws a group box's frame from a picture of its own that it loads by file name when the first group
// box is painted, and that load first loads every image plugin to find the format. The picture is read here as
// PNG outright and left in the cache where that load looks first. Were the key ever to differ, the frame is
// loaded the long way as before.
void bereid_stijlplaatjes_voor();
