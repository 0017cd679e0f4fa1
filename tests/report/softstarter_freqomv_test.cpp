#include "report/softstarter_freqomv.h"

#include "common/instellingen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"

namespace {

class SoftstarterFreqomv : public RapportTest {
 protected:
  QStringList print(int kabeldeel = 0) {
    print_softstarter(1, 0, QString(), enkel_veiligheid);
    print_frequentie_omvormer(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, kabeldeel);
    return neem_regels();
  }
};

}  // namespace

TEST_F(SoftstarterFreqomv, OnlyStartersAndConvertersPrint) {
  zet_motor_met_zekering();
  for (int code : {10, 20}) {
    enkel_veiligheid.circuit = code;
    EXPECT_TRUE(print().isEmpty()) << code;
  }
  enkel_veiligheid.circuit = 35;
  enkel_veiligheid.softst.ss_aanloopstroom = 3;
  EXPECT_EQ(print(), (QStringList{"", "SOFTSTARTER",
                                  "Starting current, setting softstarter    :                  3.0   x Imotor"}));
}

TEST_F(SoftstarterFreqomv, ConverterRowsByPlaceAndCablePart) {
  zet_motor_met_zekering();
  lijst5& v = enkel_veiligheid;
  v.freqomv.fo_kortsl_begrenzing = 1.5;
  v.freqomv.fo_arbeidsfactor = 0.95;
  struct Geval {
    int code, kabeldeel;
    QStringList rijen;
  };
  auto r = [](const char* label, const char* waarde, const char* eenheid = "") {
    QString t = QString::fromUtf8(label).leftJustified(41) + ":  " + QString::fromUtf8(waarde).rightJustified(19);
    if (*eenheid) t += QStringLiteral("   ") + QString::fromUtf8(eenheid);
    return t;
  };
  const Geval gevallen[] = {
      {40, 0,
       {r("Location of the converter", "in switchboard"), r("Cable calculated prior or after conv.", "after"),
        r("Maximum current setting", "1.5", "x Imotor"), r("Overload setting", "55", "[A]"),
        r("Power factor prior/after inverter", "0.95/0.86", "-/-")}},
      {42, 0,
       {r("Location of the converter", "next to motor"), r("Cable calculated prior or after conv.", "prior"),
        r("Maximum current setting", "n/a"), r("Overload setting", "55", "[A]"), r("Power factor", "0.86", "-")}},
      {45, 0,
       {r("Location of the converter", "prior to cable"), r("Cable calculated prior or after conv.", "after"),
        r("Maximum current setting", "1.5", "x Imotor"), r("Overload setting", "55", "[A]"),
        r("Power factor prior/after inverter", "0.95/0.86", "-/-")}},
      {42, 1, {r("Maximum current setting", "1.5", "x Imotor"), r("Overload setting", "55", "[A]")}},
      {40, 2, {r("Maximum current setting", "1.5", "x Imotor"), r("Overload setting", "55", "[A]")}},
  };
  for (const Geval& g : gevallen) {
    v.circuit = g.code;
    EXPECT_EQ(print(g.kabeldeel), QStringList({"", "FREQUENCY CONVERTER"}) + g.rijen) << g.code << "/" << g.kabeldeel;
  }
}
