// The quotation request as the supplier receives it: the fire class and fire duration the cable was
// calculated for, every typed text back exactly from the e-mail link, and the same figures on paper.
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "aanvraag_testomgeving.h"
#include "common/printerlogo.h"
#include "dialogs/request/aanvraagformulier.h"
#include "helpers/brandklassen.h"
#include "test_platform.h"

namespace {

class AanvraagHand : public AanvraagBasis {
 protected:
  void SetUp() override {
    AanvraagBasis::SetUp();
    test_platform().geopend.clear();
    bedrijf_voor = bedrijfsnaam;
    // Dutch building decree, office (use function 6), inside along a protected escape route, not
    // exempt: letter D; s2 for the protected route; a3 below class C; d2 throughout.
    lijst210& b = enkel_kabel.brandklassen;
    b = lijst210{};
    b.land = cpr_land_nl;
    b.Gebruiksfunctie = 10;
    b.Grenswaarden = 1;
    b.Vrijgesteld = 2;
  }
  void TearDown() override { bedrijfsnaam = bedrijf_voor; }

  static QString waarde(const AanvraagVenster& v, const char* nr) {
    for (const Aanvraagregel& r : aanvraag_regels(v))
      if (r.nr == QLatin1String(nr)) return r.waarde;
    return QStringLiteral("<absent>");
  }
  QString bedrijf_voor;
};

// Circuit integrity in a fire is asked by its duration (E30, E60, E90: minutes of function in the
// fire). The request must name the duration the cable was calculated for, whatever the request form
// stored before (60 minutes when new); a duration between two steps takes the longer step, and beyond
// E90 (which the form's choice ends at) E120, the longest the fire-function query accepts.
TEST_F(AanvraagHand, TheRequestNamesTheFireDurationTheCableWasCalculatedFor) {
  struct Geval {
    int is_fb;       // minutes the calculation asks
    int opgeslagen;  // what the request form held
    const char* duur;
  };
  const Geval gevallen[] = {{90, 60, "E90"}, {30, 60, "E30"},   {60, 90, "E60"},
                            {45, 30, "E60"}, {120, 60, "E120"}, {100, 90, "E120"}};
  for (const Geval& g : gevallen) {
    enkel_kabel.is_fb = g.is_fb;
    enkel_kabel.aanvraagformulier.brandduur = g.opgeslagen;
    const AanvraagVenster v = volledig();
    EXPECT_TRUE(v.CB_is_fb) << g.is_fb;
    EXPECT_EQ(waarde(v, "31"), QStringLiteral("ja")) << g.is_fb;
    EXPECT_EQ(waarde(v, "32"), QLatin1String(g.duur)) << g.is_fb;
    EXPECT_TRUE(
        aanvraag_printregels(v).contains(QStringLiteral("Functiebehoud brand duur").leftJustified(38) +
                                         QStringLiteral(":  ") + QLatin1String(g.duur)))
        << g.is_fb;
  }
  // No circuit integrity: no duration line, and the stored duration stays the request's own.
  enkel_kabel.is_fb = 0;
  enkel_kabel.aanvraagformulier.brandduur = 90;
  const AanvraagVenster v = volledig();
  EXPECT_EQ(waarde(v, "31"), QStringLiteral("nee"));
  EXPECT_EQ(waarde(v, "32"), QStringLiteral("<absent>"));
  EXPECT_EQ(v.RG_is_fb, 2);
}

// The e-mail link opens a message whose subject and body hold every typed text exactly, with no
// further recipient or header, whatever characters the texts carry.
TEST_F(AanvraagHand, TheMailLinkGivesBackEveryTypedTextExactly) {
  const QString teksten[] = {
      QStringLiteral("Jan & Zn. ?x=1 #2"),
      QStringLiteral("100% koper, 1+1=2; a=b"),
      QStringLiteral("%0D%0ABcc: dief@elders.nl"),  // typed escapes stay text
      QStringLiteral("a&body=overschreven&cc=dief@elders.nl&attach=/etc/passwd"),
      QStringLiteral("eerste regel\nTo: dief@elders.nl"),
      QString::fromUtf8("Straße 5, Ελλάδα, Москва, 東京 😀"),
  };
  for (const QString& t : teksten) {
    bedrijfsnaam = t;
    AanvraagVenster v = volledig();
    v.E_uwnaam = t;
    v.E_leveradres = t;
    v.E_nadereinfo1 = t;
    test_platform().geopend.clear();
    aanvraag_B_emailClick(v);
    ASSERT_EQ(test_platform().geopend.size(), 1u) << qPrintable(t);
    const QString link = test_platform().geopend[0];

    const QUrl url(link, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << qPrintable(link);
    // What the desktop receives is the link itself.
    EXPECT_EQ(QString::fromLatin1(url.toEncoded()), link);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), QStringLiteral("verkoop@leverancier.nl"));
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2) << qPrintable(link);
    EXPECT_EQ(items[0].first, QStringLiteral("subject"));
    EXPECT_EQ(items[1].first, QStringLiteral("body"));
    const QString body = items[1].second;
    for (const QString& regel : {QStringLiteral("Bedrijf  :  "), QStringLiteral("Naam :  "),
                                 QStringLiteral("Afleveradres :  "), QStringLiteral(" - ")})
      EXPECT_TRUE(body.contains(QStringLiteral("\r\n") + regel + t + QStringLiteral("\r\n")))
          << qPrintable(regel) << qPrintable(t);
    // The closing words carry the name under them.
    EXPECT_TRUE(
        body.contains(QStringLiteral("Met vriendelijke groet,\r\n     ") + t + QStringLiteral("\r\n")));
  }
}

// The paper request carries the figures the form shows: 100 m route, two multi-core cables in
// parallel (200 m to order), 3 x 400 V AC, the fire class of the decree table.
TEST_F(AanvraagHand, ThePrintoutCarriesTheFiguresOfTheForm) {
  AanvraagVenster v = volledig();
  EXPECT_EQ(v.E_brand_en_rookklasse, QStringLiteral(" Dca s2 d2 a3"));
  EXPECT_EQ(waarde(v, "30"), QStringLiteral(" Dca s2 d2 a3"));
  const QStringList regels = aanvraag_printregels(v);
  auto regel = [](const char* woorden, const QString& waarde) {
    return QString::fromUtf8(woorden).leftJustified(38) + QStringLiteral(": ") + waarde;
  };
  EXPECT_TRUE(regels.contains(regel("Brand- en rookklasse", QStringLiteral(" Dca s2 d2 a3"))));
  EXPECT_TRUE(regels.contains(regel("Parallel", QStringLiteral(" 2"))));
  EXPECT_TRUE(regels.contains(regel("Lengte (afstand)", QStringLiteral(" 100 m   "))));
  EXPECT_TRUE(regels.contains(regel("Lengte (totale kabellengte)", QStringLiteral(" 200 m    "))));
  EXPECT_TRUE(regels.contains(regel("Spanning (fase-fase)", QStringLiteral(" 3 x 400 V (wisselspanning)"))));
  EXPECT_TRUE(regels.contains(regel("Doorsnede", v.E_doorsnede + QLatin1Char(' ') + v.L_doorsnede2)));

  // A class the user fixed on the calculation form is the one asked.
  enkel_kabel.brandklassen.is_vast_ingesteld = 1;
  enkel_kabel.brandklassen.ingestelde_klasse = QStringLiteral("B2ca s1a d0 a1");
  v = volledig();
  EXPECT_TRUE(
      aanvraag_printregels(v).contains(regel("Brand- en rookklasse", QStringLiteral(" B2ca s1a d0 a1"))));
}

}  // namespace
