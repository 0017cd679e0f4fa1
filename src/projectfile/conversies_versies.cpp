// Conversions keyed on the version of the program that wrote the file.
#include <QRegularExpression>
#include <climits>
#include <vector>

#include "common/melding.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "projectfile/conversies.h"

namespace {

std::vector<int> versiegetallen(const QString& tekst) {
  static const QRegularExpression getal(QStringLiteral("\\d+"));
  std::vector<int> uit;
  for (auto it = getal.globalMatch(tekst); it.hasNext();) {
    bool ok = false;
    const int w = it.next().captured().toInt(&ok);
    uit.push_back(ok ? w : INT_MAX);
  }
  return uit;
}

template <class F>
void kabels_met_route2(F&& f) {
  for (lijst2* k :
       {&enkel_kabel, &voorbeveiliging_kabel, &trafo_kabel, &verdeelnet_voeding_kabel, &pv_blok80_kabel,
        &pv_blok81_kabel, &enkel_kabel_route2, &voorbeveiliging_kabel_route2, &trafo_kabel_route2,
        &verdeelnet_voeding_kabel_route2, &pv_blok80_kabel_route2, &pv_blok81_kabel_route2})
    f(*k);
  for (int g = 1; g <= 4; ++g) {
    f(generator_kabels[g]);
    f(generator_kabels_route2[g]);
  }
  for (auto* t : {&stamkabel_blok40_kabels, &stamkabel_blok40_kabels_route2, &stamkabel_blok41_kabels,
                  &stamkabel_blok41_kabels_route2})
    t->bewerk(1, stamkabel_max, f);
  verdeelnet_kabels.bewerk(1, verdeelnet_max, f);
  verdeelnet_kabels_route2.bewerk(1, verdeelnet_max, f);
}

// The same records with the high-voltage transformer cable.
template <class F>
void kabels_met_route2_en_hs(F&& f) {
  kabels_met_route2(f);
  f(trafo_hs_kabel);
  f(trafo_hs_kabel_route2);
}

void melding(int soort, const char* nl, const char* en, const char* de, const char* nl2 = "",
             const char* en2 = "", const char* de2 = "") {
  toon_melding(soort, QString(), QString::fromUtf8(nl), QString::fromUtf8(nl2), QString::fromUtf8(en),
               QString::fromUtf8(en2), QString::fromUtf8(de), QString::fromUtf8(de2));
}

}  // namespace

int vergelijk_versieteksten(const QString& a, const QString& b) {
  const std::vector<int> x = versiegetallen(a), y = versiegetallen(b);
  if (x.empty() || y.empty()) return x.empty() == y.empty() ? 0 : (x.empty() ? -1 : 1);
  for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const int p = i < x.size() ? x[i] : 0, q = i < y.size() ? y[i] : 0;
    if (p != q) return p < q ? -1 : 1;
  }
  return 0;
}

