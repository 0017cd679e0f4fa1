// The settings and parameters of the project file: calculation parameters, the three parts of the
// module settings, ventilation and panel data, SIL, lighting and arc-flash values and the reserve.
#include <QLocale>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/registercatalogus.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

// A price of the reserve: a value below 0.001 takes the registry's.
template <class V>
void prijs(V& v, double& w, const char* registernaam) {
  v.reeel(w);
  if constexpr (V::lezen) {
    if (!(w < 0.001) || v.fout()) return;
    double r = 0;
    w = lees_geldig_registergetal(QLatin1String(registernaam), r) ? r : 0.0;
  }
}

// A value of the reserve stored only when above 1e-5; true when it was.
template <class V>
bool boven_nul(V& v, double& w) {
  double x = w;
  v.reeel(x);
  if constexpr (V::lezen) {
    if (x > 0.00001 && !v.fout()) {
      w = x;
      return true;
    }
  } else if constexpr (!V::schrijven) {
    w = x;
  }
  return false;
}

}  // namespace

template <class V>
void indeling_rekenparameters(V& v, Doelen& d) {
  Rekenparameters& r = d(rekenparameters);
  v.geheel(r.veld_1);
  v.geheel(r.veld_2);
  v.boolean(r.veld_3);
  v.geheel(r.veld_7);
  v.reeel(r.netvermogen_max);
  // Once a field of its own; the high-voltage R/X is kept in its circuit block, so this holds "0.0".
  const double rx = vaste_regel_reeel(v, "0.0");
  if constexpr (V::lezen)
    if (rx > 0.001 && !v.fout()) d(trafo_hs_circuit).RX = rx;
  v.reeel(r.trafo_grootte_kva);
  v.boolean(r.veld_11);
  v.reeel(r.trafo_uk_procent);
  v.reeel(r.trafo_kortsluitverlies);
  v.reeel(r.trafo_nullastverlies);
  v.geheel(r.veld_18);
  for (int g = 1; g <= rekenparameters_generatoren; ++g) v.geheel(r.generator_kva[g]);
  for (int g = 1; g <= rekenparameters_generatoren; ++g) v.boolean(r.veld_20[g]);
  v.geheel(r.veld_16);
  v.boolean(r.veld_22);
  v.boolean(r.generatoren_op_hs);
  for (int g = 1; g <= rekenparameters_generatoren; ++g) v.boolean(r.veld_24[g]);
  v.geheel(r.aantal_beveiligingstoestellen);
  v.boolean(r.veld_28);
  v.boolean(r.veld_29);
  v.reeel(r.veld_30);
  v.reeel(r.trafo_reactantie_xt);
  v.geheel(r.aantal_generatoren);
  v.reeel(r.veld_26);
  v.geheel(r.trafo_soort);
  geheel_als_reeel(v, r.trafo_stappen_hoger);
  v.reeel(r.veld_13);
  v.geheel(r.veld_32);
  v.geheel(r.veld_37);
  v.reeel(r.veld_38);
  v.reeel(r.veld_39);
  v.reeel(r.veld_40);
  v.reeel(r.veld_41);
  v.reeel(r.veld_42);
  v.geheel(r.veld_45);
  v.geheel(r.veld_43);
  v.reeel(r.veld_47);
  v.reeel(r.veld_48);
  v.reeel(r.veld_49);
}

template <class V>
void indeling_instellingen_1(V& v, Doelen& d) {
  indeling_projectwaarden(v, d);
  v.geheel(d(kastbedrading));
}

