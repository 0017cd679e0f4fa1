#include "report/printerinfo.h"

#include <QDir>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/printen.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/taal.h"
#include "common/teksttabel.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "model/meldingvlaggen.h"
#include "model/projektinfo.h"

PrinterinfoVenster printerinfo_venster;

namespace {

class GeenScherm final : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster&) override { return 2; }
};
GeenScherm geen_scherm;
PrinterinfoScherm* scherm = &geen_scherm;

// The caller's wishes, kept while the dialog is open.
bool pdf_knop_tonen = false;
bool pdf_openen_tonen = false;

constexpr int aantal_rapporttalen = 6;

// The dialog's project fields and the project data they show and edit.
constexpr std::pair<QString PrinterinfoVenster::*, QString lijst110::*> projectvelden[] = {
    {&PrinterinfoVenster::E_omschrijving, &lijst110::omschrijving},
    {&PrinterinfoVenster::E_projektname, &lijst110::projektnaam},
    {&PrinterinfoVenster::E_projektnumber, &lijst110::projektnummer},
    {&PrinterinfoVenster::E_engineer, &lijst110::engineer},
    {&PrinterinfoVenster::E_checked_by, &lijst110::checked_by},
    {&PrinterinfoVenster::E_projektdatum, &lijst110::datum},
};

// The word the PDF file name of a report kind ends with, per report language.
constexpr CodeTekst pdf_woorden[] = {
    {1, {u"kabel", u"cable", u"Kabel", u"Câble ", u"Cable"}},
    {13, {u"grafiek", u"graphics", u"Grafik", u"Graphique", u"Gráfico"}},
    {61, {u"ventilatie", u"ventilation", u"Belüftung", u"Ventilation", u"Ventilación"}},
    {205, {u"aanvraag", u"request", u"Anfrage"}},
    {210, {u"brandklasse", u"fire class", u"Brandklasse", u"Classement au feu", u"Resistencia al fuego"}},
};

struct Helptag {
  const char* control;
  const char* tag;
};
constexpr Helptag helptags[] = {
    {"E_omschrijving", "kabelprinterinfo_al.E_omschrijving"},
    {"E_tagnr", "kabelprinterinfo_al.E_omschrijving"},
    {"E_kastnaam", "kabelprinterinfo_al.E_omschrijving"},
    {"B_tagname_is_filename", "kabelprinterinfo_al.B_tagname_is_filename"},
    {"E_projektname", "kabelprinterinfo_al.E_projektname"},
    {"E_projektnumber", "kabelprinterinfo_al.E_projektnumber"},
    {"E_engineer", "kabelprinterinfo_al.E_engineer"},
    {"E_checked_by", "kabelprinterinfo_al.E_checked_by"},
    {"E_projektdatum", "kabelprinterinfo_al.E_projektdatum"},
    {"B_today", "kabelprinterinfo_al.B_today"},
    {"CbB_printertaal", "kabelprinterinfo_al.CbB_printertaal"},
    {"B_filename2clipboard", "kabelprinterinfo_al.B_filename2clipboard"},
    {"B_back", "kabelprinterinfo_al.B_back"},
    {"B_next", "kabelprinterinfo_al.B_next"},
};

bool is_true(const QString& naam) {
  return maak_hoofdletters(lees_registry_string(registersleutel, naam)) == QStringLiteral("TRUE");
}

