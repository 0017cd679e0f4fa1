// The ready-made electrical formulas of the calculator's popup menu: each fills the sheet's fields,
// operators and captions and explains itself in the note line.
#include "common/getallen.h"
#include "common/instellingen.h"
#include "dialogs/tools/rekenmachine.h"

namespace {

// Gives the text in the language of taal_index, where 0 is Dutch, 1 English and 2 German. With
// another index the result is an empty string, which vul writes as an empty caption but skips as a
// result caption.
QString taal(const char16_t* nl, const char16_t* en, const char16_t* de) {
  if (taal_index == 0) return QString::fromUtf16(nl);
  if (taal_index == 1) return QString::fromUtf16(en);
  if (taal_index == 2) return QString::fromUtf16(de);
  return QString();
}

// One field of a preset. The presets fill it by position, so the order of the members is part of
// its use. The operator belongs to the field it stands in front of, so the first row has none.
struct Rij {
  int veld;
  int operator_ervoor;  // -2: none (the first field)
  QString tekst;
  QString caption;
  QString resultaatcaption;  // of the row of this field
};

// Writes the rows straight into the shared calculator state. Fields that a preset doesn't list are
// not touched here, so each preset calls zet_rekenblad_klaar before this.
void vul(const std::initializer_list<Rij>& rijen) {
  RekenmachineToestand& t = rekenmachine_toestand;
  for (const Rij& rij : rijen) {
    if (rij.operator_ervoor != -2) rekenoperator(t, rij.veld) = rij.operator_ervoor;
    // The presets write their numbers with a decimal point, and zet_decimaalteken adapts that
    // here. A new preset should therefore keep to the point and not use a comma.
    rekenveld(t, rij.veld) = zet_decimaalteken(rij.tekst);
    // The caption is written even when empty, so it replaces whatever stood there. The result
    // caption below is written only when the row brings one.
    rekeninfo(t, rij.veld) = rij.caption;
    if (!rij.resultaatcaption.isEmpty()) rekeninforesult(t, rij.veld) = rij.resultaatcaption;
  }
}

// Ends in spaces because the callers append their own sentence directly. Only Dutch and German
// have such a shared opening; the English notes spell it out in each call.
const char16_t* const vraag_nl = u"Info: Waar ? in een veld staat moet u de juiste waarde invullen.   ";
const char16_t* const vraag_de = u"Hinweis: Wenn sich ? in einem Feld befindet, müssen Sie den richtigen Wert eingeben.   ";

QString spanning() {
  return taal(u"Spanning", u"Voltage", u"Spannung");
}
QString arbeidsfactor() {
  return taal(u"Arbeidsfaktor", u"Power factor", u"Leitsungsfaktor");
}
QString stroom() {
  return taal(u"Stroom", u"Current", u"Strom");
}

// Shared by the two power presets. Both contain √3, so they hold for the phase-phase voltage: 100
// kW at 400 V and 0.85 gives 170 A, while entering the phase voltage of 230 V would give 295 A.
void vermogen_hint() {
  toon_rekenmachine_info(
      QString::fromUtf16(vraag_nl) + QStringLiteral("Voor de spanning de fase-fase spanning invullen"),
      QStringLiteral("Info: Where ? is in a field, you must enter the correct value.  For the voltage enter the "
                     "phase-phase voltage."),
      QStringLiteral("Hinweis: Wenn sich ? in einem Feld befindet, müssen Sie den richtigen Wert eingeben.  Für die "
                     "Spannung geben Sie die Phase-Phase-Spannung ein "));
}

// Voltage drop in percent: k x I x rho x L / A / U x 100 %. Aluminium takes the conductor grade of
// IEC 60287-1-1 (0.028264 at 20 °C) as the calculation does; 0.0265, pure aluminium, put the drop 6 % low.
int spanningsverlies(bool driefasen, bool koper) {
  // Comes before vul, so that the preset's values are written over whatever this leaves on the
  // sheet.
  zet_rekenblad_klaar(false, false);
  const QString rho = koper ? QStringLiteral("0.0183") : QStringLiteral("0.0283");
  const QString rho_caption = koper ? taal(u"ρ koper [Ω mm²/m]", u"ρ copper [Ω mm²/m]", u"ρ Kupfer [Ω mm²/m]")
                                    : taal(u"ρ aluminium [Ω mm²/m]", u"ρ aluminum [Ω mm²/m]",
                                           u"ρ Aluminium [Ω mm²/m]");
  // The factor 2 counts the way there and back, so the length to enter is that of the cable
  // itself. Example for one phase, copper, 16 A, 30 m and 2.5 mm²: 2 x 16 x 0.0183 x 30 / 2.5 =
  // 7.03 V, and / 230 x 100 % gives 3.06 %.
  vul({{0, -2, driefasen ? QStringLiteral("1.732") : QStringLiteral("2"),
        driefasen ? QStringLiteral("√3") : taal(u"heen+terug", u"to and fro", u"hin+her"), {}},
       {1, operator_maal, QStringLiteral("?"), taal(u"Stroom A", u"Current A", u"Strom A"), {}},
       {2, operator_maal, rho, rho_caption, {}},
       {3, operator_maal, QStringLiteral("?"), taal(u"Lengte m", u"Length m", u"Länge m"), {}},
       {4, operator_deel, QStringLiteral("?"), taal(u"Doorsnede mm²", u"C.section mm²", u"Querschnitt mm²"), {}},
       {5, operator_deel, driefasen ? QStringLiteral("400V") : QStringLiteral("230V"), spanning(), {}},
       {6, operator_maal, QStringLiteral("100%"), {}, taal(u"Verlies %", u"V.loss %", u"Verlust %")}});
  // These texts go into the note as they stand, without zet_decimaalteken. The comma suits the
  // Dutch and German sentences; the English one needs a point.
  const QString warm = koper ? QStringLiteral("0,021") : QStringLiteral("0,032");
  const QString koud_nl = koper ? QStringLiteral("0,0183") : QStringLiteral("0,0283");
  const QString koud_en = koper ? QStringLiteral("0.0183") : QStringLiteral("0.0283");
  // The English text replaces the comma in a copy of warm, because replace changes the string it
  // is called on and the German text still needs the comma.
  toon_rekenmachine_info(
      QString::fromUtf16(vraag_nl) + QStringLiteral("Voor het spanningsverlies bij 50 °C neemt u voor de ρ de waarde ") +
          warm + QStringLiteral(" in plaats van ") + koud_nl + QStringLiteral(" Ωmm2/m"),
      QStringLiteral("Info: Where ? is in a field, you must enter the correct value.   For the voltage drop at 50 °C, "
                     "take the value ") +
          QString(warm).replace(QLatin1Char(','), QLatin1Char('.')) + QStringLiteral(" instead of ") + koud_en +
          QStringLiteral(" Ωmm2/m for the ρ"),
      QString::fromUtf16(vraag_de) + QStringLiteral("Nehmen Sie für den Spannungsabfall bei 50 °C den Wert ") + warm +
          QStringLiteral(" statt ") + koud_nl + QStringLiteral(" Ωmm2/m für ρ"));
  // Comes last, so that the results are worked out from the fields and operators just filled in.
  herbereken_rekenblad();
  return 1;
}

// Resistivity at a raised temperature: (1 + alpha x dT) x rho20, bracketed.
int resistiviteit(bool koper) {
  // This is the one preset that passes true first. Alpha x dT has to be formed before the 1 is
  // added, and that sum before the multiplication by rho20. Copper with a rise of 30 K: (1 +
  // 0.00393 x 30) x 0.0183 = 1.1179 x 0.0183 = 0.0205.
  zet_rekenblad_klaar(true, false);
  // Temperature coefficients at 20 °C of IEC 60287-1-1.
  vul({{0, -2, QStringLiteral("1"), QStringLiteral("1"), {}},
       {1, operator_plus, koper ? QStringLiteral("0.00393") : QStringLiteral("0.00403"),
        koper ? taal(u"α koper [K‾1]", u"α copper [K‾1]", u"α Kupfer [K‾1]")
              : taal(u"α aluminium [K‾1]", u"α aluminum [K‾1]", u"α Aluminium [K‾1]"),
        {}},
       {2, operator_maal, QStringLiteral("?"), taal(u"Temp. stijging", u"Temp. rise", u"Temp. Zunahme"), {}},
       {3, operator_maal, koper ? QStringLiteral("0.0183") : QStringLiteral("0.0283"), {},
        koper ? taal(u"ρ koper", u"ρ copper", u"ρ Kupfer") : taal(u"ρ aluminium", u"ρ aluminum ", u"ρ Aluminium")}});
  const QString nl = koper ? QStringLiteral("koper") : QStringLiteral("aluminium");
  const QString en = koper ? QStringLiteral("copper") : QStringLiteral("aluminum");
  const QString de = koper ? QStringLiteral("Kupfer") : QStringLiteral("Aluminium");
  // The 50 °C in the note belongs to a rise of 30, counted from the 20 °C at which rho and alpha
  // are given. Another rise gives the resistivity at 20 °C plus that rise.
  toon_rekenmachine_info(QString::fromUtf16(vraag_nl) + QStringLiteral("De waarde voor de ρ van ") + nl +
                             QStringLiteral(" bij 20 °C wordt omgerekend naar de ρ bij 50 °C."),
                         QStringLiteral("Info: Where ? is in a field, you must enter the correct value.  The value for "
                                        "the ρ of ") +
                             en + QStringLiteral(" at 20 °C is converted to the ρ at 50 °C."),
                         QString::fromUtf16(vraag_de) + QStringLiteral("Der Wert von ρ für ") + de +
                             QStringLiteral(" bei 20 °C wird in ρ bei 50 °C umgerechnet."));
  herbereken_rekenblad();
  return 2;
}

}  // namespace