template <class V>
void indeling_projectwaarden(V& v, Doelen& d) {
  ProjectblokC& c = d(projectblok_c);
  v.reeel(c.veld_1);
  v.reeel(c.veld_2);
  v.geheel(c.veld_9);
  v.geheel(c.veld_11);
  v.reeel(c.veld_12);
  v.reeel(c.veld_13);
  v.reeel(c.veld_14);
  v.reeel(c.veld_15);
  v.geheel(c.veld_4);
  v.geheel(c.veld_5);
  v.geheel(c.veld_6);
  v.geheel(c.veld_7);
  v.geheel(c.veld_10);
  v.geheel(c.veld_8);
  ProjectblokD& pd = d(projectblok_d);
  v.geheel(pd.veld_1);
  v.reeel(pd.veld_2);
  v.reeel(pd.veld_3);
  // A one-byte choice 1..3, read as text; anything else leaves it as it was.
  if constexpr (V::lezen) {
    const QStringView t = v.lezer().regel();
    if (t == QLatin1String("TRUE") || t == QLatin1String("3"))
      pd.veld_4 = 3;
    else if (t == QLatin1String("2"))
      pd.veld_4 = 2;
    else if (t == QLatin1String("1"))
      pd.veld_4 = 1;
  } else if constexpr (V::schrijven) {
    v.schrijver().geheel(pd.veld_4);
  }
  v.reeel(pd.veld_5);
  v.reeel(pd.veld_6);
  v.reeel(pd.veld_7);
  v.geheel(pd.veld_8);
  v.geheel(pd.veld_9);
  ProjectblokE& e = d(projectblok_e);
  v.reeel(e.veld_1);
  v.reeel(e.veld_2);
  lijst76& l = d(verlichting_gegevens);
  v.tekst(l.omschrijving);
  v.geheel(l.lengte);
  v.geheel(l.breedte);
  v.geheel(l.hoogtevloerplafond);
  v.geheel(l.hoogtewerkvlak);
  v.geheel(l.ophangafstand);
  v.geheel(l.gewenstelux);
  v.reeel(l.lampvermogen);
  v.geheel(l.LichtstroomperWatt);
  v.reeel(l.verouderingsfaktor);
  v.reeel(l.armatuurrendement);
  v.boolean(l.goedereflectie);
  v.boolean(l.slechtereflectie);
  v.geheel(l.lichtspreiding);
  v.tekst(l.omschrijving_armatuur);
  Verversdebiet& vd = d(verversdebiet);
  v.geheel(vd.ventilatievoud);
  v.geheel(vd.hoogte);
  v.geheel(vd.breedte);
  v.geheel(vd.lengte);
  v.reeel(d(voeding_R));
  v.geheel(d(huidig_scherm));
}

void meld_afwijkende_weerstand() {
  QLocale lokaal;
  const QString getallen = QStringLiteral("Cu: ρ=") + lokaal.toString(rho_cu, 'g', 15) +
                           QStringLiteral(" α=") + lokaal.toString(alpha_cu, 'g', 15) +
                           QStringLiteral(", Al: ρ=") + lokaal.toString(rho_al, 'g', 15) +
                           QStringLiteral(" α=") + lokaal.toString(alpha_al, 'g', 15) + QLatin1Char('.');
  toon_melding(
      melding_info, QString(),
      QStringLiteral("Let op dat de ingelezen berekeningsbestand een afwijkend ingestelde specifieke "
                     "elektrische weerstand heeft. Dit heeft invloed op het spanningsverlies van de kabel."),
      QStringLiteral("\rIngesteld wordt ") + getallen,
      QStringLiteral("Note that the imported calculation file has a differently set specific electrical "
                     "resistance. This affects the voltage drop of the cable."),
      QStringLiteral("\rSet is ") + getallen,
      QStringLiteral("Beachten Sie, dass die importierte Berechnungsdatei einen anders eingestellten "
                     "spezifischen elektrischen Widerstand hat. Dies beeinflusst den Spannungsabfall des "
                     "Kabels."),
      QStringLiteral("\rEingestellt wird ") + getallen);
}

