// Opening a project file: the format dispatch, the trial and the real read, and the steps after loading.
#include <QFile>
#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
#include <utility>

#include "common/bezig.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/notities.h"
#include "common/opstart.h"
#include "common/platform.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/taal.h"
#include "common/tekstbestand.h"
#include "common/voortgang.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/undo.h"
#include "projectfile/catalogi.h"
#include "projectfile/conversies.h"
#include "projectfile/formaten.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

const QLatin1String notitie_scheiding("-#-#-#-#-#-#-#-#-#-");

// Reads a notes pad up to the separator that `volgende` follows, and that line. A separator followed
// by anything else was a line of the pad itself (a writer that did not mark such lines), so it stays
// in the pad. A file that ends first is refused.
QStringList lees_notitieblok(RegelLezer& l, QLatin1String volgende) {
  QStringList regels;
  QStringView r = l.regel();
  while (!l.fout()) {
    if (r == notitie_scheiding) {
      const QStringView na = l.regel();
      if (l.fout() || na == volgende) break;
      regels.append(notitie_scheiding);
      r = na;
      continue;
    }
    regels.append(ontsleutel_tekst(r));
    r = l.regel();
  }
  return regels;
}

void melding_einde(const char* nr) {
  const QString n = QString::fromLatin1(nr);
  toon_melding(
      melding_fout, QString(),
      QStringLiteral("Tenzij u een backup heeft ingeladen, anders is er het eind van het bestand niet in "
                     "orde, fout ") +
          n,
      QString(), QStringLiteral("Unless you loaded a backup, else the end of file is not correct, error ") + n,
      QString(),
      QStringLiteral("Es sei denn, Sie haben ein Backup geladen, sonst ist das Ende der Datei nicht in "
                     "Ordnung, Fehler ") +
          n,
      QString());
}

// The notes pads after the data, read in the trial as well, so that a file cut inside them is refused
// before anything changes: "MEMO1", pad 1, "MEMO2", pad 2 (or "MEMO" and one pad), then
// "end_of_all_memos". A background backup holds no pads: only the end line, which the real read
// reports as the missing notes, leaving both pads empty.
void lees_notities(VeldLezer& v) {
  RegelLezer& l = v.lezer();
  const QStringView eerste = l.regel();
  if (l.fout()) return;
  const QLatin1String einde("end_of_all_memos");
  QStringList pad1, pad2;
  if (eerste == einde) {
    if (v.proef()) return;
    melding_einde("31443");
    melding_einde("31440");
  } else if (eerste == QLatin1String("MEMO")) {
    pad1 = lees_notitieblok(l, einde);
  } else if (eerste == QLatin1String("MEMO1")) {
    pad1 = lees_notitieblok(l, QLatin1String("MEMO2"));
    if (!l.fout()) pad2 = lees_notitieblok(l, einde);
  } else {
    l.weiger(LeesFoutSoort::verkeerde_regel, eerste, QStringLiteral("MEMO1"), 31443);
  }
  if (l.fout() || v.proef()) return;
  zet_notitieregels(1, pad1);
  zet_notitieregels(2, pad2);  // the second pad belongs to this project too, even when the file has none
}

void toon_inladen_venster(double voortgang) {
  toon_splash(QStringLiteral("Inladen berekeningsbestand"), QStringLiteral("Loading file"),
              QStringLiteral("Einladen Berechnungsdatei"), 11, voortgang);
  wacht_ms(1000);
}

void stap_bij(Mijlpaal m) {
  switch (m) {
    case Mijlpaal::na_kop:
    case Mijlpaal::na_pv:
    case Mijlpaal::na_stamkabels:
    case Mijlpaal::voor_netwerktabel:
    case Mijlpaal::na_kolombreedten:
    case Mijlpaal::na_ventilatie:
    case Mijlpaal::na_rekenmachine:
      stap_splash();
      break;
    default:
      break;
  }
}

