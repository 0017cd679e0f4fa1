#include "printen.h"

#include <QFileInfo>
#include <algorithm>

#include "getallen.h"
#include "instellingen.h"
#include "melding.h"
#include "platform.h"
#include "register.h"
#include "schermmaat.h"
#include "shell.h"
#include "tekstbestand.h"
#include "woorden.h"

int print_paginanr = 0;
bool print_nieuwe_pagina = false;
int print_ypositie = 0;
int& print_regelpositie = print_ypositie;
int print_kolombreedte = 0;
double print_regelhoogte = 1.1;
int logo_melding_uit = 0;

namespace {

// The last job could not be finished: its PDF is not opened as if it were the new printout.
bool laatste_taak_mislukt = false;

// A page break inside the page top (logo lines, page-number line) must not break again: on a page
// too small for the top it would never end.
bool bezig_met_paginawissel = false;

bool is_true(const QString& waarde) {
  return maak_hoofdletters(waarde) == QStringLiteral("TRUE");
}

// A number as the user typed it: a decimal comma or the letter o is accepted as well.
double logo_getal(const QString& naam) {
  bool ok = false;
  const double waarde =
      maak_invoer_numeriek(lees_registry_string(registersleutel, naam)).trimmed().toDouble(&ok);
  return ok ? waarde : 0.0;
}

// The PDF that this job writes, when the user asked for it to be replaced and opened; else empty.
QString pdf_om_te_vervangen() {
  if (!printer2pdf || pdf_bestandsnaam.isEmpty()) return {};
  if (!is_true(lees_registry_string(registersleutel, QStringLiteral("printer2pdf_meteenopenen")))) return {};
  QString naam = pdf_bestandsnaam;
  check_extensie(naam, QStringLiteral("pdf"), false, true);
  return naam;
}

// A file of the name this job writes is replaced only when the user agrees.
bool mag_pdf_schrijven() {
  const QString pdf = printer_canvas().pdf_bestand();
  if (pdf.isEmpty() || !QFileInfo::exists(pdf)) return true;
  return toon_melding(melding_vraag, QString(),
                      QStringLiteral("Het bestand ") + pdf + QStringLiteral(" bestaat al."),
                      QStringLiteral("Wilt u het vervangen?"),
                      QStringLiteral("The file ") + pdf + QStringLiteral(" already exists."),
                      QStringLiteral("Do you want to replace it?"),
                      QStringLiteral("Die Datei ") + pdf + QStringLiteral(" existiert bereits."),
                      QStringLiteral("Möchten Sie sie ersetzen?"), QStringLiteral("ja"),
                      QStringLiteral("nee")) == melding_knop1;
}

bool is_bestand_van_deze_taak(const QString& naam) {
  const QString doel = printer_canvas().pdf_bestand();
  return !doel.isEmpty() && QFileInfo(doel).absoluteFilePath() == QFileInfo(naam).absoluteFilePath();
}

void meld_logo(bool naam_te_kort, const QString& naam) {
  if (logo_melding_uit == 1) return;
  int antwoord;
  if (naam_te_kort)
    antwoord =
        toon_melding(melding_info, QString(), QStringLiteral("Fout in de bestandsnaam van het logo."),
                     QStringLiteral("(Bestandsnaam staat ingesteld als '") + naam + QStringLiteral("')."),
                     QStringLiteral("Error in the logo file name."),
                     QStringLiteral("(File name is set as '") + naam + QStringLiteral("')."),
                     QStringLiteral("Fehler im Dateiname vom Logo."),
                     QStringLiteral("(Dateiname ist eingestellt als '") + naam + QStringLiteral("')."),
                     QString(), QStringLiteral("niet meer tonen"));
  else
    antwoord = toon_melding(melding_info, QString(),
                            QStringLiteral("Logo bestand niet aanwezig of niet goed ingesteld."),
                            QStringLiteral("(Bestandsnaam staat ingesteld als ") + naam + QStringLiteral(")"),
                            QStringLiteral("Logo file not present or not correctly set."),
                            QStringLiteral("(File name is set as ") + naam + QStringLiteral(")"),
                            QStringLiteral("Logo Datei nicht vorhanden oder nicht richtig eingestellt."),
                            QStringLiteral("(Dateiname ist eingestellt als ") + naam + QStringLiteral(")"),
                            QString(), QStringLiteral("niet meer tonen"));
  if (antwoord == melding_knop2) logo_melding_uit = 1;
}

}  // namespace

