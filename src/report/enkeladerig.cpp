#include "report/enkeladerig.h"

#include <span>

#include "common/instellingen.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr Teksten6 kop = {u"ENKELADERIGE KABELS, MOGELIJKE CONFIGURATIES", u"SINGLE CORE CABLES, POSSIBLE CONFIGURATIONS",
                          u"EINADRIGE KABEL, MÖGLICHE KONFIGURATIONEN", u"CÂBLES D’UN SEUL, LES CONFIGURATIONS POSSIBLES",
                          u"SOLO CABLE, DE POSIBLES CONFIGURACIONES", u"ОДНОГО ПРОВОДА КАБЕЛЕЙ, ВОЗМОЖНЫЕ КОНФИГУРАЦИИ"};
constexpr Teksten6 twee = {u"Twee parallel:", u"Two parallel:", u"Zwei parallel:",
                           u"Two parallel:",  u"Two parallel:", u"Two parallel:"};
constexpr Teksten6 drie = {u"Drie parallel:",   u"Three parallel:", u"Drei parallel:",
                           u"Three parallel:", u"Three parallel:", u"Three parallel:"};
constexpr Teksten6 vier = {u"Vier parallel:",  u"Four parallel:", u"Vier parallel:",
                           u"Four parallel:", u"Four parallel:", u"Four parallel:"};
// The 22-character label before possibility N, with "#" where the number goes.
constexpr Teksten6 mogelijkheid = {u"Mogelijkheid #   :    ", u"Possibility #    :    ", u"Möglichkeit #    :    ",
                                   u"Possibilité #    :    ", u"Posibilidad de # :    ", u"Возможность #    :    "};

// One line of a drawing: a possibility with its number, a continuation under it, or a blank line.
struct Regel {
  int mogelijkheid;  // 0: continuation; -1: blank line
  const char16_t* tekst;
};

constexpr Regel twee_parallel[] = {
    {1, u"N1-L1-L2-L3-L3-L2-L1-N2"}, {-1, u""},
    {2, u"N1-L1-L2-L3"},             {0, u"N2-L3-L2-L1"},       {-1, u""},
    {3, u"     L3   L3     "},       {0, u"N1-L1-L2-L2-L1-N2"}, {-1, u""},
    {4, u"L1-L2-L3-N1"},             {0, u"  >=30 cm"},         {0, u"L3-L2-L1-N2"},
};
// Possibility 2 stacks the three systems with 30 cm between them, the middle one mirrored.
constexpr Regel drie_parallel[] = {
    {1, u"L1-L2-L3-N1  L3-L2-L1-N2  L1-L2-L3-N3"},
    {-1, u""},
    {2, u"L1-L2-L3-N1"},
    {0, u"  >=30 cm"},
    {0, u"L3-L2-L1-N2"},
    {0, u"  >=30 cm"},
    {0, u"L1-L2-L3-N3"},
    {-1, u""},
    {3, u"  L3        L3        L3    "},
    {0, u"L1-L2-N1  L1-L2-N2  L1-L2-N3"},
};
constexpr Regel vier_parallel[] = {
    {1, u"N1-L1-L2-L3-L3-L2-L1-N2-N3-L1-L2-L3-L3-L2-L1-N4"},
    {-1, u""},
    {2, u"N1-L1-L2-L3-L3-L2-L1-N2"},
    {0, u"       >=30 cm"},
    {0, u"N3-L1-L2-L3-L3-L2-L1-N4"},
    {-1, u""},
    {3, u"     L3    L3         L3    L3     "},
    {0, u"N1-L1-L2-L1-L2-N2-N3-L1-L2-L2-L1-N4"},
};

void print_blok(const Teksten6& ondertitel, std::span<const Regel> regels, bool alle) {
  RapportUitvoer& u = rapport_uitvoer();
  if (alle) {
    u.onderstreept(true);
    u.regel(rapport_kolom, taaltekst(ondertitel));
    u.onderstreept(false);
  }
  const QString label = taaltekst(mogelijkheid);
  for (const Regel& r : regels) {
    const QString tekst = QString::fromUtf16(r.tekst);
    if (r.mogelijkheid < 0)
      u.regel(rapport_kolom, QString());
    else if (r.mogelijkheid == 0)
      u.regel(rapport_kolom, QString(22, QLatin1Char(' ')) + tekst);
    else
      u.regel(rapport_kolom, QString(label).replace(QLatin1Char('#'), QString::number(r.mogelijkheid)) + tekst);
  }
}

}  // namespace

void print_enkeladerig_configuraties(int modulenummer, int deelnummer, const QString& naam, bool alle, lijst2 kabel) {
  (void)modulenummer, (void)deelnummer, (void)naam;
  if (kabel.supergeleidend.is_supergeleidend || taal_index < 0 || taal_index > 5) return;
  if (kabel.een_aderig && kabel.parallel > 4) alle = true;
  const bool eigen = kabel.een_aderig && kabel.parallel >= 2 && kabel.parallel <= 4;
  if (!eigen && !alle) return;
  print_kop(kop);
  print_leeg();
  if (alle || kabel.parallel == 2) print_blok(twee, twee_parallel, alle);
  if (alle || kabel.parallel == 3) print_blok(drie, drie_parallel, alle);
  if (alle || kabel.parallel == 4) print_blok(vier, vier_parallel, alle);
}
