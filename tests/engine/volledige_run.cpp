#include "volledige_run.h"

#include <algorithm>

#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitstromen.h"
#include "engine/kortsluitvastheid.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheidstypen.h"
#include "rekenrun.h"
#include "scripted_presenter.h"

void VolledigeRun::SetUp() {
  Rekenomgeving::SetUp();
  // What the country rules give at start-up (Netherlands, IEC 60269 / IEC 60898).
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  beginstand_circuit = enkel_circuit;
  beginstand_kabel = enkel_kabel;
  beginstand_veiligheid = enkel_veiligheid;
  test_presenter().meldingen.clear();
}

void VolledigeRun::zonder_aardlek_tip() {
  tip_035_was = getoond_tip_035;
  getoond_tip_035 = 8;
}

void VolledigeRun::TearDown() {
  if (tip_035_was >= 0) getoond_tip_035 = tip_035_was;
  tip_035_was = -1;
  QString regels;
  for (const auto& m : test_presenter().meldingen) regels += QStringLiteral("\n  ") + m.args.tekst[1][0];
  EXPECT_TRUE(test_presenter().meldingen.empty()) << "unexpected messages:" << regels.toStdString();
  test_presenter().meldingen.clear();
}

void VolledigeRun::xlpe_koper_op_c(lijst2& kabel) {
  zet_kabeltype(kabel, 100);
  kabel.legwijze = 5;
  kabel.naast_elkaar = 1;
  kabel.temp_amb = 30;
  kabel.nul = 1;
  kabel.aarde = 1;
}

void VolledigeRun::dc_op_c(lijst1& c, lijst2& k, lijst5& v, double U) {
  c.acdc_is_ac = false;
  c.fasen_is_3 = false;
  c.Unet = U;
  c.RX_is_standaard = true;
  v.limiterend = 0;
  xlpe_koper_op_c(k);
}

void VolledigeRun::zet_in_serie(lijst5& v, int volgnr, double In) {
  v.fuse_in_serie = true;
  lijst5& s = enkel_veiligheid_serie;
  s.veiligheidtype_volgnr = volgnr;
  s.veiligheidtype_serienr = veiligheidstypen.serienr[volgnr];
  s.zekering = In;
  s.limiterend = 0;
}

void VolledigeRun::zet_kabeltype(lijst2& kabel, int serienr) {
  kabel.kabeltype_serienr = serienr;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), kabel, false);
  kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
}

void VolledigeRun::leg_in_groep(lijst2& k, int serienr, int legwijze, int configuratie, int n,
                                double temp_amb) {
  zet_kabeltype(k, serienr);
  k.legwijze = legwijze;
  k.een_aderig = false;
  k.configuratie = configuratie;
  k.naast_elkaar = n;
  k.onderlinge_afstand = 0;
  k.platvlakgelegd = false;
  k.vertikaalgelegd = false;
  k.aantalbanen_eronder = 0;
  k.aantalbanen_ernaast = 0;
  k.aantalbanen_eronder_afstandmeerminder = 0;
  k.aantalbanen_ernaast_afstandmeerminder = 0;
  k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  k.temp_amb = temp_amb;
  k.grondweerstand_d = 2.5;
  k.grondkabeldiepte = 0.7;
  k.grondkabel_is_in_buis = false;
  k.meerderebuizenindegrond = false;
}

void VolledigeRun::leg_route2_in_grond(double lengte) {
  lijst2& k2 = enkel_kabel_route2;
  k2.lengte = lengte;
  k2.legwijze = legwijze_D_grond;
  k2.grondkabel_is_in_buis = false;
  k2.meerderebuizenindegrond = false;
  k2.temp_amb = 20;
  k2.grondweerstand_d = 2.5;
  k2.grondkabeldiepte = 0.7;
  k2.naast_elkaar = 1;
  k2.onderlinge_afstand = 0;
  k2.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
}

