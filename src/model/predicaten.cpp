#include "model/predicaten.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"

namespace {
// Repairs the voltage; true when the settings gave no usable voltage and 400 V was taken. A voltage below
// 1 V comes from the input, so it is reported as an input error.
bool herstel_spanning(int foutnr, int plaatsnr, int& spanning, const QString& nl, const QString& en,
                      const QString& de) {
  const QString nr = QString::number(foutnr) + QLatin1Char('-') + QString::number(plaatsnr);
  const QString was = QString::number(spanning);
  toon_melding(
      melding_fout, QString(),
      QStringLiteral("Invoerfout nr ") + nr + QStringLiteral(", een spanning onder 1 V is niet mogelijk,  ") + nl,
      QStringLiteral("De spanning (was ") + was + QStringLiteral(" V) wordt nu op default ingesteld.."),
      QStringLiteral("Input error nr ") + nr + QStringLiteral(", a voltage below 1 V is not possible, ") + en,
      QStringLiteral("The voltage (was ") + was + QStringLiteral(" V) will now be set to default.."),
      QStringLiteral("Eingabefehler Nr ") + nr + QStringLiteral(", eine Spannung unter 1 V ist nicht möglich,  ") + de,
      QStringLiteral("Der Wert (war ") + was +
          QStringLiteral(" V) wird auf die Standardspannung umgestellt.."));

  const QString tekst = lees_registry_string(registersleutel, QStringLiteral("Voltage_LS"));
  bool ok = false;
  const double waarde = maak_invoer_numeriek(tekst).trimmed().toDouble(&ok);
  const bool bruikbaar =
      !tekst.isEmpty() && ok && std::isfinite(waarde) && std::nearbyint(waarde) >= 1 && waarde < 2147483647.0;
  QString gezet;
  if (bruikbaar) {
    spanning = static_cast<int>(std::nearbyint(waarde));
    gezet = tekst;
  } else {
    const QString bestand = registry_bestand();
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("Programma fout nr ") + nr + QStringLiteral(", geen bruikbare spanning in de instellingen,  ") +
            nl,
        QStringLiteral("Het probleem met het instellingenbestand ") + bestand +
            QStringLiteral(" moet eerst worden opgelost! Er wordt nu wel een nieuwe poging gedaan."),
        QStringLiteral("Program error nr ") + nr + QStringLiteral(", no usable voltage in the settings, ") + en,
        QStringLiteral("The problem with the settings file ") + bestand +
            QStringLiteral(" must be solved first! A new attempt is now being made, however."),
        QStringLiteral("Programmfehlernr ") + nr + QStringLiteral(", keine brauchbare Spannung in den Einstellungen,  ") +
            de,
        QStringLiteral("Das Problem mit der Einstellungsdatei ") + bestand +
            QStringLiteral(" muss zuerst gelöst werden! Nun wird jedoch ein neuer Versuch unternommen."));
    spanning = 400;
    gezet = QStringLiteral("400");
    schrijf_registry_string(registersleutel, QStringLiteral("Voltage_LS"), gezet);
  }
  toon_melding(melding_info, QString(),
               QStringLiteral("De spanning werd nu ingesteld op ") + gezet + QStringLiteral(" V."), QString(),
               QStringLiteral("The voltage was now set to ") + gezet + QStringLiteral(" V."), QString(),
               QStringLiteral("Die Spannung wurde jetzt auf ") + gezet + QStringLiteral(" V umgestellt."),
               QString());
  return !bruikbaar;
}
}  // namespace

void check_spanning_niet_nul(int foutnr, int plaatsnr, int& spanning, QAnyStringView tekst_nl,
                             QAnyStringView tekst_en, QAnyStringView tekst_de) {
  if (spanning >= 1) return;
  herstel_spanning(foutnr, plaatsnr, spanning, tekst_nl.toString(), tekst_en.toString(), tekst_de.toString());
}

void check_spanning_niet_nul(int foutnr, int plaatsnr, lijst1& circuit, QAnyStringView tekst_nl,
                             QAnyStringView tekst_en, QAnyStringView tekst_de) {
  if (circuit.Unet >= 1) return;
  if (herstel_spanning(foutnr, plaatsnr, circuit.Unet, tekst_nl.toString(), tekst_en.toString(),
                       tekst_de.toString())) {
    circuit.fasen_is_3 = true;
    circuit.acdc_is_ac = true;
  }
}

void geef_afscherming_default(int& afscherming) {
  afscherming = land_index == 0 ? afscherming_HD604 : afscherming_HD603;
}

void zet_afscherming_default(lijst2& kabel) {
  geef_afscherming_default(kabel.afgeschermd);
  kabel.aarde = 0;
}

// --- Cable record ---------------------------------------------------------------------------------

bool is_kabel_functiebehoud(const lijst2& kabel) {
  return kabel.is_fb >= 30 && kabel.is_fb != 99;
}

bool is_kabel_afgeschermd(const lijst2& kabel) {
  return kabel.afgeschermd >= 1;
}

