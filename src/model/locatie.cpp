#include "model/locatie.h"

#include <span>

#include "common/instellingen.h"
#include "common/teksttabel.h"
#include "model/modules.h"
#include "model/setters.h"

namespace {

constexpr CodeTekst modulenamen[] = {
    {1,
     {u"Enkelvoudige kabelberekeningsmodule", u"Single cable calculation sheat",
      u"Einzige Kabelberechnungsblatt"}},
    {3, {u"Transformator module", u"Transformer module", u"Transformator Modul"}},
    {4, {u"Stamkabel module", u"trunk cable module", u"Stammkabel Modul"}},
    {5, {u"Netwerk module", u"Network module", u"Netzwerk Modul"}},
    {8, {u"PV array berekeningsblad", u"PV array calculation sheat", u"PV Array berechnungsblatt"}},
};
constexpr Teksten6 foutwoord = {u" -fout", u" -error", u" -Fehler"};

// A part text either appends to the caption or replaces it ("zet"). Part numbers are unique across
// the groups; the groups are applied in turn between the module texts, which replace the caption.
struct DeelTekst {
  int deel;
  bool zet;
  Teksten6 tekst;
};

constexpr DeelTekst delen_enkel[] = {
    {11, false, {u"voorbeveiliging", u"backup protection", u"Vorschutzeinrichtung"}},
    {13, false, {u"grafiek", u"graphic", u"Grafik"}},
    {1401, false, {u"Extrakabel 1", u"Extra cable 1", u"Extrakabel 1"}},
    {1402, false, {u"Extrakabel 2", u"Extra cable 2", u"Extrakabel 2"}},
    {1403, false, {u"Extrakabel 3", u"Extra cable 3", u"Extrakabel 3"}},
    {15, false, {u"Eco module", u"Eco module", u"Eco Modul"}},
    {16, false, {u"Eco module", u"Eco module", u"Eco Modul"}},
    {17,
     true,
     {u"Kastbedrading tijdens printen", u"Panelwiring while printing",
      u"Schrankverdrahtung während Ausdrucken"}},
    {18, false, {u"zoeken max lengte", u"search max length", u"Suchen max Länge"}},
    {19,
     false,
     {u"aanvraagformulier", u"request form", u"Anfrageformular", u"formulaire de demande",
      u"formulario de solicitud", u"modulo di richiesta"}},
    {20,
     false,
     {u"brandbestendigheid", u"fire resistance", u"Feuerbeständigkeit", u"résistance au feu",
      u"resistencia al fuego", u"resistenza al fuoco"}},
};

constexpr DeelTekst delen_trafo[] = {
    {31, false, {u", HS kabel", u", HV cable", u", HS Kabel"}},
    {32, false, {u", trafokabel", u", transfo cable", u", Trafokabel"}},
    {34, false, {u" Extrakabel", u" Extra cable", u" Extrakabel"}},
    {321, false, {u", trafo", u", transfo", u", Trafo"}},
    {33, false, {u", generatorkabel", u", generator cable", u", Generatorkabel"}},
    {331, false, {u", generatorkabel 1", u", generator cable 1", u", Generatorkabel 1"}},
    {332, false, {u", generatorkabel 2", u", generator cable 2", u", Generatorkabel 2"}},
    {333, false, {u", generatorkabel 3", u", generator cable 3", u", Generatorkabel 3"}},
    {334, false, {u", generatorkabel 4", u", generator cable 4", u", Generatorkabel 4"}},
    {335, false, {u", generatorkabel 5", u", generator cable 5", u", Generatorkabel 5"}},
    {336, false, {u", generatorkabel 6", u", generator cable 6", u", Generatorkabel 6"}},
    {35, false, {u", generator subverdeler", u", generator subdistributor", u", Generator Sunverteiler"}},
    {310, false, {u", grafiek", u", graphic", u", Grafik"}},
};

constexpr DeelTekst delen_netwerk[] = {
    {50, false, {u", voedingskabel", u", mains cable", u", Einspeisungskabel"}},
    {5011, false, {u", extra voedingskabel 1", u", extra mains cable1 1", u", extra Einspeisungskabel 1"}},
    {5012, false, {u", extra voedingskabel 2", u", extra mains cable1 2", u", extra Einspeisungskabel 2"}},
    {5013, false, {u", extra voedingskabel 3", u", extra mains cable1 3", u", extra Einspeisungskabel 3"}},
    {502, false, {u", keuze kortsluitvermogen", u", choice mains strength", u", Wahl Kurzschlussstarke"}},
    {503, false, {u", trafokabel", u", transfo cable", u", Trafokabel"}},
    {504, false, {u", voeding onderverdeler", u", mains subdistributor", u", Einspeisung Unterverteiler"}},
    {51, false, {u", parameterset", u", parameterset", u", Parametersatz"}},
    {52, false, {u", tabel", u", table", u", Tabelle"}},
    {53, false, {u", afdrukken", u", printing", u", Ausdrücken"}},
    {55, false, {u", Energie", u", Energy", u", Energie"}},
    {56, false, {u", Single line", u", Single line", u", Einstrichschema"}},
    {57, false, {u", kastaanzich", u", front view", u", Voransicht"}},
    {58, false, {u", inspectielijst", u", inspection list", u", oinspektionsliste"}},
    {59, false, {u", stamkabel", u", trunk cable", u", Stammkabel"}},
};

constexpr DeelTekst delen_lijsten[] = {
    {510,
     false,
     {u", verbruikerslijst", u", consumer list", u", Verbraucherliste", u", consommateurs liste",
      u", consumidores lista", u", consumatori elenco"}},
    {511,
     false,
     {u", instrumentenlijst", u", instruments list", u", instruments", u", instruments liste",
      u", instrumentos lista", u", strumenti elenco"}},
    {512,
     false,
     {u", Specificatiebladen", u", Specification sheets", u", Spezifikationsblätter",
      u", Fiches de spécification", u", Fichas de especificaciones", u", Fogli di specifiche"}},
    {513,
     false,
     {u", kabelbladen", u", cable sheets", u", Kabelblätter", u", lames de câble", u", hojas de cable",
      u", lame per cavi"}},
};

constexpr DeelTekst delen_pv[] = {
    {81, false, {u", stamkabel", u", trunk cable", u", Stammkabel"}},
    {82, false, {u", paneel", u", panel", u", Zellen"}},
};

constexpr CodeTekst module_teksten[] = {
    {2, {u"DC stamkabel module", u"DC trunk module", u"DC Stammkabelmodul"}},
    {3, {u"Transformatormodule", u"Transformer module", u"Transformatormodul"}},
    {4, {u"Stamkabelmodule", u"trunk cable module", u"Stamkabelmodul"}},
    {5, {u"Verdeelnetmodule", u"Network module", u"Verteilnetzmodul"}},
    {51, {u"Kabellijst", u"cables list", u"Kabelliste"}},
    {52, {u"Verdeelnetmodule", u"Network module", u"Verteilnetzmodul"}},
    {6, {u"Ventilatie module", u"Ventilation module", u"Ventilation Modul"}},
    {71, {u"SIL", u"SIL", u"SIL"}},
    {72, {u"verlichting", u"lighting", u"Beleuchtung"}},
    {8, {u"PV array module", u"PV array module", u"PV array Modul"}},
    {17, {u"vlamboog", u"Arc flash", u"Flammbogen"}},
};

constexpr Teksten6 enkel_gekoppeld = {u"Enkele kabelmodule", u"Single cable module", u"Einziger Kabelmodul"};
constexpr Teksten6 voorvoegsel = {u"Afkomstig van: ", u"Descended from: ", u"Quelle: "};

// Texts of the trunk rows of modules 2 (DC trunk, base 20) and 4 (trunk cable, base 40).
struct StamTeksten {
  Teksten6 segment;   // parts 10 base + 11 and up (211, 411), with the segment number
  Teksten6 stam;      // part base + 1 (21, 41), with the trunk number
  Teksten6 aftak;     // part base + 2 (22, 42)
  Teksten6 aftak_nr;  // parts base + 3 .. 10 base + 10 (23..210, 43..410), with the branch number
};

constexpr StamTeksten stam_dc = {
    {u", DC stamkabel, segment nr. ", u", DC trunk cable, segment nr. ", u", DC Stammkabel, Segmentnr. "},
    {u", DC stamkabel", u", DC trunk cable", u", DC Stammkabel"},
    {u", DC aftakking", u", DC branch", u", DC Abzweigung"},
    {u", DC aftakking ", u", DC branch ", u", DC Abzweigung "},
};

constexpr StamTeksten stam_ac = {
    {u", stamkabel, segment nr. ", u", trunk cable, segment nr. ", u", Stammkabel, Segmentnr. "},
    {u", stamkabel", u", trunk cable", u", Stammkabel"},
    {u", aftakking", u", branch", u", Abzweigung"},
    {u", aftakking ", u", branch ", u", Abzweigung "},
};

void voeg_toe(QString& caption, const Teksten6& tekst) {
  caption += tekst_in_taal(tekst);
}

void zet(QString& caption, const Teksten6& tekst) {
  const QString t = tekst_in_taal(tekst);
  if (!t.isEmpty()) caption = t;
}

void pas_delen_toe(QString& caption, std::span<const DeelTekst> delen, int deel) {
  for (const DeelTekst& d : delen) {
    if (d.deel != deel) continue;
    if (d.zet)
      zet(caption, d.tekst);
    else
      voeg_toe(caption, d.tekst);
    return;
  }
}

void zet_module(QString& caption, int module) {
  if (const Teksten6* t = zoek_code(module_teksten, module)) zet(caption, *t);
}

// A row text followed by its number and ", "; nothing at all where the language has no text.
void voeg_rij_toe(QString& caption, const Teksten6& tekst, const QString& nummer, bool met_seg) {
  const QString t = tekst_in_taal(tekst);
  if (t.isEmpty()) return;
  caption += t;
  if (met_seg) caption += nummer + QStringLiteral(", ");
}

// base 20 for the DC trunk (parts 21, 22, 23..210, 211 and up), 40 for the trunk cable.
void pas_stamdelen_toe(QString& caption, const StamTeksten& t, int base, int deel) {
  const int segment_vanaf = base * 10 + 11;
  if (deel >= segment_vanaf) {
    voeg_rij_toe(caption, t.segment, QString::number(deel - (segment_vanaf - 1)), true);
  } else if (deel == base + 1) {
    QString nummer;
    if (stamkabel_nr >= 1)
      nummer = (taal_index == 1 ? QStringLiteral(" nr. ") : QStringLiteral("nr. ")) +
               QString::number(stamkabel_nr);
    voeg_rij_toe(caption, t.stam, nummer, true);
  } else if (deel == base + 2) {
    voeg_rij_toe(caption, t.aftak, QString(), false);
  } else if (deel >= base + 3 && deel <= base * 10 + 10) {
    voeg_rij_toe(caption, t.aftak_nr, QString::number(deel - (base + 2)), true);
  }
}

}  // namespace