template <class V>
void indeling_instellingen_2(V& v, Doelen& d) {
  v.boolean(d(projectvlag_a));
  for (int* w : {&doorsnedetabel_mm2_1, &doorsnedetabel_mm2_2, &doorsnedetabel_mm2_3, &doorsnedetabel_mm2_4,
                 &doorsnedetabel_mm2_5, &doorsnedetabel_mm2_6, &doorsnedetabel_mm2_7, &doorsnedetabel_mm2_8})
    v.geheel(d(*w));
  v.boolean(d(projectvlag_l));
  v.boolean(d(projectvlag_m));
  v.boolean(d(projectvlag_s));
  v.boolean(d(selectiviteit_afdrukken));
  v.boolean(d(enkel_kabel).brandklassen.printen);
  // Resistivities: a file made with other values sets them for every cable type, with a notice.
  bool afwijkend = false;
  for (double* w : {&rho_cu, &alpha_cu, &rho_al, &alpha_al}) {
    double x = *w;
    v.reeel(x);
    if constexpr (V::lezen) {
      if (v.fout()) return;
      if (std::fabs(x - *w) > 1e-7) afwijkend = true;
      d(*w) = x;
    }
  }
  if constexpr (V::lezen)
    if (afwijkend && !v.proef()) {
      meld_afwijkende_weerstand();
      zet_soortelijke_weerstanden(rho_cu, rho_al);
    }
}

template <class V>
void indeling_instellingen_3(V& v, Doelen& d) {
  ProjectblokB& b = d(projectblok_b);
  v.geheel(b.veld_1);
  v.boolean(b.veld_2);
  v.reeel(d(voorbeveiliging_circuit).nom_stroom);
  int& fo = d(fo_kabeldeel);
  v.geheel(fo);
  if constexpr (V::lezen)
    if (fo == 2) fo = 1;
  v.reeel(d(fo_capacitieve_stroom_a));
  v.reeel(d(fo_capacitieve_stroom_b));
  v.reeel(d(fo_waarde_c));
  v.boolean(d(projectvlag_b));
  v.boolean(d(projectvlag_c));
  v.boolean(d(projectvlag_d));
  v.boolean(d(projectvlag_e));
  v.reeel(d(kwh_tarief));
  lijst1& c = d(enkel_circuit);
  v.reeel(c.bedrijfs_uren);
  v.reeel(c.werkelijke_werktuig_belasting);
  v.reeel(c.bedrijfs_uren_jaren);
  v.geheel(d(advancedmode));
  v.geheel(d(projectwaarde_a));
  v.geheel(d(trafo_koppeling_aan));
  v.geheel(d(projectwaarde_b));
  v.geheel(d(keuze_drie_twee_fasen_kortsluiting));
  v.geheel_bereik(d(kabel_parallel_max), 0, 10000);
  vaste_regel_reeel(v, "1");
  v.reeel(d(Imax_bij_magnvertraagd));
  v.geheel(d(kortsluitlengte_factor));
  v.boolean(d(trafo_gekoppeld_enkel));
  v.boolean(d(trafo_gekoppeld_stamkabel)[0]);
  v.boolean(d(trafo_gekoppeld_verdeelnet));
  for (bool* w : {&projectvlag_g, &projectvlag_q, &projectvlag_n, &projectvlag_o, &projectvlag_p})
    v.boolean(d(*w));
  v.reeel(d(projectwaarde_d));
  for (bool* w : {&projectvlag_h, &projectvlag_i, &projectvlag_j}) v.boolean(d(*w));
  v.boolean(d(eenheden_metrisch));
}

