#include "report/paginakader.h"

#include "common/instellingen.h"
#include "common/presenter.h"
#include "common/printen.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/projektinfo.h"
#include "report/printerinfo.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

std::function<QDateTime()> rapport_klok = [] { return QDateTime::currentDateTime(); };

namespace {

struct Titel {
  int soort;
  Teksten6 tekst;
};
// Where a language has no title the line holds the description suffix alone.
constexpr Titel titels[] = {
    {rapport_kabel,
     {u"KABELBEREKENING", u"CABLECALCULATION", u"KABELBERECHNUNG", u"CÂBLECALCUL", u"CABLECALCULATION",
      u"КАБЕЛЬ РАСЧЕТ"}},
    {rapport_ventilatie,
     {u"SCHAKELKAST VENTILATIE", u"CABINET VENTILATION", u"SCHRANKVENTILATION", u"CABINET VENTILATION",
      u"CABINET VENTILATION", u"КАБИНЕТ ВЕНТИЛЯЦИЯ"}},
    {rapport_aanvraag, {u"AANVRAAGFORMULIER", u"APPLICATION FORM", u"BEWERBUNGSFORMULAR"}},
    {rapport_brandklasse, {u"BRANDKLASSE", u"FIRE CLASS", u"BRANDKLASSE"}},
};

// Labels of the project block: left and right of lines 1 to 3. German and the sixth language have
// left labels four characters longer, so their left value column is four narrower.
struct Projectlabels {
  const char16_t* links[3];
  const char16_t* rechts[3];
};
constexpr Projectlabels projectlabels[6] = {
    {{u"PROJECTNAAM   : ", u"PROJECT No.   : ", u"DATUM         : "},
     {u" PRINTDATUM/TIJD: ", u" ENGINEER       : ", u" GECONTROLEERD  : "}},
    {{u"PROJECTNAME   : ", u"PROJECT No.   : ", u"DATE          : "},
     {u" PRINTDATE/TIME : ", u" ENGINEER       : ", u" CHECKED BY     : "}},
    {{u"PROJEKTBEZEICHNUNG: ", u"PROJEKT NUMMER    : ", u"DATUM             : "},
     {u" DATUM AUSDRUCK : ", u" ERSTELLT VON   : ", u" GEPRÜFT VON    : "}},
    {{u"PROJETNOM     : ", u"PROJET No.    : ", u"DATE          : "},
     {u" DATE IMPRIMER  : ", u" INGÉNIEUR      : ", u" CONTRÔLÉE PAR  : "}},
    {{u"PROJECTNAME   : ", u"PROJECT No.   : ", u"DATE          : "},
     {u" PRINTDATE      : ", u" ENGINEER       : ", u" CHECKED BY     : "}},
    {{u"НАЗВАНИЕ ПРОЕКТА  : ", u"ПРОЕКТ №.         : ", u"ДАТА              : "},
     {u" ДАТА ПРОЕКТ    : ", u" ИНЖЕНЕР        : ", u" ПРОВЕРЕНО      : "}},
};

constexpr int datum_tijd_breedte = 16;
constexpr int rechts_breedte = 16;

constexpr Teksten6 voettekst_taal = {u"Controleer de uitkomsten vóór gebruik",
                                     u"Check the results before use",
                                     u"Ergebnisse vor Gebrauch prüfen",
                                     u"Vérifiez les résultats avant utilisation",
                                     u"Compruebe los resultados antes de usarlos",
                                     nullptr};
constexpr auto voettekst_programma = u"Ampora cable calculation";
constexpr int voet_breedte = 80;

QString registerfont() {
  return lees_registry_string(registersleutel, QStringLiteral("printerletterfont"));
}

QString titel_van(int soort) {
  for (const Titel& t : titels)
    if (t.soort == soort) return taaltekst(t.tekst);
  return QString();
}

QString omschrijving_achtervoegsel() {
  const QString& o = projektinfo.omschrijving;
  if (o.isEmpty() || o == QStringLiteral(" ")) return QString();
  return QStringLiteral(", ") + o;
}

QString bedrijfsregel() {
  QString naam = bedrijfsnaam;
  // A name ending in a bracketed code such as "(T)" is printed without it.
  if (naam.endsWith(QLatin1Char(')'))) naam.chop(std::min<qsizetype>(3, naam.size()));
  return lijn_rechts_uit(knip_string(naam, 74), 75);
}

}  // namespace

