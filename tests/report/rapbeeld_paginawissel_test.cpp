// The report's headings on paper: a heading never stays behind alone at the bottom of a page.
#include <gtest/gtest.h>

#include <functional>

#include "common/canvas.h"
#include "common/instellingen.h"
#include "common/printen.h"
#include "common/register.h"
#include "opname_canvas.h"
#include "report/rapport_regel.h"

namespace {

class RapbeeldPaginawissel : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_printer_canvas(&canvas);
    schrijf_registry_string(registersleutel, QStringLiteral("logo_filename"), QString());
    schrijf_registry_string(registersleutel, QStringLiteral("logo_emptylines"), QStringLiteral("FALSE"));
    schrijf_registry_string(registersleutel, QStringLiteral("printerletterfont"),
                            QStringLiteral("Courier New"));
    printer2pdf = false;
    logo_melding_uit = 1;
    taal_index = 1;
  }
  void TearDown() override {
    installeer_printer_canvas(nullptr);
    logo_melding_uit = 0;
  }

  int pagina_van(const QString& tekst) const {
    for (const OpgenomenTekst& t : canvas.teksten)
      if (t.tekst.startsWith(tekst)) return t.pagina;
    return -1;
  }

  OpnameCanvas canvas;
};

constexpr Teksten6 platte_kop = {u"ROUTE", u"ROUTE", u"VERLEGUNG", u"ROUTE", u"RUTA", nullptr};

}  // namespace

// The heading is printed after every number of lines that fills the first page, so that it falls on each
// of the last lines in turn: it shares its page with the two lines under it, and a page begun for it is
// not left without them.
TEST_F(RapbeeldPaginawissel, HeadingStaysWithTheLinesUnderIt) {
  const std::function<void()> koppen[] = {
      [] { print_kop(QStringLiteral("PROTECTION")); },
      [] { print_platte_kop(platte_kop); },
  };
  // The lines the first page holds under its logo space.
  ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
  int per_pagina = 1;
  while (!print_regel(rapport_kolom, true, QStringLiteral("x")) && per_pagina < 500) ++per_pagina;
  stop_printen();
  for (int soort = 0; soort < 2; ++soort) {
    const QString kop = soort == 0 ? QStringLiteral("PROTECTION") : QStringLiteral("ROUTE");
    for (int vooraf = per_pagina - 8; vooraf < per_pagina; ++vooraf) {
      SCOPED_TRACE(kop.toStdString() + " after " + std::to_string(vooraf) + " lines");
      canvas = OpnameCanvas{};
      ASSERT_TRUE(start_printen(true, 10, 1.1, QStringLiteral("Courier New")));
      for (int i = 1; i <= vooraf; ++i) print_regel(rapport_kolom, true, QStringLiteral("line %1").arg(i));
      koppen[soort]();
      print_rij(QStringLiteral("First row"), QStringLiteral("1"));
      print_rij(QStringLiteral("Second row"), QStringLiteral("2"));
      print_rij(QStringLiteral("Third row"), QStringLiteral("3"));
      stop_printen();
      const int pagina = pagina_van(kop);
      ASSERT_GE(pagina, 1);
      EXPECT_EQ(pagina_van(QStringLiteral("First row")), pagina);
      EXPECT_EQ(pagina_van(QStringLiteral("Second row")), pagina);
      // Nothing is pushed over when it all fits: the lines before the heading stay on page 1.
      EXPECT_EQ(pagina_van(QStringLiteral("line %1").arg(vooraf)), 1);
    }
  }
}
