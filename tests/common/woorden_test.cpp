#include <gtest/gtest.h>

#include <functional>

#include "common/instellingen.h"
#include "common/woorden.h"
#include "scripted_presenter.h"

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

TEST(Teksten, CutPadAlignTrim) {
  EXPECT_EQ(knip_string(s("abcdef"), 3), s("abc"));
  EXPECT_EQ(knip_string(s("abcdef"), 10), s("abcdef"));
  EXPECT_EQ(knip_string(s("abc"), 0), s(""));
  EXPECT_EQ(vul_aan_met_spaties(s("ab"), 4), s("ab  "));
  EXPECT_EQ(vul_aan_met_spaties(s("ab"), -1), s("ab"));
  EXPECT_EQ(lijn_rechts_uit(s("ab"), 4), s("  ab"));
  EXPECT_EQ(lijn_rechts_uit(s("ab"), 1), s("ab"));
  EXPECT_EQ(trim_spaties(s("   ")), s("  "));
  EXPECT_EQ(trim_spaties(s(" x ")), s(" x"));
  EXPECT_EQ(trim_spaties(s("  abc  ")), s("abc"));
  EXPECT_EQ(trim_spaties(s("")), s(""));
}

TEST(Teksten, UpperCaseOfTheCodePage) {
  EXPECT_EQ(maak_hoofdletters(s("straße")), s("STRASSE"));
  EXPECT_EQ(maak_hoofdletters(s("é")), s("É"));
  EXPECT_EQ(maak_hoofdletters(s("ÿ")), s("ÿ"));
  EXPECT_EQ(maak_hoofdletters(s("÷")), s("×"));
  EXPECT_EQ(maak_hoofdletters(s("true 1-a")), s("TRUE 1-A"));
}

TEST(Teksten, EqualInCapitalsWithoutMakingThem) {
  struct Geval {
    const char* a;  // UTF-8
    const char* b;  // Latin-1
    bool gelijk;
  };
  for (const Geval& g : {Geval{"al", "AL", true}, Geval{"Al", "aL", true}, Geval{"AL ", "AL", false},
                         Geval{"A", "AL", false}, Geval{"", "", true}, Geval{"Cu", "CU GRAFEEN", false},
                         Geval{"cu grafeen", "CU GRAFEEN", true}, Geval{"straße", "STRASSE", true},
                         Geval{"STRASSE", "stra\xdf" "e", true}, Geval{"straß", "STRAS", false},
                         Geval{"é", "\xc9", true}, Geval{"÷", "\xd7", true}, Geval{"ÿ", "\xdf", false}}) {
    EXPECT_EQ(is_gelijk_in_hoofdletters(s(g.a), QLatin1String(g.b)), g.gelijk) << g.a << " " << g.b;
  }
}

TEST(Teksten, RemoveFilterEscapeCompare) {
  EXPECT_EQ(verwijder_teken(s("x"), QLatin1Char('x')), s("x"));
  EXPECT_EQ(verwijder_teken(s("xx"), QLatin1Char('x')), s(""));
  EXPECT_EQ(verwijder_teken(s(" 1 234"), QLatin1Char(' ')), s("1234"));
  EXPECT_EQ(verwijder_teken(s("a  b"), QLatin1Char(' ')), s("ab"));

  EXPECT_EQ(vervang_ongeldige_tekens(s("a&b;c d,ä"), false, false, false), s("a&b c d  "));
  EXPECT_EQ(vervang_ongeldige_tekens(s("a&b;c d,ä"), true, false, false), s("a&b c d, "));
  EXPECT_EQ(vervang_ongeldige_tekens(s("a&b;c d,ä"), false, true, true), s("a&b c d,ä"));
  EXPECT_TRUE(is_toegestaan_teken(QChar(139), false, true, false));
  EXPECT_FALSE(is_toegestaan_teken(QLatin1Char('!'), false, true, true));

  EXPECT_EQ(verdubbel_ampersand(s("A&B && C")), s("A&&B &&&& C"));
  EXPECT_EQ(verdubbel_ampersand(s("")), s(""));

  EXPECT_TRUE(check_zelfde_einde(s("abc"), s("xbc"), 2));
  EXPECT_FALSE(check_zelfde_einde(s("abc"), s("xbc"), 3));
  EXPECT_TRUE(check_zelfde_einde(s("c"), s("abc"), 5));
  EXPECT_FALSE(check_zelfde_einde(s("C"), s("abc"), 1));
  EXPECT_TRUE(check_zelfde_einde(s("a"), s("b"), 0));
}

