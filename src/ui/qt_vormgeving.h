#pragma once
// Fonts, colours and sizes of the designed windows in Qt terms.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStyle>
#include <QString>

class QWidget;

// The font a design names, mapped to its metric twin where the design's font is not installed
// (Arial -> Liberation Sans, Courier New -> Liberation Mono, ...).
QString qt_lettertype(const QString& naam);
QFont qt_font(const QString& naam, int punten, bool vet = false);

// A platform colour value 0x00BBGGRR.
QColor qt_kleur(int kleur);
// Background colour of a widget (panels, labels, memos).
void zet_achtergrond(QWidget* w, int kleur);

// Places a widget at its design position and size times the screen factor.
void plaats(QWidget* w, int links, int boven, int breedte, int hoogte);

// The help tag a control carries for the help system.
void zet_helptag(QWidget* w, const QString& tag);

// The style's standard picture at `px` pixels, as style()->standardIcon(soort).pixmap(px) gives it. Qt's icon
// decodes every size it ships (16, 32 and 128 px) to hand out one; for the style's own pictures only the one
// size that is used is read.
QPixmap stijlplaatje(const QWidget* w, QStyle::StandardPixmap soort, int px);
