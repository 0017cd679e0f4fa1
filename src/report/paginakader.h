#pragma once
// The frame every printout shares: the page header at the top of the first page (logo, company,
// title by report kind, project block) and the page footer at the end.
#include <QDateTime>
#include <QString>
#include <functional>

// Report kinds of the header title.
constexpr int rapport_kabel = 1;
constexpr int rapport_ventilatie = 6;
constexpr int rapport_aanvraag = 205;
constexpr int rapport_brandklasse = 210;

void print_paginakop(int kolom, bool staand, int soort, const QString& naam);
void print_paginavoet(int kolom, bool staand, int lege_regels);

struct PrinterinfoVraag;
// A form's printout: the print-information dialog, the printer choice, a portrait job in 10 pt, the page
// header of the report kind `vraag.soort`, what `inhoud` prints and the page footer. False when the user
// stopped it anywhere (nothing is printed then).
bool druk_formulier_af(const PrinterinfoVraag& vraag, const std::function<void()>& inhoud);

// Date and time of the header's project block, in the report language: "11 sept 2026/05:42".
QString print_datum_tijd(const QDateTime& moment);
// The clock the header reads; tests set a fixed moment.
extern std::function<QDateTime()> rapport_klok;