bool is_kabel_gearmeerd(const lijst2& kabel) {
  return kabel.gearmeerd == 1 || kabel.gearmeerd == 2;
}

bool is_kabel_gearmeerd_2(const lijst2& kabel) {
  return kabel.gearmeerd == 2;
}

bool is_flexibel_klasse_1_of_2(const lijst2& kabel) {
  return kabel.flexibel == 1 || kabel.flexibel == 2 || kabel.flexibel == 21;
}

bool is_flexibel_klasse_5_of_6(int flexibel) {
  return flexibel == 5 || flexibel == 6;
}

bool is_middenspanning(const lijst1& circuit, const lijst2& kabel) {
  return kabel.isolatie_extra && circuit.Unet >= 2500;
}

bool is_kortere_levensduur(const lijst2& kabel) {
  return kabel.korterelevensduur == 1 || kabel.korterelevensduur == 2 || kabel.isboegschroef ||
         kabel.grond_intermittend_keuze >= 1 || kabel.schip_intermittend;
}

bool is_kontinue_maximaal(const lijst2& kabel) {
  return kabel.kontinuebelasting_enmaximaal == 1;
}

bool is_kortere_levensduur_of_continu(const lijst2& kabel) {
  return is_kortere_levensduur(kabel) || is_kontinue_maximaal(kabel);
}

bool is_grondkabel(const lijst2& route1, const lijst2& route2) {
  return route1.legwijze == legwijze_D_grond ||
         (route1.dubbele_legwijze && route2.legwijze == legwijze_D_grond);
}

void geef_legwijze_vlaggen(const lijst2& kabel, bool& grond, bool& grond_r1, bool& niet_grond_r1,
                           bool& grond_r2, bool& niet_grond_r2) {
  const bool supergeleidend = kabel.supergeleidend.is_supergeleidend;
  const bool route2_in_grond = enkel_kabel_route2.legwijze == legwijze_D_grond;
  grond_r1 = kabel.legwijze == legwijze_D_grond;
  niet_grond_r1 = !grond_r1;
  grond_r2 = route2_in_grond && kabel.dubbele_legwijze && !supergeleidend;
  niet_grond_r2 = !route2_in_grond && !supergeleidend;
  grond = grond_r1 || grond_r2;
}

void zet_parallel_meetellen_2(lijst2& kabel) {
  kabel.naast_elkaar_ivmparallmeetellen = 2;
  kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
}

void wis_parallel_meetellen(lijst2& kabel) {
  kabel.naast_elkaar_ivmparallmeetellen = 0;
  kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
}

// --- Cable type in the catalogue -------------------------------------------------------------------

namespace {
QString kernmateriaal(int volgnr) {
  return is_geldig_kabeltype_volgnr(volgnr) ? maak_hoofdletters(kabeltypen.kern_materiaal[volgnr])
                                            : QString();
}

QString afschermingsmateriaal(int volgnr) {
  return is_geldig_kabeltype_volgnr(volgnr) ? maak_hoofdletters(kabeltypen.afscherming_materiaal[volgnr])
                                            : QString();
}
}  // namespace

bool is_kern_koper(int kabeltype_volgnr) {
  if (!is_geldig_kabeltype_volgnr(kabeltype_volgnr)) return false;
  // Compared in place, without the capitals made: asked at every step of a calculation.
  const QString& m = kabeltypen.kern_materiaal[kabeltype_volgnr];
  return is_gelijk_in_hoofdletters(m, QLatin1String("CU")) ||
         is_gelijk_in_hoofdletters(m, QLatin1String("CU GRAFEEN"));
}

bool is_ander_metaal_dan_kern(const QString& materiaal, int kabeltype_volgnr) {
  const QString m = maak_hoofdletters(materiaal).trimmed();
  return (m == QLatin1String("CU") || m == QLatin1String("AL")) &&
         m != kernmateriaal(kabeltype_volgnr).trimmed();
}

bool is_kern_aluminium(const lijst2& kabel) {
  return kernmateriaal(kabel.kabeltype_volgnr) == QStringLiteral("AL");
}

bool is_afscherming_koper_of_cual(const lijst2& kabel) {
  const QString m = afschermingsmateriaal(kabel.kabeltype_volgnr);
  return m == QStringLiteral("CU") || m == QStringLiteral("CUAL");
}

bool is_afscherming_aluminium(const lijst2& kabel) {
  return afschermingsmateriaal(kabel.kabeltype_volgnr) == QStringLiteral("AL");
}

void check_afscherming_uitgezet(const lijst2& kabel) {
  if (getoond_melding_afscherming_uit != 0 || !is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr)) return;
  const int scherm = kabeltypen.afscherming_aanwezig[kabel.kabeltype_volgnr];
  if (scherm < 1 || scherm == 99 || kabel.afgeschermd != afscherming_geen) return;
  const int antwoord = toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral(
          "Let op dat de geselecteerde kabeltype voorzien is van een afscherming, maar dat u dat nu "
          "heeft afgezet."),
      QString(),
      QStringLiteral("Note that the selected cable type has shielding, but you have now turned that off."),
      QString(),
      QStringLiteral(
          "Bitte beachten Sie, dass das gewählte Kabeltyp mit einer Abschirmung ausgestattet ist, Sie "
          "diese aber jetzt ausgeschaltet haben."),
      QString(), QString(), QStringLiteral("niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_melding_afscherming_uit = 1;
}