void converteer_versies_omgezet(const QString& v) {
  if (is_geschreven_voor(v, QStringLiteral("7.1.1-41"))) {
    melding(
        melding_info,
        "In versie 711-41 is de interne nummering voor de inverse time karakteristieken gewijzigd. Graag de "
        "instelingen corrigeren indien u deze had gebruikt.",
        "In version 711-41 has the internal numbering for the inverse time characteristics been changed. "
        "Please correct the settings if you used them.",
        "In Version 711-41 hat sich die interne Nummerierung für die inverse time Charakteristiken geändert. "
        "Bitte korrigieren Sie die Einstellungen falls Sie die eingesetzt hatten.");
    usertypen_gewijzigd = true;
  }
  if (is_geschreven_voor(v, QStringLiteral("7.1.1-42"))) {
    melding(
        melding_info,
        "In versie 711-42 is de invloed voor kabels met afstand 1D aangepast. Uw kabel zou daardoor dunner "
        "kunnen worden.",
        "In version 711-42 the influence for cables with distance 1D has been adjusted. This could cause "
        "your "
        "cable to become thinner.",
        "In der Version 711-42 wurde der Einfluss für Kabel mit Abstand 1D angepasst. Dies könnte dazu "
        "führen, "
        "dass Ihr Kabel dünner wird.");
    usertypen_gewijzigd = true;
  }
  if (is_geschreven_voor(v, QStringLiteral("7.1.1-45"))) {
    melding(
        melding_waarschuwing,
        "In versie 711-45 wordt de invloed voor kabels parallel met naast elkaar verrekend in het geval het "
        "programma parallel berekend.",
        "In version 711-45 is the influence for cables in parallel with bunched taken into counted in case "
        "the "
        "program calculates cables in parallel.",
        "Ab Version 711-45 wird der Einfluss für parallele Kabel mit Häufung verechnet wenn das Programm "
        "parallel berechnet.",
        "U hoeft dat niet meer zelf te doen.", "You no longer have to do that by yourself",
        "Es ist nicht mehr notwendig das selbst zu tun.");
    usertypen_gewijzigd = true;
  }
  if (is_geschreven_voor(v, QStringLiteral("7.1.1-49"))) {
    // New shield codes: 2 and up moved one place.
    auto schuif = [](lijst2& k) {
      if (k.afgeschermd >= 2) ++k.afgeschermd;
    };
    for (lijst2* k : {&enkel_kabel, &enkel_kabel_route2, &verdeelnet_voeding_kabel, &pv_blok80_kabel,
                      &pv_blok80_kabel_route2, &pv_blok81_kabel, &pv_blok81_kabel_route2})
      schuif(*k);
    for (auto* t : {&stamkabel_blok40_kabels, &stamkabel_blok40_kabels_route2, &stamkabel_blok41_kabels,
                    &stamkabel_blok41_kabels_route2})
      t->bewerk(1, stamkabel_max, schuif);
    verdeelnet_kabels.bewerk(1, verdeelnet_max, schuif);
    verdeelnet_kabels_route2.bewerk(1, verdeelnet_max, schuif);
    for (int g = 1; g <= 4; ++g)
      for (lijst2* k : {&generator_kabels[g], &generator_kabels_route2[g]})
        if (k->afgeschermd == 1) geef_afscherming_default(k->afgeschermd);
  }
  if (is_geschreven_voor(v, QStringLiteral("7.5.0-69")))
    kabels_met_route2_en_hs([](lijst2& k) {
      if (k.flexibel == 1) k.flexibel = 5;
    });
  if (is_geschreven_voor(v, QStringLiteral("7.6.0-11")))
    kabels_met_route2_en_hs([](lijst2& k) {
      if (k.flexibel <= 1) k.flexibel = 2;
    });
  if (is_geschreven_voor(v, QStringLiteral("7.2.0-60")))
    melding(
        melding_waarschuwing,
        "Vanaf versie 720-60 is de instelling voor limitieren gesplitst in limiterend en Instantaneous. "
        "Graag de "
        "instellingen controleren en waar nodig aanpassen.",
        "From of version 720-60 is the setting for limiting divided in limiting and Instantaneous. Please "
        "check "
        "the settings and correct where necessary.",
        "Von ab Version 720-60 ist die Einstellung für Limitierend geteilt in Limitierend und Instantaneous. "
        "Bitte die Einstellungen kontrollieren und wenn notig anpassen.");
  if (is_geschreven_voor(v, QStringLiteral("7.2.0-62")))
    melding(
        melding_waarschuwing,
        "In versie 720-62 is een fout in de berekening van de bedrijfstemperatuur van de kabelgeleider "
        "gecorrigeerd. Voor kabels in de grond met uitdroging correctie ingesteld kan dat helaas een "
        "verschil "
        "geven.",
        "Version 720-62 corrects an error in the calculation of the operating temperature of the cable "
        "conductors. For cables in the ground with dehydration correction set, this can make a difference.",
        "Version 720-62 korrigiert einen Fehler bei der Berechnung der Betriebstemperatur der Kabelführung. "
        "Bei "
        "Kabeln im Boden mit eingestellter Dehydrierungskorrektur kann dies einen Unterschied machen.");
}

void converteer_versie_afscherming(const QString& v) {
  if (!is_geschreven_voor(v, QStringLiteral("7.6.0-40"))) return;
  // Shield codes 2..5 became 20..50; the high-voltage transformer cable never had them.
  kabels_met_route2([](lijst2& k) {
    if (k.afgeschermd >= 2 && k.afgeschermd <= 5) k.afgeschermd *= 10;
  });
}