// Network-table repairs for files written by earlier builds: shield codes 2..5 in column 18 became
// 20..50, and column 26 of a named row holds "0".
void herstel_netwerktabel(const QString& versietekst) {
  if (is_geschreven_voor(versietekst, QStringLiteral("7.6.0-40")))
    for (int r = 1; r <= netwerk_rijen; ++r) {
      bool ok = false;
      const int w = netwerk_tabel.cel.lees(r)[18].toInt(&ok);
      if (ok && w >= 2 && w <= 5) netwerk_cel(18, r) = QString::number(w * 10);
    }
  if (is_geschreven_voor(versietekst, QStringLiteral("7.6.1-0")))
    for (int r = 1; r <= netwerk_rijen; ++r)
      if (netwerk_tabel.cel.lees(r)[0].size() > 1) netwerk_cel(26, r) = QStringLiteral("0");
}

void do_na_inladen(const QString& map, const QString& naam, double voortgang, bool omgezet, int nummer,
                   const QString& versietekst) {
  notities_gewijzigd = false;
  wis_alle_historie();
  gids_actief = 0;
  const bool met_meldingen = is_normale_start();
  if (land_bestand != land_index) {
    if (met_meldingen) {
      const QString nu = geef_landnaam(land_index, taal_index, false);
      const QString bestand = geef_landnaam(land_bestand, taal_index, false);
      toon_melding(
          melding_waarschuwing, QString(),
          QStringLiteral("Het land van de ingeladen berekening is anders dan het actueel ingestelde land (") +
              nu + QStringLiteral(")."),
          QStringLiteral("Het land wordt voor deze berekening nu gewijzigd naar ") + bestand +
              QLatin1Char('.'),
          QStringLiteral("The country of the loaded calculation is different from the currently set "
                         "country (") +
              nu + QStringLiteral(")."),
          QStringLiteral("The country is now changed for this calculation to ") + bestand + QLatin1Char('.'),
          QStringLiteral("Das Land der geladenen Berechnung unterscheidet sich vom aktuell festgelegten "
                         "Land (") +
              nu + QStringLiteral(")."),
          QStringLiteral("Für diese Berechnung wird das Land jetzt geändert in ") + bestand +
              QLatin1Char('.'));
    }
    land_index = land_bestand;
  }
  // The reset before reading takes the country from the registry without its rules: the fuse conventions
  // of the country last chosen in the menu would stay.
  zet_zekeringconventies_land();
  // A language of its own, or changed user types: the screen texts are applied again.
  const bool andere_taal = taal_berekening != taal_index;
  if (andere_taal && met_meldingen)
    toon_melding(
        melding_waarschuwing, QString(),
        QStringLiteral("De taal van de ingeladen berekening is anders dan de actuele programmataal. De "
                       "programmataal wordt voor dit moment gewijzigd naar de taal van de berekening."),
        QString(),
        QStringLiteral("The language of the loaded calculation differs from the current program language. "
                       "The program language will be changed for this moment."),
        QString(),
        QStringLiteral("Die Sprache der eingeladene Berechnung ist anders dann die aktuelle Programmsprache. "
                       "Die Programmsprache wird deshalb geändert zu der neuen Sprache für diesem Moment."),
        QString());
  if (andere_taal || usertypen_gewijzigd) {
    taal_index = taal_berekening;
    stap_splash();
    sluit_splash();
    zet_schermteksten_taal(voortgang);
  }
  const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".amx");
  zet_in_recente_bestanden(registersleutel, map, naam, QStringLiteral("amx"));
  zet_in_windows_recent(pad);
  vraag_tips_weer_tonen();
  const int taal = std::clamp(taal_index, 0, 5);
  for (int c = 1; c <= 8; ++c)
    if (kabeltypen.isolatie_materiaal[c][taal].size() >= 2) zet_kabeltype_eigenschappen(c, 4333);
  if (omgezet) {
    const QString n = QString::number(nummer);
    toon_melding(melding_info, QString(), QStringLiteral("Ingeladen van versie nr. ") + n + QLatin1Char('.'),
                 QStringLiteral("Graag alle instellingen even nalopen!"),
                 QStringLiteral("Loaded form version nr. ") + n + QLatin1Char('.'),
                 QStringLiteral("Please verify all adjustments!"),
                 QStringLiteral("Eingeladen von Version Nr. ") + n + QLatin1Char('.'),
                 QStringLiteral("Bitte alle Einstellungen mal nachziehen!"));
  }
  stap_splash();
  do_converteer_na_inladen(omgezet, nummer, versietekst);
  herstel_netwerktabel(versietekst);
  sluit_splash();
}

