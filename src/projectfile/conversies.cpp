// Conversions after loading a file of an older format.
#include "projectfile/conversies.h"

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/predicaten.h"
#include "projectfile/conversie_hulp.h"

namespace {

void converteer_oude_formaten_3(int nr) {
  if (nr < 682)
    veiligheden(4, true, 0, [](lijst5& d) {
      if (&d != &trafo_hs_veiligheid && d.temp_panel < 1) d.temp_panel = 99;
    });
  if (nr < 702) {
    for (auto [v, s] : {std::pair{&enkel_veiligheid, &enkel_veiligheid_serie},
                        {&voorbeveiliging, &voorbeveiliging_serie},
                        {&trafo_veiligheid, &trafo_veiligheid_serie},
                        {&verdeelnet_voeding_veiligheid, &verdeelnet_voeding_veiligheid_serie},
                        {&pv_blok80_veiligheid, &pv_blok80_veiligheid_serie},
                        {&pv_blok81_veiligheid, &pv_blok81_veiligheid_serie}})
      *s = *v;
    for (int g = 1; g <= 4; ++g) generator_veiligheden_serie[g] = generator_veiligheden[g];
    stamkabel_blok40_veiligheden_serie = stamkabel_blok40_veiligheden;
    stamkabel_blok41_veiligheden_serie = stamkabel_blok41_veiligheden;
    for (int r = 1; r <= verdeelnet_max; ++r) verdeelnet_veiligheden_serie[r] = verdeelnet_veiligheden[r];
    veiligheden(4, true, 0, reset_tr_timeshift);
  }
  if (nr < 703)
    for (lijst2* k : {&pv_blok80_kabel, &pv_blok81_kabel})
      if (k->temp_core_maxbedrijfstemp == -9999) zet_catalogus_temp(*k);
  if (nr < 706) {
    auto f = [](lijst1& c) {
      if (c.lichaamsvochtigheid < 0) c.lichaamsvochtigheid = 0;
    };
    circuits_alle(f);
    f(pv_blok80_circuit);
    f(pv_blok81_circuit);
    melding(
        melding_waarschuwing,
        "In versie 706-10 is in de berekening voor de thermische belasting van kabels gewijzigd van 10000 "
        "naar "
        "3600 sec, beter in overeenstemming met de waarop normen zijn gebaseerd. Uw kabel zou daardoor iets "
        "dunner kunnen worden berekend.",
        "In version 706-10, in the calculation for the thermal load of cables has been changed from 10000 to "
        "3600 sec, better in line with the standards on which they are based. Your cable could therefore be "
        "calculated slightly thinner.",
        "In Version 706-10 wurde in der Berechnung der thermischen Belastung von Kabeln von 10000 auf 3600 "
        "Sekunden geändert, besser in übereinstimmung mit den Hintergrunden der Standards. Ihr Kabel könnte "
        "daher etwas dünner berechnet werden.");
  }
  if (nr < 710) {
    auto f = [](lijst5& d) {
      if (d.temp_panel == -99) d.temp_panel = 99;
    };
    veiligheden(4, true, 1, f);
    for (lijst5* d : {&enkel_veiligheid_serie, &voorbeveiliging_serie, &trafo_veiligheid_serie,
                      &trafo_hs_veiligheid_serie, &verdeelnet_voeding_veiligheid_serie,
                      &pv_blok80_veiligheid_serie, &pv_blok81_veiligheid_serie})
      f(*d);
    reeks(generator_veiligheden_serie, 1, 4, f);
    reeks(stamkabel_blok40_veiligheden_serie, 1, stamkabel_max, f);
    reeks(stamkabel_blok41_veiligheden_serie, 1, stamkabel_max, f);
    reeks(verdeelnet_veiligheden_serie, 1, verdeelnet_max, f);
    melding(
        melding_info,
        "In versies voor 7.0.6-10 was de Iz match voor de thermische belasting berekening bij 10E4 sec in "
        "plaats van 3600 sec.",
        "In versions prior to 7.0.6-10, the Iz match for the thermal load calculation was at 10E4 sec "
        "instead "
        "of 3600 sec",
        "In Versionen vor 7.0.6-10 lag das Vergleich von Iz für die thermische Belastungsberechnung bei 10E4 "
        "Sek anstelle bei 3600 Sek");
  }
  if (nr < 711) {
    if (enkel_veiligheid.automaat_tolerantie_magnetisch == 0 &&
        (is_magnetisch_98(1, 0, QString(), enkel_veiligheid) ||
         is_magnetisch_98(3, 32, QString(), trafo_veiligheid)))
      melding(
          melding_info,
          "Bij inladen kabelberekeningsbestand vorige versie: De fout dat de tolerantie van de instelbare "
          "magnetische beveiliging op 0 stond is hersteld.",
          "While loading calculation file previous version: The error that the tolerance of the adjustable "
          "magnetic release was set to 0 is corrected.",
          "Während herunteladen Kabelberechnungsdatei vorige Version: Der Fehler dass der Toleranz vom "
          "einstellbaren magnetischen Löser auf 0 stand ist herstellt.");
    veiligheden(4, true, 1, [](lijst5& d) {
      if (d.automaat_tolerantie_magnetisch == 0)
        d.automaat_tolerantie_magnetisch = d.automaat_tolerantie_magnetisch_default;
    });
    melding(
        melding_info,
        "Let op dat in versie 7.1.1 de maximale thermische stroomdoorgang van sommige kabelsoorten zijn "
        "aangepast, in lijn met de formules van de IEC 60287-1.",
        "Please note that in version 7.1.1 the maximum thermal current of some cable types has been "
        "adjusted, "
        "in line with the formulas of IEC 60287-1.",
        "Bitte beachten Sie, dass in Version 7.1.1 der maximum thermische Stromdurchgang von sonstige "
        "Kabeltypen angepasst wurde, gemäß den Formeln der IEC 60287-1.",
        "De typen XLPE, EPR en PVC zijn overigens hetzelfde gebleven, maar o.a. van rubbersoorten gewijzigd "
        "en "
        "bijv EPR 140°C is toegevoegd!",
        "The XLPE, EPR and PVC types have, by the way, remained the same, but among other things of rubber "
        "types have been changed and, for example, EPR 140 °C has been added!",
        "Die Typen XLPE, EPR und PVC sind übrigens gleich geblieben, aber unter anderem wurden die "
        "Kautschuktypen geändert und ist zum Beispiel EPR 140 °C hinzugefügt!");
    const int taal = std::clamp(taal_index, 0, 5);
    auto pvc = [taal](lijst2& k) {
      if (k.temp_core_maxbedrijfstemp == 60 && is_geldig_type(k.kabeltype_volgnr) &&
          kabeltypen.isolatie_materiaal[k.kabeltype_volgnr][taal] == QLatin1String("PVC"))
        k.temp_core_maxbedrijfstemp = 70;
    };
    kabels_temp(1, pvc);
    pvc(pv_blok80_kabel);
    pvc(pv_blok81_kabel);
  }
}

void converteer_oude_formaten_4(int nr) {
  if (nr < 750) {
    melding(
        melding_waarschuwing,
        "In de versie 7.5.0 zijn de legwijzen uitgebreid en zijn derhalve tevens enkele maximale "
        "stroomwaarden "
        "Iz aangepast.",
        "In version 7.5.0, the laying methods have been expanded and some maximum current values Iz have "
        "therefore also been adjusted.",
        "In der Version 7.5.0 wurden die Verlegearten erweitert und daher auch einige maximale Stromwerte Iz "
        "angepasst.");
    for (lijst2* k :
         {&enkel_kabel, &enkel_kabel_route2, &trafo_kabel, &trafo_kabel_route2, &trafo_hs_kabel,
          &trafo_hs_kabel_route2, &trafo_werk_kabel, &trafo_werk_kabel_route2, &verdeelnet_voeding_kabel,
          &verdeelnet_voeding_kabel_route2, &pv_blok80_kabel, &pv_blok81_kabel, &pv_blok80_kabel_route2,
          &pv_blok81_kabel_route2, &pv_werk_kabel, &pv_werk_kabel_route2})
      hernummer_legwijze_750(*k);
    for (int g = 1; g <= aantal_generatoren_max; ++g) {
      hernummer_legwijze_750(generator_kabels[g]);
      hernummer_legwijze_750(generator_kabels_route2[g]);
    }
    for (auto* tabel : {&stamkabel_blok40_kabels, &stamkabel_blok40_kabels_route2, &stamkabel_blok41_kabels,
                        &stamkabel_blok41_kabels_route2})
      reeks(*tabel, 1, stamkabel_max, hernummer_legwijze_750);
    for (auto* tabel : {&verdeelnet_kabels, &verdeelnet_kabels_route2, &kabellijst_kabels})
      reeks(*tabel, 1, verdeelnet_max, hernummer_legwijze_750);
    reeks(oud_kabels_route2, 1, stamkabel_max, hernummer_legwijze_750);
  }
  if (nr <= 750) {
    // A panel temperature of 9999 became 99 ("standard").
    auto f = [](lijst5& d) {
      if (d.temp_panel == 9999) d.temp_panel = 99;
    };
    for (lijst5* d :
         {&enkel_veiligheid, &enkel_veiligheid_serie, &voorbeveiliging, &voorbeveiliging_serie,
          &trafo_veiligheid, &trafo_veiligheid_serie, &trafo_hs_veiligheid, &trafo_hs_veiligheid_serie,
          &verdeelnet_voeding_veiligheid, &verdeelnet_voeding_veiligheid_serie, &pv_blok80_veiligheid,
          &pv_blok80_veiligheid_serie, &pv_blok81_veiligheid, &pv_blok81_veiligheid_serie})
      f(*d);
    reeks(generator_veiligheden, 1, aantal_generatoren_max, f);
    reeks(generator_veiligheden_serie, 1, aantal_generatoren_max, f);
    for (auto* tabel : {&stamkabel_blok40_veiligheden, &stamkabel_blok40_veiligheden_serie,
                        &stamkabel_blok41_veiligheden, &stamkabel_blok41_veiligheden_serie})
      reeks(*tabel, 0, stamkabel_max, f);
    for (auto* tabel : {&verdeelnet_veiligheden, &verdeelnet_veiligheden_serie, &kabellijst_veiligheden})
      reeks(*tabel, 1, verdeelnet_max, f);
    reeks(oud_veiligheden_serie, 1, stamkabel_max, f);
  }
}

}  // namespace

void do_converteer_na_inladen(bool omgezet, int nummer, const QString& versietekst) {
  if (omgezet) {
    converteer_oude_formaten_1(nummer);
    converteer_oude_formaten_2(nummer);
    converteer_oude_formaten_3(nummer);
    converteer_versies_omgezet(versietekst);
    converteer_oude_formaten_4(nummer);
  }
  converteer_versie_afscherming(versietekst);
}

void verschuif_veiligheidtype_volgnr(int aantal, int kolom) {
  auto f = [aantal](lijst5& d) {
    if (d.veiligheidtype_volgnr > 30) d.veiligheidtype_volgnr += aantal;
  };
  for (lijst5* d : {&enkel_veiligheid, &voorbeveiliging, &trafo_veiligheid, &trafo_hs_veiligheid,
                    &stamkabel_blok40_veiligheden[0], &stamkabel_blok41_veiligheden[0]})
    f(*d);
  reeks(generator_veiligheden, 1, aantal_generatoren_max, f);
  if (kolom <= 0 || kolom >= netwerk_kolommen) return;
  netwerkrijen(1000, [&](auto& rij) {
    int w = 0;
    if (is_geheel(rij[kolom], w) && w > 30) rij[kolom] = QString::number(w + aantal);
  });
}