struct WoordGeval {
  const char* naam;
  std::function<QString()> f;
  std::array<const char*, 6> per_taal;
};

TEST(Woorden, EveryLanguageHasItsWordOrNone) {
  const WoordGeval gevallen[] = {
      {"ja", [] { return geef_ja_nee(true); }, {"ja", "yes", "ja", "oui", "sí", "sì"}},
      {"nee", [] { return geef_ja_nee(false, 5); }, {"  nee", "   no", " nein", "  non", "   no", "   no"}},
      {"nvt", geef_nvt, {"n.v.t.", "n/a", "n.z.", "s.o.", "N/A", "N/D."}},
      {"bijv", geef_bijv, {"bijv.", "e.g.", "z.B.", "p.ex.", "p.ej.", "es."}},
      {"mbt", geef_mbt, {"m.b.t.", "w.r.t.", "bzgl.", "concernant", "acerca de", "per quanto riguarda"}},
      {"ipv", geef_ipv, {"i.p.v.", "I/O", "statt", "au lieu", "en lugar", "invece di"}},
      {"geen 0", [] { return geef_geen(0); }, {"geen", "none", "kein", "aucun", "ningún", "nessuno"}},
      {"geen 1", [] { return geef_geen(1); }, {"geen", "none", "keiner", "aucun", "ninguno", "nessuno"}},
      {"geen 2", [] { return geef_geen(2); }, {"geen", "none", "keine", "aucune", "ninguna", "nessuno"}},
      {"geen 3", [] { return geef_geen(3); }, {"geen", "none", "", "", "", "nessuno"}},
      {"standaard", geef_standaard, {"standaard", "default", "standard", "standard", "estándar", "стандарт"}},
      {"sec", geef_sec, {"sec", "sec", "Sek", "sec", "sec", "sec"}},
      {"wacht", geef_wacht_op_berekening,
       {"wacht op berekening", "waiting for being calculated", "warten auf die Berechnung", "en attente de calcul",
        "esperando calculo", ""}},
      {"ingesteld", [] { return geef_ingesteld_op(false); },
       {"ingesteld", "set", "eingestellt", "fixé", "establece", ""}},
      {"ingesteld op", [] { return geef_ingesteld_op(true); },
       {"ingesteld op", "set to", "eingestellt auf", "fixé à", "establece en", ""}},
      {"parallel", geef_parallel, {"parallel", "parallel", "parallel", "parallèle", "paralelo", ""}},
      {"Aantal", [] { return geef_aantal(true); }, {"Aantal", "Number", "Anzahl", "Nombre de", "Número de", ""}},
      {"aantal", [] { return geef_aantal(false); }, {"aantal", "number", "Anzahl", "nombre de", "número de", ""}},
      {"Softstarter", [] { return geef_softstarter(true); },
       {"Softstarter", "Softstarter", "Softstarter", "Softstarter", "Softstarter", ""}},
      {"Ster-driehoek", [] { return geef_ster_driehoek(true); },
       {"Ster-driehoek", "Star delta", "Stern-Dreieck", "étoile-triangle", "Estrella-triángulo", ""}},
      {"freq", [] { return geef_freq_omvormer(false); }, {"Freq.omv", "Freq.conv", "Freq.Umrichter", "", "", ""}},
      {"automaten", [] { return geef_automaat_of_zekering(false, true); },
       {"automaten", "circuit breakers", "Schutzschalter", "disjoncteurs", "disyuntorer", ""}},
      {"zekering", [] { return geef_automaat_of_zekering(true, false); },
       {"zekering", "fuse", "Sicherung", "fusible", "fusible", ""}},
      {"zekeringen", [] { return geef_zekering(true); },
       {"zekeringen", "fuses", "Sicherungen", "fusibles", "fusibles", ""}},
      {"afdrukken", geef_afdrukken, {"afdrukken", "printing", "abdrucken", "imprimer", "imprimir", ""}},
      {"nog niet", geef_nog_niet_berekend, {"nog niet berekend", "not yet calculated", "noch nicht berechnet", "", "", ""}},
  };
  for (const WoordGeval& g : gevallen)
    for (int taal = 0; taal < 6; ++taal) {
      taal_index = taal;
      EXPECT_EQ(g.f(), s(g.per_taal[taal])) << g.naam << " taal " << taal;
    }
  taal_index = 9;
  EXPECT_EQ(geef_nvt(), s(""));
}