// Reads the file with `lezer`: first as a trial, then, when clean, for real. False after a damaged file.
// Both passes read the file as a stream from its start.
bool lees_in_twee_gangen(QFile& bestand, const QString& pad, Formaatlezer lezer, double voortgang,
                         const std::function<void()>& zet_standaardwaarden) {
  // A file of ordinary size is read once for both passes and kept as its bytes; a larger one is streamed
  // twice, so that it is never held whole.
  constexpr qint64 in_een_keer = qint64(64) << 20;
  QByteArray bytes;
  Regeleinden regeleinden;  // found once for both passes
  const bool in_geheugen = bestand.size() <= in_een_keer;
  if (in_geheugen) {
    bestand.seek(0);
    bytes = bestand.readAll();
    regeleinden = zoek_regeleinden(QByteArrayView(bytes));
  }
  auto maak_lezer = [&] {
    if (in_geheugen) return std::make_unique<RegelLezer>(bytes, regeleinden);
    bestand.seek(0);
    return std::make_unique<RegelLezer>(bestand);
  };
  {
    const auto lezer_1 = maak_lezer();
    RegelLezer& l = *lezer_1;
    l.regel();
    VeldLezer v(l, true);
    Doelen d(true);
    lezer(v, d);
    if (v.fout()) {
      toon_leesfout(l.leesfout(), pad);
      return false;
    }
  }
  // From here on the load changes the project; the state before it can be undone.
  bewaar_in_historie(undo_pagina_enkel);
  if (zet_standaardwaarden) {
    zet_standaardwaarden();
    wis_projectgegevens();
  }
  toon_inladen_venster(voortgang);
  const auto lezer_2 = maak_lezer();
  RegelLezer& l = *lezer_2;
  l.regel();
  VeldLezer v(l, false);
  v.bij_mijlpaal = stap_bij;
  Doelen d(false);
  stap_splash();
  lezer(v, d);
  stap_splash();
  if (!v.fout()) return true;
  toon_leesfout(l.leesfout(), pad);  // only when a streamed file changed between the passes
  return false;
}

// A format number above this version's own: a whole file of a newer version, not a damaged one.
struct NieuwerFormaatTekst {
  const char* kop;    // followed by the file
  const char* regel;  // %1 the file's format, %2 the newest this version reads
};
constexpr NieuwerFormaatTekst nieuwer_formaat_teksten[] = {
    {"Het berekeningsbestand is gemaakt met een nieuwere versie van AMPORA en is niet ingeladen: ",
     "Formaat %1; deze versie leest formaten tot en met %2."},
    {"The calculation file was made by a newer version of AMPORA and has not been loaded: ",
     "Format %1; this version reads formats up to %2."},
    {"Die Berechnungsdatei wurde mit einer neueren Version von AMPORA erstellt und wurde nicht geladen: ",
     "Format %1; diese Version liest Formate bis %2."},
};

void meld_nieuwer_formaat(int nummer, const QString& pad) {
  MeldingArgs a;
  a.soort = melding_fout;
  for (int taal = 0; taal < aantal_talen; ++taal) {
    // The other languages read the English text.
    const NieuwerFormaatTekst& t = nieuwer_formaat_teksten[taal < 3 ? taal : 1];
    a.tekst[taal] = {QString::fromUtf8(t.kop) + pad,
                     QString::fromUtf8(t.regel).arg(nummer).arg(projectbestand_formaat)};
  }
  toon_melding(a);
}

// The first line of the file, read on its own (at most a few bytes), without its line end.
QString lees_formaatregel(QFile& bestand) {
  QByteArray regel = bestand.readLine(64);
  while (regel.endsWith('\n') || regel.endsWith('\r')) regel.chop(1);
  return decodeer_ansi(regel);
}