Runuitkomst VolledigeRun::bereken_volledig(const Runinvoer& in) {
  enkel_circuit = beginstand_circuit;
  enkel_kabel = beginstand_kabel;
  enkel_veiligheid = beginstand_veiligheid;
  zet_driefase(in.kW, in.cosphi, in.L);
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  c.doeGeenKortsluitberekening = false;
  if (in.supply_max_kA > 0) {
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = in.supply_max_kA;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = in.supply_min_kA;
  }
  if (in.dumax > 0) k.dumax = in.dumax;
  v.veiligheidtype_volgnr = in.type;
  v.veiligheidtype_serienr = veiligheidstypen.serienr[in.type];
  k.kriteriumgrens.motor_niveau = k.kriteriumgrens.thermisch_niveau = niveau_onbepaald;
  k.kriteriumgrens.spanningsverlies_niveau = k.kriteriumgrens.kortsluitlengte_niveau = niveau_onbepaald;
  if (in.aanpassen) in.aanpassen(c, k, v);

  Runuitkomst u;
  bool& afbr = u.afbreken;
  reken_als_het_formulier(in.trafo_gekoppeld, afbr);
  double Rv = 0, Xv = 0;
  u.Ik_automaat =
      bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, Rv, Xv, c.nom_stroom, c, k, v, true, true, 33311);
  u.mm2 = k.doorsnedenr > 0 ? doorsneden[k.doorsnedenr] : 0;
  u.parallel = k.parallel;
  u.keuze = k.kriteriumgrens.i_keuze;
  u.s_keuze = k.kriteriumgrens.s_keuze;
  u.In = v.zekering;
  u.I2 = v.I2;
  u.Ikmax = c.kortsluitstroom_max;
  u.Ikmin = c.kortsluitstroom_min;
  return u;
}

QString VolledigeRun::enige_melding() {
  auto& m = test_presenter().meldingen;
  EXPECT_EQ(m.size(), 1u);
  const QString tekst = m.empty() ? QString() : m.front().args.tekst[1][0];
  m.clear();
  return tekst;
}

bool VolledigeRun::alleen_tips() {
  auto& m = test_presenter().meldingen;
  const bool tips =
      std::all_of(m.begin(), m.end(), [](const auto& x) { return x.args.soort == melding_tip; });
  m.clear();
  return tips;
}

KortsluitStaat VolledigeRun::staat() {
  KortsluitStaat s;
  s.modulenummer = module_enkele_kabel;
  s.kabel = &enkel_kabel;
  s.kabel2 = &enkel_kabel_route2;
  s.veiligheid = &enkel_veiligheid;
  s.circuit = &enkel_circuit;
  s.afbreken = &afbreken;
  return s;
}

lijst5 VolledigeRun::lsi_630() {
  lijst5 v = enkel_veiligheid;
  for (int i = 1; i <= max_veiligheidtypen; ++i)
    if (veiligheidstypen.serienr[i] == 241) v.veiligheidtype_volgnr = i;
  v.zekering = 630;
  v.dt_t4 = 100;
  v.dt_t3 = 10;
  v.dt_t2 = v.dt_t1 = 0.3;
  v.dt_i4 = 1;
  v.dt_i2 = 4;
  v.dt_i1 = 10;
  v.automaat_marge_electrtrip_release = 10;
  return v;
}

bool VolledigeRun::voldoet_bij_10kA(double i2t) {
  Oorsprongseis e;
  e.getoetst = true;
  e.I_A = e.I_fase_nul_A = 10000;
  e.k = e.k_boven_300 = 143;
  e.i2t_fase = e.i2t_ander = i2t;
  return voldoet_aan_oorsprongseis(e, staat(), enkel_kabel.doorsnedenr, 1e300);
}

Runinvoer VolledigeRun::onderverdeler_30kW(bool terugwerking) {
  return {gG_NH, 30, 0.9, 80, 0, 25, 12.5, [terugwerking](lijst1& c, lijst2& k, lijst5&) {
            c.RX_is_standaard = false;
            c.RX = 0.2;
            c.incl_terugwerking_en_nauwkeurigheidspanning = terugwerking;
            zet_kabeltype(k, 100);  // XLPE copper
            k.legwijze = 5;         // C
            k.naast_elkaar = 1;
            k.temp_amb = 30;
            k.nul = 1;
            k.aarde = 1;
          }};
}

void ZwerfRun::SetUp() {
  VolledigeRun::SetUp();
  zonder_aardlek_tip();
}

void ZwerfRun::TearDown() {
  test_presenter().meldingen.clear();
  VolledigeRun::TearDown();
}