QString print_datum_tijd(const QDateTime& moment) {
  // Hours and minutes: the seconds are dropped so that the minutes always fit.
  const QString t =
      datum_tekst(moment.date(), 1) + QLatin1Char('/') + moment.time().toString(QStringLiteral("HH:mm"));
  return vul_aan_met_spaties(t, datum_tijd_breedte);
}

void print_paginakop(int kolom, bool staand, int soort, const QString& naam) {
  (void)staand, (void)naam;
  RapportUitvoer& u = rapport_uitvoer();
  const RapportOpmaak bewaard = u.opmaak();
  u.zet_opmaak({registerfont(), 10, 1.1});
  print_paginanr = 1;
  u.logo(true);

  const QString titel = knip_string(titel_van(soort) + omschrijving_achtervoegsel(), 77);
  u.vet(true);
  u.regel(kolom, bedrijfsregel());
  u.regel(kolom, titel);
  u.vet(false);
  const QString streep(75, QLatin1Char('_'));
  u.regel(kolom, streep);
  u.regel(kolom, QString());

  const int taal = (taal_index >= 0 && taal_index < 6) ? taal_index : 1;
  const int w = (taal == 2 || taal == 5) ? 21 : 25;
  const Projectlabels& l = projectlabels[taal];
  const QString links[3] = {projektinfo.projektnaam, projektinfo.projektnummer, projektinfo.datum};
  const QString rechts[3] = {print_datum_tijd(rapport_klok()),
                             knip_string(projektinfo.engineer, rechts_breedte),
                             knip_string(projektinfo.checked_by, rechts_breedte)};
  for (int i = 0; i < 3; ++i)
    u.regel(kolom, QString::fromUtf16(l.links[i]) + vul_aan_met_spaties(knip_string(links[i], w), w) +
                       QString::fromUtf16(l.rechts[i]) + rechts[i]);
  u.regel(kolom, streep);
  u.regel(kolom, QString());
  u.zet_opmaak(bewaard);
}

void print_paginavoet(int kolom, bool staand, int lege_regels) {
  (void)staand;
  RapportUitvoer& u = rapport_uitvoer();
  const RapportOpmaak bewaard = u.opmaak();
  u.zet_opmaak({registerfont(), 10, 1.5});
  for (int i = 0; i < lege_regels; ++i) u.regel(kolom, QString());
  u.regel(kolom, QString(voet_breedte, QLatin1Char('_')));
  u.zet_opmaak({registerfont(), 10, 1.1});

  const QString eerste = QString::fromUtf16(voettekst_programma) + QStringLiteral(", V") + versietekst;
  const QString tweede = taaltekst(voettekst_taal);
  if (taal_index == 0 || taal_index == 1) {
    const int blanco = std::max<qsizetype>(0, voet_breedte - eerste.size() - tweede.size());
    u.regel(kolom, eerste + QString(blanco, QLatin1Char(' ')) + tweede);
  } else {
    u.regel(kolom, tweede);
    u.regel(kolom, eerste);
  }
  u.zet_opmaak(bewaard);
}

bool druk_formulier_af(const PrinterinfoVraag& vraag, const std::function<void()>& inhoud) {
  QString tag, kast;
  if (!opvragen_printerinfo(vraag, tag, kast)) return false;
  if (!presenter().printer_kiezen()) return false;
  if (!start_printen(true, 10, 1.1,
                     lees_registry_string(registersleutel, QStringLiteral("printerletterfont"))))
    return false;
  print_paginakop(1, true, vraag.soort, QString());
  inhoud();
  print_paginavoet(1, true, 0);
  stop_printen();
  open_pdf_na_printen();
  return true;
}