// The temperatures of a user construction are not in the project file, nor its armour and a few more of
// its values, and opening first resets every slot to the defaults file's construction. A construction
// the file gives back as the slot held it (the project opened again) takes them back: it took the defaults
// file's (typed 80 / 200 °C became 90 / 250 °C, the armour went). Where the file brings another
// construction, the slot's values belong to that other one (a PVC construction on a slot that held XLPE
// was rated at 90 °C; an entered insulation of 70 / 160 °C took 90 / 250 °C and a withstand k of 141 for
// 115).
template <class Veld>
using per_userkabel = std::array<std::remove_cvref_t<decltype(std::declval<Veld>()[0])>,
                                 aantal_user_kabeltypen + 1>;
#define AMPORA_NIET_IN_BESTAND(veld) per_userkabel<decltype((std::declval<lijst11&>().veld))> veld
struct UserkabelNietInBestand {
  AMPORA_NIET_IN_BESTAND(kabelmaxbedrijfstemp);
  AMPORA_NIET_IN_BESTAND(kabelmaxkortsltemp);
  AMPORA_NIET_IN_BESTAND(faktor_thermische_belasting_isolatie_lucht);
  AMPORA_NIET_IN_BESTAND(faktor_thermische_belasting_isolatie_grond);
  AMPORA_NIET_IN_BESTAND(tan_d);
  AMPORA_NIET_IN_BESTAND(flexibel);
  AMPORA_NIET_IN_BESTAND(armering_aanwezig);
  AMPORA_NIET_IN_BESTAND(armering_materiaal);
  AMPORA_NIET_IN_BESTAND(armering_doorsnede);
};
#undef AMPORA_NIET_IN_BESTAND

template <class F>
void per_veld_niet_in_bestand(F&& f) {
  f(&lijst11::kabelmaxbedrijfstemp, &UserkabelNietInBestand::kabelmaxbedrijfstemp);
  f(&lijst11::kabelmaxkortsltemp, &UserkabelNietInBestand::kabelmaxkortsltemp);
  f(&lijst11::faktor_thermische_belasting_isolatie_lucht,
    &UserkabelNietInBestand::faktor_thermische_belasting_isolatie_lucht);
  f(&lijst11::faktor_thermische_belasting_isolatie_grond,
    &UserkabelNietInBestand::faktor_thermische_belasting_isolatie_grond);
  f(&lijst11::tan_d, &UserkabelNietInBestand::tan_d);
  f(&lijst11::flexibel, &UserkabelNietInBestand::flexibel);
  f(&lijst11::armering_aanwezig, &UserkabelNietInBestand::armering_aanwezig);
  f(&lijst11::armering_materiaal, &UserkabelNietInBestand::armering_materiaal);
  f(&lijst11::armering_doorsnede, &UserkabelNietInBestand::armering_doorsnede);
}

UserkabelNietInBestand neem_niet_in_bestand() {
  UserkabelNietInBestand w;
  per_veld_niet_in_bestand([&w](auto tabel, auto kopie) {
    for (int n = 1; n <= aantal_user_kabeltypen; ++n) (w.*kopie)[n] = (kabeltypen.*tabel)[n];
  });
  return w;
}

struct UserkabelVoorInladen {
  QString opgeslagen[aantal_user_kabeltypen + 1];
  QString opgeslagen_na_reset[aantal_user_kabeltypen + 1];
  UserkabelNietInBestand voor;      // as the slots stood before the open
  UserkabelNietInBestand na_reset;  // after the reset to the defaults, just before the real read
  bool teruggegeven[aantal_user_kabeltypen + 1] = {};  // the file gave the slot's construction back
  // The resistivities, which the steps after loading work out again from the material names: the ones
  // typed in the editor went at every open.
  std::array<std::array<double, 10>, aantal_user_kabeltypen + 1> weerstanden{};
};