void verwijder_pdf_voor_printen() {
  const QString naam = pdf_om_te_vervangen();
  // Only the file this job is about to write is removed; no other file is ever touched.
  if (naam.isEmpty() || !is_bestand_van_deze_taak(naam)) return;
  verwijder_bestand(naam, false, false);
  wacht_ms(500);
}

void open_pdf_na_printen(const QString&) {
  const QString naam = pdf_om_te_vervangen();
  if (naam.isEmpty() || laatste_taak_mislukt) return;
  wacht_ms(500);
  open_document(naam, false, false);
}

bool start_printen(bool staand, int lettergrootte, double regelhoogte, const QString& lettertype) {
  Canvas& c = printer_canvas();
  laatste_taak_mislukt = false;
  // Every printout that writes a PDF asks before an existing one goes; a refusal prints nothing.
  if (!mag_pdf_schrijven()) return false;
  // Removed before the document begins: the canvas writes the PDF itself, so removing it after
  // the start would remove the new printout.
  verwijder_pdf_voor_printen();
  const bool gestart = c.begin_document(staand);
  wacht_ms(500);
  if (!gestart) {
    toon_melding(melding_waarschuwing, QString(),
                 QStringLiteral("Het afdrukken is gestopt, mogelijk doordat de PDF nog geopend staat."),
                 QString(), QStringLiteral("Printing stopped, possibly because the PDF is still open."),
                 QString(),
                 QStringLiteral("Der Druckvorgang wurde abgebrochen, möglicherweise weil die "
                                "PDF-Datei noch geöffnet ist."),
                 QString());
    return false;
  }
  print_paginanr = 1;
  print_nieuwe_pagina = false;
  PrintFont font;
  font.naam = lettertype;
  font.grootte = lettergrootte;
  c.zet_font(font);
  const int dots_per_mm = rond_even(c.dpi_x() / 25.4);
  print_kolombreedte = 10 * dots_per_mm;
  print_regelhoogte = regelhoogte;
  print_ypositie = 0;
  return true;
}

bool stop_printen() {
  Canvas& c = printer_canvas();
  if (c.einde_document()) return true;
  laatste_taak_mislukt = true;
  const QString pdf = c.pdf_bestand();
  const QString regel2 = pdf.isEmpty() ? QString() : QStringLiteral("(") + pdf + QStringLiteral(")");
  toon_melding(melding_fout, QString(),
               QStringLiteral("Het afdrukken is mislukt: de afdruk kon niet volledig worden geschreven."),
               regel2, QStringLiteral("Printing failed: the printout could not be written completely."),
               regel2,
               QStringLiteral("Der Druckvorgang ist fehlgeschlagen: der Ausdruck konnte nicht vollständig "
                              "geschrieben werden."),
               regel2);
  return false;
}

bool print_regel(int kolom, bool staand, const QString& tekst) {
  Canvas& c = printer_canvas();
  const int h = c.tekst_hoogte(QStringLiteral("dummy"));
  print_ypositie = rond_even(print_ypositie + h * print_regelhoogte);
  if (!tekst.isEmpty()) c.tekst((kolom + 1) * print_kolombreedte, print_ypositie, tekst);
  print_nieuwe_pagina = false;
  if (print_ypositie <= c.pagina_hoogte() - 7 * h || bezig_met_paginawissel) return false;

  PrintFont font = c.font();
  if ((font.vet || font.onderstreept) && !font.cursief) {
    font.vet = false;
    font.onderstreept = false;
    c.zet_font(font);
  }
  bezig_met_paginawissel = true;
  start_nieuwe_pagina(kolom, staand);
  print_paginanummer(kolom, staand);
  bezig_met_paginawissel = false;
  return true;
}

void print_tekst_op_kolom(int kolom, int positie, const QString& tekst) {
  Canvas& c = printer_canvas();
  const int x = (kolom + 1) * print_kolombreedte + positie * c.tekst_breedte(QStringLiteral("X"));
  c.tekst(x, print_ypositie, tekst);
}

void start_nieuwe_pagina(int, bool staand) {
  Canvas& c = printer_canvas();
  ++print_paginanr;
  const PrintFont bewaard = c.font();
  PrintFont pagina_font = bewaard;
  const QString registerfont = lees_registry_string(registersleutel, QStringLiteral("printerletterfont"));
  if (!registerfont.isEmpty()) pagina_font.naam = registerfont;
  c.zet_font(pagina_font);
  c.nieuwe_pagina();
  PrintFont terug = c.font();
  terug.naam = bewaard.naam;
  terug.grootte = bewaard.grootte;
  c.zet_font(terug);
  print_ypositie = 0;
  print_nieuwe_pagina = true;
  const bool was_bezig = bezig_met_paginawissel;
  bezig_met_paginawissel = true;
  print_logo(staand, false);
  bezig_met_paginawissel = was_bezig;
}