template <class V>
void indeling_ventilatie(V& v, Doelen& d) {
  Kastventilatie& k = d(kastventilatie);
  v.reeel(k.diepte);
  v.reeel(k.lengte);
  v.reeel(k.hoogte);
  v.geheel(k.kasttemp);
  v.geheel(k.schakelruimtetemp);
  v.geheel(k.buitentemp);
  v.boolean(k.luchtdirectvanbuiten);
  for (int* w : {&k.aantal_computer, &k.aantal_ACsupply, &k.amp_ACsupply, &k.spanning_ACsupply,
                 &k.aantal_DCsupply, &k.amp_DCsupply, &k.spanning_DCsupply, &k.aantal_contactor3w,
                 &k.aantal_contactor6w, &k.aantal_contactor10w, &k.aantal_contactor16w, &k.aantal_FO1,
                 &k.aantal_FO2, &k.aantal_FO3, &k.aantal_FO4})
    v.geheel(*w);
  for (double* w : {&k.kWas_FO1, &k.kWas_FO2, &k.kWas_FO3, &k.kWas_FO4}) v.reeel(*w);
  v.boolean(k.signaallamp);
  v.boolean(k.zonneinstraling);
  for (int* w : {&k.aantal_hulprelais, &k.aantal_stuurstroomautomaten_1f, &k.aantal_stuurstroomautomaten_3f,
                 &k.apartberekend, &k.gelijktijdig})
    v.geheel(*w);
  for (bool* w : {&k.voorkant, &k.achterkant, &k.linkerkant, &k.rechterkant, &k.bovenkant, &k.onderkant})
    v.boolean(*w);
  v.geheel(k.materiaal);
  v.geheel(k.hoogtebovenzee);
  v.boolean(k.interneflow);
  v.boolean(k.externeflow);
  v.geheel(k.kleurdiepte);
  v.geheel(k.werkelijkeflow);
  Trafoventilatie& t = d(trafoventilatie);
  for (int* w : {&t.transformersize, &t.trafo_type, &t.voltage, &t.afstandroosters, &t.roosterrendement,
                 &t.airtemp, &t.maxtemp})
    v.geheel(*w);
  v.reeel(t.glasopp);
  v.reeel(t.muuropp);
  v.reeel(t.platdak);
  ProjectblokF& f = d(projectblok_f);
  v.geheel(f.veld_1);
  v.reeel(f.veld_2);
  v.reeel(f.veld_3);
  v.reeel(f.veld_4);
  for (auto* tabel : {&f.veld_5, &f.veld_6})
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= pv_tabel_lengte; ++j) v.reeel((*tabel)[i][j]);
  for (bool* w : {&f.veld_7, &f.veld_8, &f.veld_9, &f.veld_10}) v.boolean(*w);
  v.reeel(f.veld_11);
  for (int j = 1; j <= pv_tabel_lengte; ++j) v.geheel(f.veld_12[j]);
  v.geheel(f.veld_13);
  v.geheel(f.veld_14);
  v.geheel(f.veld_15);
  v.boolean(f.veld_16);
  v.reeel(f.veld_17);
}

template <class V>
void indeling_sil_verlichting_vlamboog(V& v, Doelen& d) {
  lijst81& s = d(sil_gegevens);
  v.geheel(s.c);
  v.geheel(s.f);
  v.geheel(s.p);
  v.geheel(s.w);
  for (QString* t :
       {&s.component1, &s.component11, &s.component2, &s.component21, &s.component3, &s.component31,
        &s.component4, &s.component41, &s.component5, &s.component51, &s.component6, &s.component61,
        &s.component7, &s.component71, &s.component8, &s.component81})
    v.tekst(*t);
  for (double* w : {&s.fk1, &s.fk11, &s.fk2, &s.fk21, &s.fk3, &s.fk31, &s.fk4, &s.fk41, &s.fk5, &s.fk51,
                    &s.fk6, &s.fk61, &s.fk7, &s.fk71, &s.fk8, &s.fk81})
    v.reeel(*w);
  v.boolean(s.simpel);
  v.geheel(s.redundant);
  VerlichtingParameters& p = d(verlichting_parameters);
  v.reeel(p.veld_1);
  v.reeel(p.veld_2);
  v.boolean(p.veld_3);
  for (double* w :
       {&p.veld_4, &p.veld_5, &p.veld_6, &p.veld_7, &p.veld_8, &p.veld_9, &p.veld_10, &p.veld_11, &p.veld_12})
    v.reeel(*w);
  ProjectblokA& a = d(projectblok_a);
  for (int k = 1; k <= 12; ++k) {
    v.reeel(a.veld_1[k]);
    v.geheel(a.veld_2[k]);
  }
  auto& vb = d(vlamboog_gegevens);
  v.geheel(vb[1].werkafstand);
  v.boolean(vb[1].printen);
  v.geheel(vb[2].werkafstand);
}