template <class F>
void per_weerstand(int n, F&& f) {
  lijst11& k = kabeltypen;
  double* w[] = {&k.soortelijke_weerstand_fase[n],
                 &k.soortelijke_weerstand_versus_temp_fase[n],
                 &k.soortelijke_weerstand_aarde[n],
                 &k.soortelijke_weerstand_versus_temp_aarde[n],
                 &k.soortelijke_weerstand_nul[n],
                 &k.soortelijke_weerstand_versus_temp_nul[n],
                 &k.soortelijke_weerstand_afscherming[n],
                 &k.soortelijke_weerstand_versus_temp_afscherming[n],
                 &k.soortelijke_weerstand_armering[n],
                 &k.soortelijke_weerstand_versus_temp_armering[n]};
  for (std::size_t i = 0; i < std::size(w); ++i) f(i, *w[i]);
}

// What the project file holds of construction n, as one text.
QString opgeslagen_deel_userkabel(int n) {
  const lijst11& k = kabeltypen;
  QStringList d;
  auto getal = [&d](double x) { d << QString::number(x, 'g', 17); };
  for (int t = 0; t <= 5; ++t) d << k.omschr[n][t] << k.isolatie_materiaal[n][t] << k.mantelmateriaal[n][t];
  d << k.kern_materiaal[n] << k.aarde_materiaal[n] << k.nul_materiaal[n] << k.afscherming_materiaal[n];
  for (int w : {k.doorsneden_max[n], k.toepassing[n], k.isolatie_extra[n], k.aarde_aanwezig[n],
                k.nul_aanwezig[n], k.enkeladerig[n], k.afscherming_aanwezig[n], k.functiebehoud[n],
                k.bron_warmtegeleidingscoefficient[n]})
    getal(w);
  getal(k.warmtegeleidingscoefficient[n]);
  getal(k.warmtegeleiding_relatievedikte[n]);
  for (int p = 1; p <= max_kabeldoorsneden; ++p) {
    getal(k.kern_doorsnede[n][p]);
    getal(k.aarde_doorsnede[n][p]);
    getal(k.nul_doorsnede[n][p]);
    getal(k.afscherming_doorsnede[n][p]);
  }
  return d.join(QChar(0x1f));
}

UserkabelVoorInladen bewaar_userkabels_voor_inladen() {
  UserkabelVoorInladen v;
  for (int n = 1; n <= aantal_user_kabeltypen; ++n) {
    v.opgeslagen[n] = opgeslagen_deel_userkabel(n);
    per_weerstand(n, [&v, n](std::size_t i, double w) { v.weerstanden[n][i] = w; });
  }
  v.voor = v.na_reset = neem_niet_in_bestand();
  std::copy(std::begin(v.opgeslagen), std::end(v.opgeslagen), std::begin(v.opgeslagen_na_reset));
  return v;
}

void bewaar_userkabels_na_reset(UserkabelVoorInladen& v) {
  for (int n = 1; n <= aantal_user_kabeltypen; ++n) v.opgeslagen_na_reset[n] = opgeslagen_deel_userkabel(n);
  v.na_reset = neem_niet_in_bestand();
}

