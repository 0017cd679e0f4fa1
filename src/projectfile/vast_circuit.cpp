// The circuit block of the fixed-layout formats: 16 lines up to 568, 17 in 569 and 570, 24 in 571, 25
// from 572, 26 in 591, 19 in 592, 20 in 600 to 602, 23 from 603, 25 from 621, 28 from 641.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten tot_603 = formaten(564, 602);
constexpr Formaten vanaf_603 = formaten(603, 642);
constexpr Formaten vanaf_641 = formaten(641, 642);

#define CIRCUIT(veld) [](VastLezing& x, int) { return &x.circuit->veld; }

void rendementsklasse(VastLezing& x, void* p, int) {
  if (const int klasse = vast_rendementsklasse(x.lezer(), waarde_van<QString>(p))) x.circuit->IE = klasse;
}

OudTabel<VastLezing> maak_circuitblok() {
  OudTabel<VastLezing> t;
  t.geheel(alle, CIRCUIT(Unet))
      .reeel(alle, CIRCUIT(kW))
      .boolean(formaten(572, 642), CIRCUIT(motor_is_uit_standaard_reeks))
      .boolean(formaten(600, 642), CIRCUIT(motor_heeft_standaard_cos))
      .reeel(alle, CIRCUIT(nom_stroom))
      .geheel(alle, CIRCUIT(freq))
      .boolean(alle, CIRCUIT(fasen_is_3))
      .boolean(alle, CIRCUIT(acdc_is_ac))
      .boolean(alle, CIRCUIT(driefase_kabel_gebruikt_voor_1fasenul_permast))
      .boolean(vanaf_641, CIRCUIT(driefase_kabel_gebruikt_voor_1fasefase_permast))
      .boolean(formaten(569, 642), CIRCUIT(driefase_kabel_gebruikt_voor_2fasenul_permast))
      .boolean(vanaf_641, CIRCUIT(driefase_kabel_gebruikt_voor_2fasefase_permast))
      .boolean(vanaf_641, CIRCUIT(eenfase_kabel_gebruikt_voor_1fasenul_permast))
      // Up to 592 a flag for efficiency class 3 (else 2); from 600 the class itself.
      .vlag_geheel(formaten(564, 592), CIRCUIT(IE), 3, 2)
      .weg(formaten(600, 642), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(rendementsklasse)
      .geheel(alle, CIRCUIT(motorrendement_plus))
      .reeel(alle, CIRCUIT(cosphi))
      .geheel(alle, CIRCUIT(rpm))
      .alleen_als([](const VastLezing& x) { return !is_reserveblok(x); }, true,
                  [&] { t.reeel(alle, CIRCUIT(aanlooptijd)); })
      .alleen_als(is_reserveblok, true, [&] { t.weg(alle, OudSoort::geheel); })
      .geheel(alle, CIRCUIT(aanlooptijd_ster_d_default))
      .reeel(alle, CIRCUIT(aanloopstroom))
      // Before 603 the block holds no earthing system and touch safety: they take fixed values.
      .weg(tot_603, OudSoort::geheel)
      .haak([](VastLezing& x, void*, int) {
        x.circuit->aanraak_veilig = 2;
        x.circuit->stelsel = 1;
      })
      .weg(formaten(564, 570), OudSoort::boolean)
      .geheel(vanaf_603, CIRCUIT(stelsel))
      .vlag_geheel(formaten(603, 640), CIRCUIT(aanraak_veilig), 2, 1)
      .haak([](VastLezing& x, void* p, int) {  // 603 codes the single cable and transformer cable 1 and 0
        if (x.formaat == 603 && (x.doel == Vastdoel::enkel || x.doel == Vastdoel::trafo))
          --waarde_van<int>(p);
      })
      // 641 holds touch safety again among the values of its reserve, where it is read.
      .weg(formaat(641), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](VastLezing& x, void* p, int) { vast_vlag_of_getal(x.lezer(), waarde_van<QString>(p)); })
      .geheel(formaat(642), CIRCUIT(aanraak_veilig))
      .geheel(vanaf_603, CIRCUIT(lichaamsvochtigheid))
      .boolean(vanaf_603, CIRCUIT(medisch))
      .weg(formaten(591, 603), OudSoort::reeel)
      .herhaal(1, 2, [&] { t.weg(formaten(571, 591), OudSoort::geheel); })
      .herhaal(1, 6, [&] { t.weg(formaten(571, 591), OudSoort::reeel); })
      .reeel(formaten(610, 642), CIRCUIT(generatorXd))
      .boolean(formaten(592, 642), CIRCUIT(doeGeenKortsluitberekening))
      .boolean(formaten(621, 642), CIRCUIT(kortsluitingmaglangerduren))
      .geheel(formaten(621, 642), CIRCUIT(kortsluitingmaglangerduren_tijd));
  return t;
}

#undef CIRCUIT

}  // namespace

int vast_rendementsklasse(RegelLezer& l, QStringView regel) {
  if (regel == QLatin1String("TRUE") || regel == QLatin1String("3")) return 3;
  if (regel == QLatin1String("2")) return 2;
  if (regel == QLatin1String("1")) return 1;
  qint64 getal = 0;
  if (regel.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0 &&
      regel.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) != 0 && !lees_geheel_getal_strikt(regel, getal))
    l.weiger(LeesFoutSoort::verkeerde_regel, regel, QStringLiteral("TRUE/1/2/3"));
  return 0;
}

bool vast_vlag_of_getal(RegelLezer& l, QStringView regel) {
  qint64 getal = 0;
  if (regel.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return true;
  if (regel.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0 &&
      !lees_geheel_getal_strikt(regel, getal))
    l.weiger(LeesFoutSoort::verkeerde_regel, regel, QStringLiteral("TRUE/FALSE"));
  return false;
}

const OudTabel<VastLezing>& vast_circuitblok() {
  return eenmalig<maak_circuitblok>();
}
