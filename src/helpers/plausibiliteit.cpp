#include "helpers/plausibiliteit.h"

#include <QLocale>
#include <algorithm>
#include <initializer_list>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/modules.h"
#include "model/setters.h"

namespace {

void zet_op_standaard(lijst1& c) {
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_default;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_default;
  c.kortsluitvermogen_voeding_max_onbegrensd = c.kortsluitvermogen_voeding_default;
  c.kortsluitvermogen_voeding_min_onbegrensd = c.kortsluitvermogen_voeding_default;
}

void meld_sterkte(const QString& onderwerp, const QString& n, const QString& paar, const QString& standaard,
                  bool te_groot) {
  const QString vooraf_nl = QStringLiteral("Fout nr ") + n + QStringLiteral(", ");
  const QString vooraf_en = QStringLiteral("Error nr ") + n + QStringLiteral(", ");
  const QString vooraf_de = QStringLiteral("Fehler nr ") + n + QStringLiteral(", ");
  toon_melding(melding_fout, onderwerp,
               vooraf_nl +
                   (te_groot ? QStringLiteral("Kortsluitvermogen voeding te groot (")
                             : QStringLiteral("Kortsluitvermogen voeding te klein (")) +
                   paar + QStringLiteral(") opgegeven. Max en min worden nu ingesteld op ") + standaard +
                   QStringLiteral(" kA."),
               QString(),
               vooraf_en +
                   (te_groot ? QStringLiteral("Short circuit strength mains too large (")
                             : QStringLiteral("Short circuit strength mains too small (")) +
                   paar + QStringLiteral("). Max and min are now set to ") + standaard +
                   QStringLiteral(" kA."),
               QString(),
               vooraf_de +
                   (te_groot ? QStringLiteral("Kurzschlussfestigkeit Haupteinspeisung zu groß (")
                             : QStringLiteral("Kurzschlussfestigkeit Haupteinspeisung zu wenig (")) +
                   paar + QStringLiteral(") ausgefüllt. Max und Min werden jetzt eingestellt auf ") +
                   standaard + QStringLiteral(" kA"),
               QString());
}
}  // namespace

bool check_kortsluitvermogen_trafomodule(int module, int deel, const QString& naam, int aanroep_nr,
                                         lijst1& circuit) {
  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  if (module == module_trafo) {
    toon_melding(
        melding_fout, onderwerp(),
        QStringLiteral(
            "Programma fout, controle op kortsluitvermogen vanuit transformatormodule niet mogelijk."),
        QString(),
        QStringLiteral(
            "Programm error, control on short circuit power from the transformermodule not possible."),
        QString(),
        QStringLiteral("Programmfehler, kontrollieren auf Kurzschlussleistung von aus das Transformatormodul "
                       "nicht möglich."),
        QString());
    return false;
  }
  bool ongewijzigd = true;
  const auto n = [aanroep_nr] { return QString::number(aanroep_nr); };  // only for a message
  const bool gekoppeld = is_trafo_gekoppeld(module);
  lijst1& c = circuit;
  const auto paar = [&c] {
    return QStringLiteral("max. = ") + formatteer_waarde(c.kortsluitvermogen_voeding_max) +
           QStringLiteral(" kA, min. = ") + formatteer_waarde(c.kortsluitvermogen_voeding_min) +
           QStringLiteral(" kA");
  };
  if (c.keuze_kortsluitvermogen_voeding == 1 && !gekoppeld) {
    if (c.kortsluitvermogen_voeding_max < 0.0001 || c.kortsluitvermogen_voeding_min < 0.00001) {
      meld_sterkte(onderwerp(), n(), paar(), formatteer_waarde(c.kortsluitvermogen_voeding_default), false);
      zet_op_standaard(c);
      ongewijzigd = false;
    }
    if ((c.kortsluitvermogen_voeding_max > max_kortsluitvermogen_trafomodule ||
         c.kortsluitvermogen_voeding_min > max_kortsluitvermogen_trafomodule) &&
        c.Unet < 999) {
      meld_sterkte(onderwerp(), n(), paar(), formatteer_waarde(c.kortsluitvermogen_voeding_default), true);
      zet_op_standaard(c);
      ongewijzigd = false;
    }
    if (c.kortsluitvermogen_voeding_min > c.kortsluitvermogen_voeding_max) {
      const QString max = formatteer_waarde(c.kortsluitvermogen_voeding_max);
      toon_melding(
          melding_fout, onderwerp(),
          QStringLiteral(
              "Van het kortsluitvermogen hoofdvoeding is het maximum lager ingesteld dan minimum."),
          QStringLiteral("Het minimum wordt nu op maximum ingesteld, zijnde ") + max + QStringLiteral(" kA."),
          QStringLiteral("The value of the maximum short circuit strength mains is set lower than minimum."),
          QStringLiteral("The minimum will now be set to maximum, or ") + max + QStringLiteral(" kA."),
          QStringLiteral("Der Wert von der maximum Kurzschlussfestigkeit von der Haupteinspeisung ist auf "
                         "einen niedrigeren Wert eingestellt als den Minimum."),
          QStringLiteral("Das Minimum wird jetzt auf Maximum eingestellt, oder ") + max +
              QStringLiteral(" kA."));
      c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_max;
      ongewijzigd = false;
    }
    if (c.kortsluitvermogen_voeding_min_onbegrensd > c.kortsluitvermogen_voeding_max_onbegrensd) {
      c.kortsluitvermogen_voeding_min_onbegrensd = c.kortsluitvermogen_voeding_max_onbegrensd;
    }
  }
  if (gekoppeld && c.keuze_kortsluitvermogen_voeding != 2 && deel != 42 && module != module_netwerk) {
    toon_melding(
        melding_fout, onderwerp(),
        QStringLiteral("programma fout nr ") + n() +
            QStringLiteral(". Sterkte hoofdvoeding is ingesteld op kortsluitstroom, maar de transformator is "
                           "ook verbonden."),
        QStringLiteral("Programma herstelt het probleem."),
        QStringLiteral("program error nr ") + n() +
            QStringLiteral(". Strength mains is set on Short circuit strength, but also the transformer is "
                           "coupled."),
        QStringLiteral("Programm restores the problem."),
        QStringLiteral("Programmfehler nr ") + n() +
            QStringLiteral(". Haupteinspeisung ist eingestellt auf Kurzschlussfestigkeit, aber der "
                           "Transformator ist auch verbunden."),
        QStringLiteral("Das Programm herstellt dieses Problem."));
    c.keuze_kortsluitvermogen_voeding = 2;
    ongewijzigd = false;
  }
  return ongewijzigd;
}