void print_paginanummer(int kolom, bool staand) {
  static const char* const woord[aantal_talen] = {"     pag. ", "     page ",  "    Seite ",
                                                  "    Page ",  "    Página ", "   Страница "};
  Canvas& c = printer_canvas();
  const PrintFont font = c.font();
  const double regelhoogte = print_regelhoogte;
  const bool nieuwe_pagina = print_nieuwe_pagina;

  const int n = std::max(0, (staand ? 82 : 125) - 7 * kolom - 12);
  const int taal = (taal_index >= 0 && taal_index < aantal_talen) ? taal_index : 1;
  print_regel(
      kolom, staand,
      QString(n, QLatin1Char(' ')) + QString::fromUtf8(woord[taal]) + QString::number(print_paginanr));
  print_regel(kolom, staand, QString(n + 15, QLatin1Char('_')));
  print_regel(kolom, staand, QString());
  print_regel(kolom, staand, QString());

  PrintFont terug = c.font();
  terug.naam = font.naam;
  terug.grootte = font.grootte;
  c.zet_font(terug);
  print_regelhoogte = regelhoogte;
  print_nieuwe_pagina = nieuwe_pagina;
}

void print_logo(bool staand, bool forceer) {
  Canvas& c = printer_canvas();
  const bool nieuwe_pagina = print_nieuwe_pagina;
  const double hor_pos = logo_getal(QStringLiteral("logo_hor_pos"));
  const double ver_pos = logo_getal(QStringLiteral("logo_ver_pos"));
  const double hor_scale = logo_getal(QStringLiteral("logo_hor_scale"));
  const double ver_scale = logo_getal(QStringLiteral("logo_ver_scale"));
  const double hor_pos_land = logo_getal(QStringLiteral("logo_hor_pos_land"));
  const bool herhalen = is_true(lees_registry_string(registersleutel, QStringLiteral("logo_repeatlogo")));
  const bool lege_regels = is_true(lees_registry_string(registersleutel, QStringLiteral("logo_emptylines")));
  const QString naam = lees_registry_string(registersleutel, QStringLiteral("logo_filename"));

  bool bruikbaar = false;
  if (naam.size() < 2)
    meld_logo(true, naam);
  else if (!is_bestand_leesbaar(naam))
    meld_logo(false, naam);
  else
    bruikbaar = true;

  if (bruikbaar && (forceer || herhalen)) {
    for (int i = 0; i < 6; ++i) print_regel(0, staand, QString());
    const QSize grootte = c.afbeelding_grootte(naam);
    bool getekend = false;
    if (!grootte.isEmpty()) {
      const int fx = c.dpi_x() / std::max(1, c.scherm_dpi_x());
      const int fy = c.dpi_y() / std::max(1, c.scherm_dpi_y());
      const double w = grootte.width(), h = grootte.height();
      const double x0 = staand ? hor_pos : hor_pos_land;
      const int links = rond_even(x0 * w * fx);
      const int boven = rond_even(ver_pos * h * fy);
      const int rechts = rond_even((x0 + hor_scale) * w * fx);
      const int onder = rond_even(ver_scale * h * fy);
      getekend = c.afbeelding(QRect(links, boven, rechts - links, onder - boven), naam);
    }
    // A file that is there but is no picture the program can load (another format, damaged, too large to
    // decode) is reported as a wrong setting too, instead of leaving the logo out unannounced.
    if (!getekend) meld_logo(false, naam);
  } else {
    for (int i = 0; i < (lege_regels ? 6 : 3); ++i) print_regel(0, staand, QString());
  }
  print_nieuwe_pagina = nieuwe_pagina;
}

void check_printerfont() {
  if (!lees_registry_string(registersleutel, QStringLiteral("printerletterfont")).isEmpty()) return;
  if (printerletterfont.isEmpty()) {
    toon_melding(melding_fout, QString(), QStringLiteral("programma fout, printer lettertype onjuist"),
                 QString(), QStringLiteral("Program error, printer letter type mistake"), QString(),
                 QStringLiteral("Programmfehler, Druckerschrift fehlt"), QString());
    return;
  }
  schrijf_registry_string(registersleutel, QStringLiteral("printerletterfont"), printerletterfont);
}

void print_vet(bool aan) {
  PrintFont font = printer_canvas().font();
  font.vet = aan;
  printer_canvas().zet_font(font);
}

void print_onderstreept(bool aan) {
  PrintFont font = printer_canvas().font();
  font.onderstreept = aan;
  printer_canvas().zet_font(font);
}