TEST(Woorden, PrintingIsAfprintenInBelgianDutch) {
  const int land = land_index;
  taal_index = 0;
  land_index = 11;
  EXPECT_EQ(geef_afdrukken(), s("afprinten"));
  taal_index = 1;
  EXPECT_EQ(geef_afdrukken(), s("printing"));
  land_index = land;
}

TEST(Woorden, LengthUnitFollowsTheUnitSetting) {
  eenheden_metrisch = false;
  EXPECT_EQ(geef_lengte_eenheid(), s("ft"));
  eenheden_metrisch = true;
  EXPECT_EQ(geef_lengte_eenheid(), s("m"));
}

TEST(Datum, FormatsAndMonthNamesPerLanguage) {
  const QDate d(2024, 3, 5);
  EXPECT_EQ(datum_tekst(d, 2), s("20240305"));
  const char* verwacht[6] = {"5 mrt 2024", "5 Mar 2024", "5 Mär 2024", "5  2024", "5  2024", "5  2024"};
  for (int taal = 0; taal < 6; ++taal) {
    taal_index = taal;
    EXPECT_EQ(datum_tekst(d, 1), s(verwacht[taal]));
  }
  taal_index = 0;
  EXPECT_EQ(datum_tekst(QDate(2024, 9, 17), 1), s("17 sept 2024"));
  EXPECT_EQ(datum_tekst(d, 4), s(""));
  EXPECT_EQ(huidige_tijd(2), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

TEST(Datum, DayShiftsFollowTheCalendarIncludingLeapYears) {
  struct {
    QDate d;
    bool morgen, gisteren;
    const char* verwacht;
  } gevallen[] = {
      {QDate(2024, 2, 28), true, false, "20240229"}, {QDate(2024, 2, 29), true, false, "20240301"},
      {QDate(2023, 2, 28), true, false, "20230301"}, {QDate(2024, 3, 1), false, true, "20240229"},
      {QDate(2023, 3, 1), false, true, "20230228"},  {QDate(2024, 12, 31), true, false, "20250101"},
      {QDate(2024, 1, 1), false, true, "20231231"},  {QDate(2024, 4, 30), true, false, "20240501"},
      {QDate(2024, 6, 10), true, true, "20240610"},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(datum_tekst(g.d, 2, g.morgen, g.gisteren), s(g.verwacht)) << g.verwacht;
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(Datum, ShortDateWithShiftReportsTheCallAndIgnoresTheShift) {
  const QDate d(2024, 3, 5);
  EXPECT_EQ(datum_tekst(d, 3, true, false), datum_tekst(d, 3));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), s("in procedure huidige-tijd a discrepantie occured in the jump to!"));
}
}  // namespace