// --- Circuit code ---------------------------------------------------------------------------------

bool is_circuit_motor(const lijst5& v) {
  const int c = v.circuit;
  return c < 50 && c != 0 && c != 17 && c != 18 && c != 34 && c != 44;
}

bool is_circuit_10(const lijst5& v) {
  return v.circuit == 10;
}
bool is_circuit_11(const lijst5& v) {
  return v.circuit == 11;
}
bool is_circuit_12(const lijst5& v) {
  return v.circuit == 12;
}
bool is_circuit_13(const lijst5& v) {
  return v.circuit == 13;
}
bool is_circuit_17(const lijst5& v) {
  return v.circuit == 17;
}
bool is_circuit_18(const lijst5& v) {
  return v.circuit == 18;
}
bool is_circuit_sterdriehoek(const lijst5& v) {
  return v.circuit == 20;
}
bool is_circuit_softstarter(const lijst5& v) {
  return v.circuit == 30 || v.circuit == 35;
}
bool is_circuit_sleepring(const lijst5& v) {
  return v.circuit == 35;
}

bool is_circuit_aanloopmotor(const lijst5& v) {
  switch (v.circuit) {
    case 13:
    case 20:
    case 30:
    case 35:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
      return true;
    default:
      return false;
  }
}

bool is_circuit_freqomv_in_verdeler(const lijst5& v) {
  return v.circuit == 40 || v.circuit == 41 || v.circuit == 43;
}

bool is_circuit_freqomv_naast_motor(const lijst5& v) {
  return v.circuit == 42 || v.circuit == 44;
}
bool is_circuit_45(const lijst5& v) {
  return v.circuit == 45;
}
bool is_circuit_freqomv(const lijst5& v) {
  return v.circuit >= 40 && v.circuit <= 45;
}

bool is_circuit_freqomv_primair(const lijst5& v) {
  return is_circuit_freqomv_in_verdeler(v) || v.circuit == 45;
}

bool is_circuit_statisch_stroom(const lijst5& v) {
  return v.circuit == 50;
}

bool is_circuit_voeding(const lijst5& v) {
  switch (v.circuit) {
    case 34:
    case 44:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 66:
    case 71:
    case 74:
      return true;
    default:
      return false;
  }
}

bool is_circuit_statische_belasting(const lijst5& v) {
  return is_circuit_statisch_stroom(v) || is_circuit_voeding(v);
}

bool is_circuit_inschakelstroom(const lijst5& v) {
  return v.circuit == 52 || v.circuit == 54 || v.circuit == 71 || v.circuit == 74;
}

bool is_circuit_53(const lijst5& v) {
  return v.circuit == 53;
}
bool is_circuit_designverlichting(const lijst5& v) {
  return v.circuit == 54;
}
bool is_circuit_pv(const lijst5& v) {
  return v.circuit == 60;
}
bool is_circuit_pv_61(const lijst5& v) {
  return v.circuit == 61;
}
bool is_circuit_pv_alle(const lijst5& v) {
  return v.circuit == 60 || v.circuit == 61;
}
bool is_circuit_generator(const lijst5& v) {
  return v.circuit == 62;
}
bool is_circuit_65(const lijst5& v) {
  return v.circuit == 65;
}
bool is_circuit_100(const lijst5& v) {
  return v.circuit == 100;
}
bool is_circuit_boven_100(const lijst5& v) {
  return v.circuit > 100;
}

// --- Earthing system ------------------------------------------------------------------------------

bool is_stelsel_TN(const lijst1& c) {
  return c.stelsel == 1;
}
bool is_stelsel_TT(const lijst1& c) {
  return c.stelsel == 2;
}
bool is_stelsel_IT(const lijst1& c) {
  return c.stelsel == 3;
}

// --- Other ----------------------------------------------------------------------------------------

void zet_fo_ingangsharmonischen(lijst516& fo) {
  fo.fo_ingangsharmonischen = fo.fo_ingangsharmonischen_default;
  if (fo.fo_ingangsfilteraanwezig) fo.fo_ingangsharmonischen = fo.fo_ingangsharmonischen_metfilter;
  if (fo.fo_ingangsactieffilteraanwezig)
    fo.fo_ingangsharmonischen = fo.fo_ingangsharmonischen_metactieffilter;
  if (fo.fo_ingang12diodes) fo.fo_ingangsharmonischen = fo.fo_ingangsharmonischen_12pulsig;
  fo.fo_uitgangsharmonischen = fo.fo_uitgangsfilteraanwezig ? fo.fo_uitgangsharmonischen_metfilter
                                                            : fo.fo_uitgangsharmonischen_default;
}

bool is_tekst_niet_vraagteken(const QString& tekst) {
  return tekst.size() >= 2 && tekst.back() != QLatin1Char('?');
}