void check_toerental(int& toerental, int frequentie) {
  // Synchronous speeds n = 120 f / p; 429 stands for the 14-pole 428.6 rpm.
  static const std::initializer_list<int> bij_50Hz = {3000, 1500, 1000, 750, 600, 500,
                                                      429,  375,  300,  250, 187, 125};
  static const std::initializer_list<int> bij_60Hz = {3600, 1800, 1200, 900, 720, 600, 450};
  const auto& reeks = frequentie == 50 ? bij_50Hz : bij_60Hz;
  if (std::find(reeks.begin(), reeks.end(), toerental) == reeks.end())
    toerental = frequentie == 50 ? 1500 : 1800;
}

double geef_levensduur_factor(int soort, const lijst2& kabel) {
  if (soort == 1) {
    if (kabel.korterelevensduur == 1) return levensduur_factor;
    if (kabel.korterelevensduur == 2 && levensduur_factor != 0) return 1.0 / levensduur_factor;
  }
  if (soort == 2 && kabel.isboegschroef) {
    if (kabel.isboegschroef_tijd <= 5.001) return 1.4;
    if (kabel.isboegschroef_tijd <= 30.001) return 1.2;
    return 1.1;
  }
  return 1.0;
}

bool check_adertemperatuur(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                           const QString& advies_nl, const QString& advies_en, const QString& advies_de) {
  const int v = kabel.kabeltype_volgnr;
  const int catalogus_max = v >= 1 && v <= max_kabeltypen ? kabeltypen.kabelmaxbedrijfstemp[v] : 0;
  double T_max = std::max(catalogus_max, kabel.temp_core_maxbedrijfstemp);
  T_max = rond_af_even(T_max * geef_levensduur_factor(1, kabel));
  T_max = rond_af_even(T_max * geef_levensduur_factor(2, kabel));
  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  const auto T = [&] { return algemeen_getal(kabel.kbl_adertemp); };

  if (kabel.kbl_adertemp < -30) {
    toon_melding(melding_waarschuwing, onderwerp(),
                 QStringLiteral("De berekende kabel adertemperatuur is te laag, namelijk ") + T() +
                     QStringLiteral(" °C in plaats van -30 °C."),
                 advies_nl,
                 QStringLiteral("The calculated cable core temperature is too low, namely ") + T() +
                     QStringLiteral(" °C instead of -30 °C."),
                 advies_en,
                 QStringLiteral("Die berechnete Kabeltemperatur ist zu niedrig, nämlich ") + T() +
                     QStringLiteral(" °C statt -30 °C."),
                 advies_de);
    kabel.kbl_adertemp = catalogus_max;
    return false;
  }
  if (kabel.kbl_adertemp > T_max + 2) {
    const QString tmax = QString::number(static_cast<int>(T_max));
    // At 50/60 Hz AC the skin effect cannot be the cause.
    const bool skineffect = !(circuit.acdc_is_ac && circuit.freq <= frequentie_max);
    QString advies;
    if (skineffect) {
      advies = taal_index == 0   ? QStringLiteral("De oorzaak kan zijn het skineffect, zie bij de help")
               : taal_index == 2 ? QStringLiteral("Die Ursache kann der Skineffekt sein, siehe Hilfe")
                                 : QStringLiteral("The cause may be the skin effect, also see help");
    }
    const QString cr = QStringLiteral("\r");
    const int antwoord = toon_melding(
        melding_waarschuwing, onderwerp(),
        QStringLiteral("De berekende kabel adertemperatuur is erg hoog ") + T() +
            QStringLiteral(" °C in plaats van ") + tmax + QStringLiteral("°C."),
        advies + cr + advies_nl,
        QStringLiteral("The calculated cable core temperature is very high, namely ") + T() +
            QStringLiteral(" °C instead of ") + tmax + QStringLiteral("°C."),
        advies + cr + advies_en,
        QStringLiteral("Die berechnete Kabeltemperatur ist sehr hoch, nämlich ") + T() +
            QStringLiteral(" °C statt ") + tmax + QStringLiteral("°C."),
        advies + cr + advies_de, QString(), skineffect ? QStringLiteral("open help") : QString());
    if (skineffect && antwoord == melding_knop2) {
      wis_helpinfo();
      lijstinfoHelp& h = helpinfo;
      h.item_tag = QStringLiteral("general.skineffekt");
      h.image_filenaam[1] = QStringLiteral("Skineffekt1.png");
      h.image_filenaam[2] = QStringLiteral("Skineffekt2.png");
      h.zie_ook[1].link = QStringLiteral("general.dc-energytranport");
      h.zie_ook[1].visible = taal_index == 0   ? QStringLiteral("DC kabel aandachtspunten")
                           : taal_index == 2 ? QStringLiteral("DC Kabel Schwerpunkte")
                                             : QStringLiteral("DC cable notes");
      h.zie_ook[1].link_image_filenaam[1] = QStringLiteral("dc-powerconnection.png");
      h.zie_ook[1].link_image_filenaam[2] = QStringLiteral("dc-powerconnection-bipolar.png");
      h.zie_ook[2].link = QStringLiteral("general.50Hzkabel");
      h.zie_ook[2].visible = taal_index == 0   ? QStringLiteral(">50Hz kabel aandachtspunten")
                           : taal_index == 2 ? QStringLiteral(">50Hz Kabel Schwerpunkte")
                                             : QStringLiteral(">50Hz cable notes");
      check_helptoets(helptoets_f1);
    }
  }
  return true;
}

bool check_dubbele_route_functiebehoud(int module, int deel, const QString& naam, bool dubbele_route,
                                       bool functiebehoud, bool uitzetten) {
  if (!(dubbele_route && functiebehoud)) return false;
  toon_melding(
      melding_fout, geef_locatie_omschrijving(module, deel, naam),
      QStringLiteral("Het is niet mogelijk tegelijk voor kabels met functiebehoud te kiezen tegelijk met een "
                     "dubbele kabelroute."),
      uitzetten ? QStringLiteral("De keuze voor dubbele kabelroute wordt uitgezet.") : QString(),
      QStringLiteral("It is not possible to choose for cables with functional preservation simultaneously "
                     "with a double cable route."),
      uitzetten ? QStringLiteral("The choice for double cable route will be turned off.") : QString(),
      QStringLiteral("Es ist nicht möglich Kabel mit Funktionserhaltung zu wählen gleichzeitig mit einer "
                     "Doppelkabelroute."),
      uitzetten ? QStringLiteral("Die Auswahl für doppelte Kabelroute wird deaktiviert.") : QString());
  return true;
}