QString geef_locatie_omschrijving(int modulenummer, int deelnummer, const QString& naam) {
  QString caption;
  if (modulenummer == 0) return caption;
  if (modulenummer == module_enkele_kabel && deelnummer == deel_circuit && !trafo_gekoppeld_enkel)
    return caption;

  if (modulenummer == module_enkele_kabel) {
    if (trafo_gekoppeld_enkel)
      voeg_toe(caption, enkel_gekoppeld);
    else
      caption += QLatin1Char('(');
  }
  pas_delen_toe(caption, delen_enkel, deelnummer);

  if (modulenummer == module_dc_stamkabel) {
    zet_module(caption, modulenummer);
    pas_stamdelen_toe(caption, stam_dc, 20, deelnummer);
  }
  if (modulenummer == module_trafo) zet_module(caption, modulenummer);
  pas_delen_toe(caption, delen_trafo, deelnummer);

  if (modulenummer == module_stamkabel) {
    zet_module(caption, modulenummer);
    pas_stamdelen_toe(caption, stam_ac, 40, deelnummer);
  }
  if (modulenummer == module_netwerk) zet_module(caption, modulenummer);
  pas_delen_toe(caption, delen_netwerk, deelnummer);
  pas_delen_toe(caption, delen_lijsten, deelnummer);

  if (modulenummer == module_kabellijst || modulenummer == module_netwerk_2 ||
      modulenummer == module_ventilatie || modulenummer == module_sil || modulenummer == module_verlichting)
    zet_module(caption, modulenummer);
  if (modulenummer == module_pv) zet_module(caption, modulenummer);
  pas_delen_toe(caption, delen_pv, deelnummer);
  if (modulenummer == module_vlamboog) zet_module(caption, modulenummer);

  if (!naam.isEmpty()) caption += QStringLiteral(", ") + naam;
  if (!caption.isEmpty()) caption = tekst_in_taal(voorvoegsel) + caption;
  caption += is_een_module_trafo_gekoppeld() ? QLatin1Char('B') : QLatin1Char('b');
  return caption;
}

void geef_modulenaam(int modulenummer, QString& tekst) {
  const QString nummer = QString::number(modulenummer);
  const QString fout = tekst_in_taal(foutwoord);
  tekst = fout.isEmpty() ? nummer : fout + nummer + QLatin1Char('-');
  const QString naam = code_tekst(modulenamen, modulenummer);
  if (!naam.isEmpty()) tekst = naam;
}