// The reserve: 60 values, then "0" lines up to 1000.
template <class V>
void indeling_reserve(V& v, Doelen& d) {
  v.reserve(1000, [&] {
    v.boolean(d(projektinfo).print_omschrijvingen);
    for (int t = 1; t <= 20; ++t) {
      if constexpr (V::lezen) {
        // A value equal to the row's leaves an untouched row without a record of its own.
        bool w = stamkabels.lees(t).subsallestegelijkin;
        v.boolean(w);
        if (w != stamkabels.lees(t).subsallestegelijkin)
          d.kladblok(tabelrij<V>(d, stamkabels, t)).subsallestegelijkin = w;
      } else {
        v.boolean(d.kladblok(tabelrij<V>(d, stamkabels, t)).subsallestegelijkin);
      }
    }
    Rekenparameters& r = d(rekenparameters);
    boolean_nul_is_waar(v, r.impedantiekorrektie, false);
    // A trial reads the user types' values into rows of its own (the cable-type table holds megabytes).
    std::array<double, aantal_user_kabeltypen + 1> tan_d_kladblok{};
    double* tan_d = d.proef() ? tan_d_kladblok.data() : kabeltypen.tan_d.data();
    for (int n = 1; n <= aantal_user_kabeltypen; ++n) v.reeel(tan_d[n]);
    boolean_nul_is_waar(v, d(weerstand_corrigeren_iec60228), true);
    v.geheel(d(projectwaarde_c));
    prijs(v, d(prijs_kg_cu), "prijs_kg_cu");
    prijs(v, d(prijs_kg_al), "prijs_kg_al");
    prijs(v, d(prijs_kg_p), "prijs_kg_p");
    prijs(v, d(prijsmontageuur), "prijsmontageuur");
    int& korting = d(prijskorting);
    v.geheel(korting);
    if constexpr (V::lezen)
      if (korting <= 0 && !v.fout()) {
        double w = 0;
        korting = lees_geldig_registergetal(QStringLiteral("prijskorting"), w) ? static_cast<int>(w) : 0;
      }
    prijs(v, d(kwh_tarief), "kwh_tarief");
    prijs(v, d(kapitalisatie_kabelprijs), "kapitalisatie_kabelprijs");
    prijs(v, d(kapitalisatie_uurprijs), "kapitalisatie_uurprijs");
    prijs(v, d(kapitalisatie_energie), "kapitalisatie_energie");
    boven_nul(v, r.veld_40);
    boven_nul(v, r.veld_38);
    boven_nul(v, r.veld_42);
    const bool met_44 = boven_nul(v, r.veld_39);
    int w44 = r.veld_44;
    v.geheel(w44);
    if constexpr (V::lezen) {
      if (met_44) r.veld_44 = w44;
    } else if constexpr (!V::schrijven) {
      r.veld_44 = w44;
    }
    for (bool* b :
         {&r.generatoren_niet_meetellen, &r.trafobeveiliging_tonen, &r.veld_53, &r.veld_54, &r.veld_55,
          &r.veld_56, &r.veld_57, &r.veld_58, &r.veld_59, &r.veld_60, &r.veld_61, &r.veld_62, &r.veld_63})
      v.boolean(*b);
    v.boolean(d(projectvlag_o));
  });
}

AMPORA_INDELING_VOOR_BEIDE(indeling_rekenparameters)
AMPORA_INDELING_VOOR_BEIDE(indeling_instellingen_1)
AMPORA_INDELING_VOOR_BEIDE(indeling_projectwaarden)
AMPORA_INDELING_VOOR_BEIDE(indeling_instellingen_2)
AMPORA_INDELING_VOOR_BEIDE(indeling_instellingen_3)
AMPORA_INDELING_VOOR_BEIDE(indeling_ventilatie)
AMPORA_INDELING_VOOR_BEIDE(indeling_sil_verlichting_vlamboog)
AMPORA_INDELING_VOOR_BEIDE(indeling_reserve)