// Each case runs the same steps: prepare the sheet, fill the rows, show the note, recalculate. The
// returned number is fixed per preset and doesn't report success or failure.
int zet_rekenvoorinstelling(Rekenvoorinstelling v) {
  switch (v) {
    case Rekenvoorinstelling::stroom_uit_vermogen:
      // I = P / √3 / U / cos φ x 1000.
      zet_rekenblad_klaar(false, false);
      // The factor 1000 turns kW into W. Example with 100 kW: 100 / 1.732 / 400 / 0.85 x 1000 =
      // 169.8 A.
      vul({{0, -2, QStringLiteral("?"), QStringLiteral("kW"), {}},
           {1, operator_deel, QStringLiteral("1.732"), QStringLiteral("√3"), {}},
           {2, operator_deel, QStringLiteral("400V"), spanning(), {}},
           {3, operator_deel, QStringLiteral("0.85"), arbeidsfactor(), {}},
           {4, operator_maal, QStringLiteral("1000"), {}, stroom()}});
      vermogen_hint();
      herbereken_rekenblad();
      return 0;
    case Rekenvoorinstelling::vermogen_uit_stroom:
      // P = √3 x U x I x cos φ / 1000.
      zet_rekenblad_klaar(false, false);
      // The reverse of the preset above: 1.732 x 400 x 169.8 x 0.85 / 1000 brings back 100 kW.
      vul({{0, -2, QStringLiteral("1.732"), QStringLiteral("√3"), {}},
           {1, operator_maal, QStringLiteral("400V"), spanning(), {}},
           {2, operator_maal, QStringLiteral("?"), stroom(), {}},
           {3, operator_maal, QStringLiteral("0.85"), arbeidsfactor(), {}},
           {4, operator_deel, QStringLiteral("1000"), {}, taal(u"Vermogen kW", u"Power kW", u"Leistung kW")}});
      vermogen_hint();
      herbereken_rekenblad();
      return 2;
    case Rekenvoorinstelling::du_1fase_cu:
      // The first argument selects three-phase, the second copper.
      return spanningsverlies(false, true);
    case Rekenvoorinstelling::du_3fase_cu:
      return spanningsverlies(true, true);
    case Rekenvoorinstelling::du_1fase_al:
      return spanningsverlies(false, false);
    case Rekenvoorinstelling::du_3fase_al:
      return spanningsverlies(true, false);
    case Rekenvoorinstelling::rho_cu:
      return resistiviteit(true);
    case Rekenvoorinstelling::rho_al:
      return resistiviteit(false);
    case Rekenvoorinstelling::capaciteit:
      // C = ε x A / d x 0.1 in farad (A in cm², d in mm); I = C x U x 2π f.
      zet_rekenblad_klaar(false, false);
      // The 0.1 converts the units: cm² is 1E-4 m² and mm is 1E-3 m. With 100 cm² and 1 mm, C =
      // 8.85E-11 F; 230 V at 50 Hz then drives 6.4 µA. Row 3 captions the intermediate result C,
      // row 6 the final current. The first field holds ε for εᵣ = 1, so for a plastic it has to be
      // multiplied by its εᵣ.
      vul({{0, -2, QStringLiteral("8.85419E-12"), QStringLiteral("ε [F/m]"), {}},
           {1, operator_maal, QStringLiteral("?"), taal(u"oppervlak [cm2]", u"surface [cm2]", u"Oberfläche [cm2]"), {}},
           {2, operator_deel, QString(), taal(u"afstand [mm]", u"distance [mm]", u"Abstand [mm]"), {}},
           {3, operator_maal, QStringLiteral("0.1"), QStringLiteral("= →m"), QStringLiteral("C [F]")},
           {4, operator_maal, QStringLiteral("?"), taal(u"spanning", u"voltage", u"Spannung"), {}},
           {5, operator_maal, QStringLiteral("6.28318530718"), QStringLiteral("2π"), {}},
           {6, operator_maal, QStringLiteral("?"), QStringLiteral("=freq [Hz]"),
            taal(u"lekstroom [A]", u"leakage current [A]", u"Leckstrom [A]")}});
      toon_rekenmachine_info(
          QStringLiteral("Info: Bereken de capaciteit C tussen twee geleidende oppervlakten en de lektstroom.   Bij "
                         "wisselspanning gaat er een stroom lopen ter grootte I = U x ωC.   In ε = εᵣ x εₒ is "
                         "εₒ=8.85419E-12 en de εᵣ van kunststoffen is ca. 2 tot 6."),
          QStringLiteral("Info: Calculate the capacitance C between two conducting surfaces and the leakkage current.  "
                         " With alternating current, a current of the magnitude I = U x ωC will flow.   In ε = εᵣ x "
                         "εₒ, the εₒ=8.85419E-12 and the εᵣ of plastics materials is 2 to 6."),
          QStringLiteral("Hinweis: Berechne die Kapazität C zwischen zwei leitenden Flächen und den Leckstrom.   Ein "
                         "Wechselstrom verursacht einen Strom mit der Größe I = U x ωC   Bei ε = εᵣ x εₒ ist "
                         "εₒ=8.85419E-12 und ist das εᵣ von Kunststoffen 2 bis 6."));
      herbereken_rekenblad();
      return 1;
  }
  // Reached for a value without a case: the sheet stays as it was, and the 0 equals the result of
  // stroom_uit_vermogen.
  return 0;
}