void schrijf_waar_onwaar(const QString& naam, bool waarde) {
  schrijf_registry_string(registersleutel, naam, waarde ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

int entry_van_taal(const std::array<bool, 6>& talen, int taal) {
  if (taal < 0 || taal >= aantal_rapporttalen || !talen[taal]) return -1;
  int entry = 0;
  for (int t = 0; t < taal; ++t)
    if (talen[t]) ++entry;
  return entry;
}

void vul_talen(PrinterinfoVenster& v, const std::array<bool, 6>& talen) {
  v.talen = talen;
  Keuzeveld& cb = v.CbB_printertaal;
  bool iets = false;
  for (bool t : talen) iets = iets || t;
  cb.zichtbaar = iets;
  if (!iets) return;
  if (entry_van_taal(talen, taal_keuze) < 0) taal_keuze = taal_index;
  cb.wis();
  // The sixth language has no name: its entry stays empty.
  for (int t = 0; t < aantal_rapporttalen; ++t)
    if (talen[t]) cb.voeg_toe(t < 5 ? geef_taalnaam(t) : QString());
  cb.zet_itemindex(entry_van_taal(talen, taal_keuze));
  if (cb.itemindex < 0) cb.text.clear();
}

// A file name part the user typed: no folder separators and no way up out of the folder.
QString veilige_naam(QString naam) {
  naam.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  while (naam.contains(QStringLiteral(".."))) naam.replace(QStringLiteral(".."), QStringLiteral("."));
  if (naam.trimmed().isEmpty() || naam == QStringLiteral(".")) naam = QStringLiteral("noname");
  return naam;
}

// Logo check before the dialog: false when the user stops printing.
bool check_logo(PrinterinfoVenster& v) {
  QString naam = lees_registry_string(registersleutel, QStringLiteral("logo_filename"));
  const QString stop = QStringLiteral("Stop ") + geef_afdrukken();
  if (naam.isEmpty()) {
    for (;;) {
      const int a = toon_melding(
          melding_waarschuwing, QString(), QStringLiteral("U heeft uw bedrijfslogo nog niet ingesteld"),
          QStringLiteral("Wilt u nu het instellingenvenster daarvoor nu openen of doorgaan?"),
          QStringLiteral("You have not yet set your company logo"),
          QStringLiteral("Would you like to open the settings window for this now?"),
          QStringLiteral("Sie haben Ihr Firmenlogo noch nicht eingerichtet"),
          QStringLiteral("Möchten Sie jetzt das Einstellungsfenster dafür öffnen oder weiter gehen?"),
          QStringLiteral("Doorgaan"), QStringLiteral("Openen"), stop);
      if (a == melding_knop1) break;
      if (a == melding_knop3) return false;
      edit_printerlogo(false);
      naam = lees_registry_string(registersleutel, QStringLiteral("logo_filename"));
      if (is_bestand_leesbaar(naam)) break;
    }
  }
  if (is_bestand_leesbaar(naam)) {
    v.IMG_logo = naam;
    return true;
  }
  v.IMG_logo.clear();
  MeldingArgs a;
  a.soort = melding_waarschuwing;
  a.tekst[0][0] = QStringLiteral("Het logo kon niet gevonden worden en wordt dus niet gebruikt.");
  a.tekst[1][0] = QStringLiteral("You logo could not be found and not shown on you print out.");
  a.tekst[2][0] = QStringLiteral("Ihr Logo werde nicht gefunden und deshalb nicht eingesetzt im Abdruck.");
  // The second line depends on the screen language, whatever language slot shows it.
  QString tweede;
  if (naam.isEmpty())
    tweede = kies_taal(QStringLiteral("U moet deze voor de eerste keer nog instellen."),
                       QStringLiteral("You still need to set it up for the first time."),
                       QStringLiteral("Sie müssen sie zum ersten Mal noch einstellen."));
  else if (taal_index == 0)
    tweede = QStringLiteral("De bestandsnaam voor het logo is momenteel ingesteld als: '") + naam + "'.";
  else if (taal_index == 1)
    tweede = QStringLiteral("The file name for the logo is currently set as: '") + naam + "'.";
  else if (taal_index == 2)
    tweede = QStringLiteral("Der Dateiname für das Logo ist derzeit wie folgt festgelegt: '") + naam + "'.";
  else
    tweede = naam;
  for (auto& t : a.tekst) t[1] = tweede;
  for (auto& k : a.knop) {
    k[0] = QStringLiteral("Doorgaan");
    k[1] = stop;
  }
  return toon_melding(a) == melding_knop1;
}

void meld_uitlijning() {
  if (getoond_melding_152 != 0) return;
  const int a = toon_melding(
      melding_info, QString(),
      QStringLiteral("Ter info dat sommige (pdf)printers de karakters niet goed uitlijnen. Vertikale lijnen "
                     "vormen dan geen rechte lijn meer"),
      QStringLiteral("De Microsoft Print to PDF doet het vaak wel goed bijvoorbeeld."),
      QStringLiteral("FYI that some (pdf) printers do not align the characters correctly. Vertical lines then "
                     "no longer form a straight line"),
      QStringLiteral("The Microsoft Print to PDF often works well, for example."),
      QStringLiteral("Zu Ihrer Information, dass einige (PDF-)Drucker die Zeichen nicht richtig ausrichten. "
                     "Vertikale Linien bilden dann keine gerade Linie mehr."),
      QStringLiteral("Microsoft Print to PDF funktioniert zum Beispiel oft gut."), QString(),
      QStringLiteral("niet meer tonen"));
  if (a == melding_knop2) getoond_melding_152 = 1;
}

}  // namespace

void installeer_printerinfo_scherm(PrinterinfoScherm* s) {
  scherm = s ? s : &geen_scherm;
}

int printerinfo_taal_van_entry(const std::array<bool, 6>& talen, int index) {
  if (index < 0) return -1;
  int entry = 0;
  // The sixth language is never mapped back: only Dutch to Spanish are counted.
  for (int t = 0; t < 5; ++t) {
    if (!talen[t]) continue;
    if (entry == index) return t;
    ++entry;
  }
  return -1;
}

QString stel_pdf_bestandsnaam_samen(int soort, int taal, bool met_extensie) {
  const QString map = bestand_map.isEmpty() ? geef_mijn_documenten_map() : bestand_map;
  QString naam = veilige_naam(bestand_naam);
  if (naam.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) naam.chop(4);
  const Teksten6* woorden = zoek_code(pdf_woorden, soort);
  const QString woord = woorden ? tekst_in_taal(*woorden, taal) : QString();
  if (!woord.isEmpty()) naam += QLatin1Char('_') + woord;
  if (met_extensie) naam += QStringLiteral(".pdf");
  return QDir(map).filePath(naam);
}

bool opvragen_printerinfo(const PrinterinfoVraag& vraag, QString& tagnaam, QString& kastnaam) {
  PrinterinfoVenster& v = printerinfo_venster;
  platform().zet_wachtcursor(true);
  pdf_knop_tonen = vraag.pdf_naam;
  pdf_openen_tonen = vraag.pdf_openen;
  v.Caption = (taal_index >= 0 && taal_index < 6) ? vraag.titel[taal_index] : QString();
  v.B_filename2clipboard_Tag = vraag.soort;
  v.P_filenaamsamenstellen_hint.clear();

  lijst110& p = projektinfo;
  const QString noname = QStringLiteral("NONAME");
  if (maak_hoofdletters(p.omschrijving) == noname && maak_hoofdletters(bestand_naam) != noname)
    p.omschrijving = bestand_naam;
  if (!vraag.omschrijving_rij) p.omschrijving.clear();
  if (p.datum.isEmpty()) p.datum = huidige_tijd(1);
  for (const auto& [veld, gegeven] : projectvelden) v.*veld = p.*gegeven;

  v.tagnr_zichtbaar = tagnaam.size() >= 2;
  v.kastnaam_zichtbaar = kastnaam.size() >= 2;
  v.P_tagnr_kastnaam_zichtbaar = v.tagnr_zichtbaar || v.kastnaam_zichtbaar;
  if (v.tagnr_zichtbaar) v.E_tagnr = tagnaam;
  if (v.kastnaam_zichtbaar) v.E_kastnaam = kastnaam;

  vul_talen(v, vraag.talen);

  v.omschrijving_zichtbaar = vraag.omschrijving_rij;
  v.filename_zichtbaar = vraag.pdf_naam;
  v.CB_printer2pdf_incl_ext = is_true(QStringLiteral("printer2pdf_incl_ext"));
  v.CB_printer2pdf_meteenopenen = is_true(QStringLiteral("printer2pdf_meteenopenen"));
  v.CB_printer2pdf_incl_ext_zichtbaar = false;
  v.CB_printer2pdf_meteenopenen_zichtbaar = false;
  v.toelichting1_zichtbaar = vraag.toelichting1;
  v.toelichting2_zichtbaar = vraag.toelichting2;
  v.calc_info_zichtbaar = vraag.kosten;
  v.include_omschr_zichtbaar = vraag.omschrijvingen;
  v.P_projektgegevens_zichtbaar = vraag.projectgegevens;
  v.RG_includetoelichting1 = p.print_toelichting1 ? 0 : 1;
  v.RG_includetoelichting2 = p.print_toelichting2 ? 0 : 1;
  v.RG_include_omschr = p.print_omschrijvingen ? 0 : 1;

  platform().zet_wachtcursor(false);
  printer2pdf = false;
  pdf_bestandsnaam.clear();

  if (!check_logo(v)) return false;

  const bool volgende = scherm->toon(v) == 1;

  if (v.CbB_printertaal.zichtbaar) {
    const int t = printerinfo_taal_van_entry(v.talen, v.CbB_printertaal.itemindex);
    if (t >= 0) taal_keuze = t;
    taal_index = taal_keuze;
  }
  p.print_toelichting1 = v.RG_includetoelichting1 == 0;
  p.print_toelichting2 = v.RG_includetoelichting2 == 0;
  p.print_omschrijvingen = v.RG_include_omschr == 0;
  if (v.tagnr_zichtbaar) tagnaam = v.E_tagnr;
  if (v.kastnaam_zichtbaar) kastnaam = v.E_kastnaam;
  check_printerfont();
  if (vraag.modulenummer != 1) meld_uitlijning();
  p.omschrijving = v.E_omschrijving;
  return volgende;
}

bool printerinfo_kosten_info() {
  return printerinfo_venster.RG_includecalc_info == 0;
}

void bewaar_printerinfo_velden() {
  for (const auto& [veld, gegeven] : projectvelden) projektinfo.*gegeven = printerinfo_venster.*veld;
}

void printerinfo_B_todayClick() {
  printerinfo_venster.E_projektdatum = huidige_tijd(1);
}

void printerinfo_B_tagname_is_filenameClick() {
  printerinfo_venster.E_omschrijving = bestand_naam;
}

void printerinfo_B_filename_is_tagnameClick() {
  bestand_naam = veilige_naam(printerinfo_venster.E_omschrijving);
}

void printerinfo_B_clipboard_is_tagnameClick() {
  wacht_ms(200);
  kopieer_naar_klembord(printerinfo_venster.E_omschrijving);
}

void printerinfo_B_knoplogoaanpassenClick() {
  edit_printerlogo(false);
  const QString naam = opvragen_logo_bestandsnaam();
  printerinfo_venster.IMG_logo = is_bestand_leesbaar(naam) ? naam : QString();
}

void printerinfo_CbB_printertaalChange() {
  Keuzeveld& cb = printerinfo_venster.CbB_printertaal;
  if (cb.itemindex != 5) return;
  cb.zet_itemindex(1);
  toon_melding(melding_fout, QString(),
               QStringLiteral("Vanwege de agressief en dictatoriaal gedrag op de mensheid en beginnen van een "
                              "oorlog is russisch niet langer beschikbaar."),
               QString(),
               QStringLiteral("Because of the aggressive and dictatorial behavior on humanity and starting a "
                              "war, is russian no longer available."),
               QString(),
               QStringLiteral("Aufgrund des aggressiven und diktatorischen Verhaltens gegenüber der Menschheit "
                              "und dem Beginn eines Krieges ist Russisch nicht mehr verfügbar."),
               QString());
}

void printerinfo_B_filename2clipboardClick() {
  PrinterinfoVenster& v = printerinfo_venster;
  platform().zet_wachtcursor(true);
  v.B_filename2clipboard_enabled = false;
  wacht_ms(200);
  if (v.CbB_printertaal.zichtbaar) {
    if (v.CbB_printertaal.itemindex < 0) {
      taal_keuze = 1;
    } else {
      const int t = printerinfo_taal_van_entry(v.talen, v.CbB_printertaal.itemindex);
      if (t >= 0) taal_keuze = t;
    }
  }
  const QString naam = stel_pdf_bestandsnaam_samen(v.B_filename2clipboard_Tag, taal_keuze,
                                                   is_true(QStringLiteral("printer2pdf_incl_ext")));
  printer2pdf = true;
  pdf_bestandsnaam = naam;
  v.P_filenaamsamenstellen_hint = naam;
  v.CB_printer2pdf_incl_ext_zichtbaar = pdf_knop_tonen;
  v.CB_printer2pdf_meteenopenen_zichtbaar = pdf_knop_tonen && pdf_openen_tonen;
  kopieer_naar_klembord(naam);
  platform().zet_wachtcursor(false);
  // A second use in the same showing composes the name without the word.
  v.B_filename2clipboard_Tag = 0;
}

void printerinfo_CB_printer2pdf_incl_extClick() {
  schrijf_waar_onwaar(QStringLiteral("printer2pdf_incl_ext"), printerinfo_venster.CB_printer2pdf_incl_ext);
}

void printerinfo_CB_printer2pdf_meteenopenenClick() {
  const bool aan = printerinfo_venster.CB_printer2pdf_meteenopenen;
  if (aan && getoond_tip_081 == 0) {
    const int a = toon_melding(
        melding_tip, QString(), QStringLiteral("U heeft ingesteld dat de pdf na berekenen wordt geopend. "),
        QStringLiteral("Ter aandacht dat sommige pdf printers dat vanzich zelf doen en dat dan kan botsen. "),
        QStringLiteral("You have set to open the pdf after calculating. "),
        QStringLiteral("To note that some pdf printers do that of their own accord and that can clash."),
        QStringLiteral("Sie haben eingestellt, dass die PDF-Datei nach der Berechnung geöffnet wird. "),
        QStringLiteral("Zu beachten ist, dass einige PDF-Drucker dies von sich aus tun und es dann zu "
                       "Konflikten kommen kann."),
        QString(), QStringLiteral("niet meer tonen"));
    if (a == melding_knop2) getoond_tip_081 = 1;
  }
  schrijf_waar_onwaar(QStringLiteral("printer2pdf_meteenopenen"), aan);
}

void printerinfo_FormActivate() {
  printerinfo_venster.B_filename2clipboard_enabled = true;
  platform().zet_wachtcursor(false);
}

QString printerinfo_helptag(const QString& control) {
  for (const Helptag& h : helptags)
    if (control == QLatin1String(h.control)) return QString::fromLatin1(h.tag);
  return QString();
}