// A construction the file replaced takes the temperatures of its own insulation. An entered insulation
// has none to take: it gets PVC's limits of 70 / 160 °C, the lowest of the table and the editor's first
// entry, and the user is told to check them.
// A file of an older format that holds the temperatures keeps them.
void herstel_userkabels_na_inladen(UserkabelVoorInladen& voor) {
  lijst11& k = kabeltypen;
  for (int n = 1; n <= aantal_user_kabeltypen; ++n) {
    const QString nu = opgeslagen_deel_userkabel(n);
    voor.teruggegeven[n] = nu == voor.opgeslagen[n];
    if (voor.teruggegeven[n]) {
      // What the file left as the reset put it (a file of an older format may hold the temperatures).
      per_veld_niet_in_bestand([n, &k, &voor](auto tabel, auto kopie) {
        if ((k.*tabel)[n] == (voor.na_reset.*kopie)[n]) (k.*tabel)[n] = (voor.voor.*kopie)[n];
      });
      continue;
    }
    // The defaults file's own construction, which the file did not replace, is whole as it stands.
    if (nu == voor.opgeslagen_na_reset[n]) continue;
    // Nor are the armour's sizes: the editor gives the armour the screen's.
    for (int p = 1; p <= max_kabeldoorsneden; ++p) k.armering_doorsnede[n][p] = k.afscherming_doorsnede[n][p];
    if (k.kabelmaxbedrijfstemp[n] != voor.na_reset.kabelmaxbedrijfstemp[n] ||
        k.kabelmaxkortsltemp[n] != voor.na_reset.kabelmaxkortsltemp[n])
      continue;
    const int taal = std::clamp(taal_berekening, 0, 5);
    const QString isolatie = k.isolatie_materiaal[n][taal];
    if (!is_gelijk_in_hoofdletters(isolatie, QLatin1String("USER"))) {
      const int T = geef_isolatie_bedrijfstemperatuur(isolatie);
      if (T > 0) k.kabelmaxbedrijfstemp[n] = T;
      continue;
    }
    constexpr int T = 70, Tsc = 160;
    const double dikte = k.warmtegeleiding_relatievedikte[n];
    const double w = dikte > 0 ? k.warmtegeleidingscoefficient[n] / dikte : 0;
    double lucht = 0, grond = 0, w_uit = 0;
    int T_uit = 0, Tsc_uit = 0;
    geef_isolatie_eigenschappen(QStringLiteral("USER"), k.kern_materiaal[n], w, T, Tsc, lucht, grond, T_uit,
                                Tsc_uit, w_uit);
    k.faktor_thermische_belasting_isolatie_grond[n] = k.faktor_thermische_belasting_isolatie_lucht[n] = grond;
    k.kabelmaxbedrijfstemp[n] = T;
    k.kabelmaxkortsltemp[n] = Tsc;
    const QString naam = k.omschr[n][taal];
    toon_melding(
        melding_waarschuwing, QString(),
        QStringLiteral("De eigen kabelconstructie ") + QString::number(n) + QStringLiteral(" (") + naam +
            QStringLiteral(
                ") heeft een ingevoerde isolatie; het project bevat de temperaturen daarvan niet."),
        QStringLiteral("Nu geldt 70 °C in bedrijf en 160 °C bij kortsluiting: controleer ze in de editor van "
                       "de eigen kabelconstructies."),
        QStringLiteral("Own cable construction ") + QString::number(n) + QStringLiteral(" (") + naam +
            QStringLiteral(") has an entered insulation; the project does not hold its temperatures."),
        QStringLiteral("70 °C in service and 160 °C at short circuit are taken now: check them in the editor "
                       "of own cable constructions."),
        QStringLiteral("Die eigene Kabelkonstruktion ") + QString::number(n) + QStringLiteral(" (") + naam +
            QStringLiteral(
                ") hat eine eingegebene Isolierung; das Projekt enthält deren Temperaturen nicht."),
        QStringLiteral("Jetzt gelten 70 °C im Betrieb und 160 °C bei Kurzschluss: prüfen Sie sie im Editor "
                       "der eigenen Kabelkonstruktionen."));
  }
}

// After the steps after loading: a construction given back keeps its resistivities.
void herstel_userkabel_weerstanden(const UserkabelVoorInladen& voor) {
  for (int n = 1; n <= aantal_user_kabeltypen; ++n)
    if (voor.teruggegeven[n])
      per_weerstand(n, [&voor, n](std::size_t i, double& w) { w = voor.weerstanden[n][i]; });
}

}  // namespace

void laad_versie_761(VeldLezer& v, Doelen& d) {
  indeling_project_761(v, d);
  if (!v.fout()) lees_notities(v);
}

bool do_laad_berekeningsbestand(const QString& map, const QString& naam, double voortgang,
                                const std::function<void()>& zet_standaardwaarden) {
  WachtcursorSlot cursor;
  wis_gemelde_veiligheidtypen();
  wis_gemelde_kabeltypen();
  land_bestand = land_index;
  const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".amx");
  BezigSlot slot;
  // What a save killed before its rename left beside the project goes now, not only at its next save.
  const QString stam = map + QLatin1Char('/') + naam;
  for (const char* e : {".amx", ".bak", ".bk"}) ruim_tijdelijke_kopieen_op(stam + QLatin1String(e));

  QFile bestand(pad);
  if (!bestand.open(QIODevice::ReadOnly)) {
    TekstBestand f;  // shows the standard message of a file that cannot be opened
    open_tekstbestand_lezen(f, pad, false, 9945);
    return false;
  }
  // A project of every module in full stays far below this; a larger file is not a project file.
  constexpr qint64 grootste_bestand = qint64(512) << 20;
  if (bestand.size() > grootste_bestand) {
    LeesFout te_groot;
    te_groot.soort = LeesFoutSoort::onleesbaar;
    te_groot.regel = 1;
    te_groot.gelezen = QString::number(bestand.size()) + QStringLiteral(" bytes");
    toon_leesfout(te_groot, pad);
    return false;
  }
  // The format line decides before anything else is read: a file that is not a project file is
  // refused at once, however large it is.
  const QString eerste = lees_formaatregel(bestand);
  bool is_getal = false;
  const int nummer = eerste.trimmed().toInt(&is_getal);
  const Projectformaat* formaat = is_getal ? zoek_projectformaat(nummer) : nullptr;

  UserkabelVoorInladen userkabels = bewaar_userkabels_voor_inladen();
  std::function<void()> reset;
  if (zet_standaardwaarden)
    reset = [&zet_standaardwaarden, &userkabels] {
      zet_standaardwaarden();
      bewaar_userkabels_na_reset(userkabels);
    };
  if (formaat && formaat->nummer == projectbestand_formaat) {
    if (!lees_in_twee_gangen(bestand, pad, formaat->lezer, voortgang, reset)) return false;
    herstel_userkabels_na_inladen(userkabels);
    do_na_inladen(map, naam, voortgang, false, formaat->nummer, bestand_versietekst);
    herstel_userkabel_weerstanden(userkabels);
    return true;
  }

  if (!formaat && is_getal && nummer > projectbestand_formaat) {
    meld_nieuwer_formaat(nummer, pad);
    return false;
  }
  if (!formaat) {
    // Not a project file of any format (an empty file, a damaged or foreign first line): one error that
    // names the line, as for any other refused line.
    LeesFout f;
    f.soort = LeesFoutSoort::geen_formaat;
    f.regel = 1;
    f.gelezen = eerste.left(60);
    toon_leesfout(f, pad);
    return false;
  }
  const QString gelezen = eerste;
  const QString v = QString::number(projectbestand_formaat);
  toon_melding(melding_info, QString(),
               QStringLiteral("Verkeerde versie (") + gelezen + QStringLiteral(" in plaats van ") + v +
                   QStringLiteral(") van het bestand: "),
               pad,
               QStringLiteral("Wrong version (") + gelezen + QStringLiteral(" instead of ") + v +
                   QStringLiteral(") of the file: "),
               pad,
               QStringLiteral("Falscher version (") + gelezen + QStringLiteral(" statt ") + v +
                   QStringLiteral(") von die Datei: "),
               pad);
  if (toon_melding(melding_info, QString(),
                   QStringLiteral("Programma probeert te converteren van een vorige versie.."), QString(),
                   QStringLiteral("Program tries to convert from previous versions.."), QString(),
                   QStringLiteral("Programm versucht von einer vorherigen Version zu konvertieren.."),
                   QString(), QString(), QStringLiteral("&Stop")) == melding_knop2)
    return false;
  if (!lees_in_twee_gangen(bestand, pad, formaat->lezer, voortgang, reset)) return false;
  herstel_userkabels_na_inladen(userkabels);
  do_na_inladen(map, naam, voortgang, true, formaat->nummer_na_laden,
                formaat->met_versietekst ? bestand_versietekst : QString());
  herstel_userkabel_weerstanden(userkabels);
  if (formaat->nummer == 566) verschuif_veiligheidtype_volgnr(5, 6);
  return true;
}
