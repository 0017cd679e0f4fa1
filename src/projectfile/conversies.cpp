// Conversions after loading a file of an older format.
#include "projectfile/conversies.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "projectfile/catalogi.h"
#include "projectfile/projectgegevens.h"

namespace {

void melding(int soort, const char* nl, const char* en, const char* de, const char* nl2 = "",
             const char* en2 = "", const char* de2 = "") {
  toon_melding(soort, QString(), QString::fromUtf8(nl), QString::fromUtf8(nl2), QString::fromUtf8(en),
               QString::fromUtf8(en2), QString::fromUtf8(de), QString::fromUtf8(de2));
}

template <class T, size_t N, class F>
void reeks(std::array<T, N>& tabel, int van, int tot, F&& f) {
  for (int i = van; i <= tot; ++i) f(tabel[i]);
}

bool is_geldig_type(int volgnr) {
  return volgnr >= 1 && volgnr <= 2000;
}

// The catalogue's operating temperature of the cable's type, where the type number is usable.
void zet_catalogus_temp(lijst2& k) {
  if (is_geldig_type(k.kabeltype_volgnr))
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
}

void zet_types_naar_default(lijst2& k, lijst5& d) {
  k.kabeltype_serienr = k.kabeltype_serienr_default;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), k, true);
  zet_catalogus_temp(k);
  d.veiligheidtype_serienr = d.veiligheidtype_serienr_default;
  veiligheidtype_serienr_naar_volgnr(1, 0, QString(), d, true);
}

void reset_tr_timeshift(lijst5& d) {
  const int v = d.veiligheidtype_volgnr;
  if (d.Tr_timeshift > 0 && is_geldig_type(v) && veiligheidstypen.Tr_timeshift[v] > 0.01 &&
      veiligheidstypen.soort[v] != 10)
    d.Tr_timeshift = 0;
}

void hernummer_legwijze_750(lijst2& k) {
  static constexpr int nieuw[] = {0, 2, 4, 5, 6, 7};
  if (k.legwijze >= 1 && k.legwijze <= 5) k.legwijze = nieuw[k.legwijze];
}

// A cell that holds a whole number.
bool is_geheel(const QString& tekst, int& w) {
  bool ok = false;
  w = tekst.toInt(&ok);
  return ok;
}

// The device records that most steps treat; `alle` from 0 (or 1) to 2000 for the large tables,
// otherwise only their first record.
template <class F>
void veiligheden(int generatoren, bool alle, int stam_vanaf, F&& f) {
  for (lijst5* d : {&enkel_veiligheid, &voorbeveiliging, &trafo_veiligheid, &trafo_hs_veiligheid,
                    &verdeelnet_voeding_veiligheid, &pv_blok80_veiligheid, &pv_blok81_veiligheid})
    f(*d);
  reeks(generator_veiligheden, 1, generatoren, f);
  reeks(stamkabel_blok40_veiligheden, alle ? stam_vanaf : 0, alle ? stamkabel_max : 0, f);
  reeks(stamkabel_blok41_veiligheden, alle ? stam_vanaf : 0, alle ? stamkabel_max : 0, f);
  reeks(verdeelnet_veiligheden, 1, alle ? verdeelnet_max : 1, f);
}

// The cable records of the temperature steps.
template <class F>
void kabels_temp(int stam_vanaf, F&& f) {
  for (lijst2* k :
       {&enkel_kabel, &voorbeveiliging_kabel, &trafo_kabel, &trafo_hs_kabel, &verdeelnet_voeding_kabel})
    f(*k);
  reeks(generator_kabels, 1, 4, f);
  reeks(stamkabel_blok40_kabels, stam_vanaf, stamkabel_max, f);
  reeks(stamkabel_blok41_kabels, stam_vanaf, stamkabel_max, f);
  reeks(verdeelnet_kabels, 1, verdeelnet_max, f);
}

// The cable records of steps 5, 11 and 12.
template <class F>
void kabels_oud(F&& f) {
  for (lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0],
                    &stamkabel_blok41_kabels[0], &verdeelnet_voeding_kabel, &verdeelnet_werk_kabel})
    f(*k);
  reeks(generator_kabels, 1, 4, f);
  reeks(verdeelnet_kabels, 1, 100, f);
}

template <class F>
void circuits_alle(F&& f) {
  for (lijst1* c : {&enkel_circuit, &trafo_circuit, &trafo_hs_circuit, &verdeelnet_voeding_circuit}) f(*c);
  reeks(generator_circuits, 1, 4, f);
  reeks(stamkabel_blok40_circuits, 0, stamkabel_max, f);
  reeks(stamkabel_blok41_circuits, 0, stamkabel_max, f);
  reeks(verdeelnet_circuits, 1, verdeelnet_max, f);
}

template <class F>
void netwerkrijen(int tot, F&& f) {
  for (int r = 1; r <= tot; ++r) f(netwerk_tabel.cel[r]);
}

// The network row that the older steps use as record number of the cable list; 0 when unusable.
int kabellijst_rij() {
  const int n = netwerk_structuur.coden_2delaag_gridregel[1];
  return n >= 1 && n <= verdeelnet_max ? n : 0;
}

void converteer_oude_formaten_1(int nr) {
  if (nr < 573)
    for (int j = 1; j <= 20; ++j)
      if (stamkabels[0].sub_circuit[j] == 50) stamkabels[0].sub_circuit[j] = 51;
  if (nr < 630) {
    for (int i = 1; i <= 100; ++i) {
      verdeelnet_circuits[i] = enkel_circuit;
      verdeelnet_kabels[i] = enkel_kabel;
      verdeelnet_veiligheden[i] = enkel_veiligheid;
    }
    netwerkrijen(1000, [](auto& rij) {
      if (!rij[15].isEmpty()) rij[15] = QStringLiteral("1");
      if (!rij[16].isEmpty()) rij[16] = QStringLiteral("-");
      if (!rij[17].isEmpty()) rij[17] = QStringLiteral("-");
    });
  }
  if (nr < 631) {
    projectvlag_h = false;
    projectvlag_j = projectvlag_k = projectvlag_l = projectvlag_m = true;
  }
  if (nr < 632) {
    auto f = [](lijst5& d) {
      if (d.temp_panel < 19) d.temp_panel = 25;
    };
    for (lijst5* d :
         {&enkel_veiligheid, &voorbeveiliging, &trafo_veiligheid, &generator_veiligheden[1],
          &stamkabel_blok40_veiligheden[0], &stamkabel_blok41_veiligheden[0], &verdeelnet_voeding_veiligheid})
      f(*d);
    reeks(verdeelnet_veiligheden, 1, 50, f);
  }
  if (nr < 633) kabels_oud([](lijst2& k) { k.kabeltype_volgnr += 2; });
  if (nr < 660) {
    zet_types_naar_default(enkel_kabel, enkel_veiligheid);
    zet_types_naar_default(voorbeveiliging_kabel, voorbeveiliging);
    zet_types_naar_default(trafo_kabel, trafo_veiligheid);
    for (int g = 1; g <= 4; ++g) zet_types_naar_default(generator_kabels[g], generator_veiligheden[g]);
    zet_types_naar_default(trafo_hs_kabel, trafo_hs_veiligheid);
    zet_types_naar_default(stamkabel_blok40_kabels[0], stamkabel_blok40_veiligheden[0]);
    zet_types_naar_default(stamkabel_blok41_kabels[0], stamkabel_blok41_veiligheden[0]);
    zet_types_naar_default(verdeelnet_voeding_kabel, verdeelnet_voeding_veiligheid);
    zet_types_naar_default(verdeelnet_werk_kabel, verdeelnet_werk_veiligheid);
    for (int i = 1; i <= 100; ++i) zet_types_naar_default(verdeelnet_kabels[i], verdeelnet_veiligheden[i]);
    melding(
        melding_waarschuwing,
        "Tot en met met versie 6.5.0 waren de kabel en beveiligingstypen niet upwards compatible. Deze moet "
        "u nu "
        "nog aanpassen",
        "Upto version 6.5.0 were the cable and protection type not upwards compatible. These should be "
        "corrected "
        "by yourself.",
        "Bis Version 6.5.0 waren Kabel- und Sicherungsschutze nicht upwards compatible. Die Typen sollen Sie "
        "deshalb korrigeren");
    const QString type = QString::number(verdeelnet_werk_veiligheid.veiligheidtype_serienr_default);
    netwerkrijen(netwerk_rijen, [&](auto& rij) {
      if (!rij[11].isEmpty() && rij[11] != QLatin1String(" ")) rij[11] = type;
    });
  }
  if (nr < 541) stamkabel_blok41_veiligheden = stamkabel_blok40_veiligheden;
  const int n = kabellijst_rij();
  if (nr < 542)
    netwerkrijen(1000, [&](auto& rij) {
      if (rij[0].isEmpty()) return;
      for (int c = 27; c >= 10; --c) rij[c] = rij[c - 4];
      rij[5] = rij[4];
      rij[6] = QStringLiteral("C");
      if (n == 0) return;
      rij[4] = QString::number(kabellijst_veiligheden[n].veiligheidtype_volgnr);
      rij[7] = QString::number(kabellijst_kabels[n].configuratie);
      rij[8] = QString::number(kabellijst_kabels[n].naast_elkaar);
      rij[9] = kabellijst_kabels[n].afgeschermd != 0 ? QStringLiteral("1") : QStringLiteral("0");
    });
  if (nr < 550) {
    for (lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0]})
      k->kabeltype_volgnr = 1;
    if (n) kabellijst_kabels[n].kabeltype_volgnr = 1;
  }
  if (nr < 563) {
    netwerkrijen(1000, [](auto& rij) {
      int w = 0;
      if (is_geheel(rij[5], w) && w > 8) rij[5] = QString::number(w + 9);
    });
    auto keer_om = [](lijst5& d) { d.th_bev = d.th_bev == 1 ? 0 : 1; };
    for (lijst5* d :
         {&enkel_veiligheid, &trafo_veiligheid, &stamkabel_blok40_veiligheden[0], &verdeelnet_veiligheden[1],
          &voorbeveiliging, &stamkabel_blok41_veiligheden[0], &trafo_hs_veiligheid})
      keer_om(*d);
    reeks(generator_veiligheden, 1, 4, keer_om);
    if (n) keer_om(kabellijst_veiligheden[n]);
  }
}

void converteer_oude_formaten_2(int nr) {
  if (nr < 640) {
    kabels_oud([](lijst2& k) { k.kabeltype_volgnr += 9; });
    netwerkrijen(1000, [](auto& rij) {
      int w = 0;
      if (is_geheel(rij[21], w) && w >= 21 && w <= 29 && rij[21] == QString::number(w))
        rij[21] = QString::number((w - 20) * 10);
    });
    for (lijst5* d : {&enkel_veiligheid, &stamkabel_blok40_veiligheden[0], &stamkabel_blok41_veiligheden[0],
                      &verdeelnet_werk_veiligheid})
      d->is_eindgroep = 1;
    for (lijst5* d : {&trafo_veiligheid, &trafo_hs_veiligheid, &verdeelnet_voeding_veiligheid})
      d->is_eindgroep = 0;
    reeks(generator_veiligheden, 1, 4, [](lijst5& d) { d.is_eindgroep = 0; });
    reeks(verdeelnet_veiligheden, 1, 100, [](lijst5& d) { d.is_eindgroep = 0; });
  }
  if (nr < 650) {
    kabels_oud([](lijst2& k) {
      if (k.afgeschermd == 1) geef_afscherming_default(k.afgeschermd);
    });
    melding(
        melding_waarschuwing, "Let op dat u in de module netwerk, de codes in de kolom 'Opties' zijn aanpast",
        "Note that in the module Cable Network list, the codes in the column 'Optionen' has been changed!",
        "Achten Sie bitte das im Netzwerk Modul in der Tabelle, die Codes in der Spalte 'Optionen' sich "
        "geändert haben");
    melding(
        melding_info,
        "Let op dat vanaf versie 6.4.0-2 de instelling voor I>> is gewijzigd, van de linkerkant van de "
        "bandbreedte naar het midden.",
        "Notice that since version 6.4.0-2 the setting for I>> is changed form the left side of the "
        "bandwidth "
        "to the middle.",
        "Beachten Sie dass seit Verion 6.4.0-2 die Einstellung für I>> geändert ist von der Linkenseite der "
        "Bandbreite zum Mitten.");
    melding(
        melding_info,
        "In de versies voor 6.4.0-20 was de Iz match voor de thermische belasting berekening bij 10E4 sec in "
        "plaats van 3600 sec.",
        "In the versions prior to 6.4.0-20, the Iz match for the thermal load calculation was at 10E4 sec "
        "instead of 3600 sec",
        "In den Versionen vor 6.4.0-20 lag das Vergleich von Iz für die thermische Belastungsberechnung bei "
        "10E4 Sek anstelle bei 3600 Sek");
  }
  if (nr < 670) {
    std::vector<lijst5*> lijst = {&enkel_veiligheid,
                                  &voorbeveiliging,
                                  &trafo_veiligheid,
                                  &trafo_hs_veiligheid,
                                  &stamkabel_blok40_veiligheden[0],
                                  &stamkabel_blok41_veiligheden[0],
                                  &verdeelnet_voeding_veiligheid};
    for (int g = 1; g <= 4; ++g) lijst.push_back(&generator_veiligheden[g]);
    for (int i = 1; i <= 50; ++i) lijst.push_back(&verdeelnet_veiligheden[i]);
    for (lijst5* d : lijst) {
      int& v = d->veiligheidtype_volgnr;
      if (!is_geldig_type(v)) v = 10;
      // A title row of the catalogue: the entry after it.
      if (v < 2000 && veiligheidstypen.omschr[v][1].startsWith(QLatin1Char('='))) ++v;
      if (d->tijd_thermisch_vanaf < 5) d->tijd_thermisch_vanaf = 25;
    }
    if (enkel_circuit.lichaamsvochtigheid <= 0) enkel_circuit.lichaamsvochtigheid = 0;
    verdeelnet_voeding_veiligheid.circuit = 51;
    reeks(verdeelnet_veiligheden, 1, 50, [](lijst5& d) { d.circuit = 51; });
    for (lijst5* d : {&trafo_hs_veiligheid, &trafo_veiligheid, &stamkabel_blok40_veiligheden[0]})
      if (is_circuit_motor(*d)) d->circuit = 51;
    reeks(generator_veiligheden, 1, 4, [](lijst5& d) {
      if (is_circuit_motor(d)) d.circuit = 62;
    });
  }
  if (nr < 671) {
    if (trafo_gekoppeld_enkel) enkel_circuit.keuze_kortsluitvermogen_voeding = 2;
    if (trafo_gekoppeld_stamkabel[0]) stamkabel_blok40_circuits[0].keuze_kortsluitvermogen_voeding = 2;
    if (trafo_gekoppeld_verdeelnet) verdeelnet_voeding_circuit.keuze_kortsluitvermogen_voeding = 2;
    stamkabel_nr = 0;
  }
  if (nr < 672) {
    reeks(generator_circuits, 1, 4, [](lijst1& c) {
      if (c.Unet < 1) c.Unet = trafo_circuit.Unet;
    });
    reeks(generator_veiligheden, 1, 4, [](lijst5& d) {
      if (d.stepup.overzet < 0.001) d.stepup.overzet = 1;
    });
    circuits_alle([](lijst1& c) { c.generatorXd_door_programma_berekend = true; });
    if (stamkabels[0].ring == 0) stamkabels[0].ring = 1;
    lijst78& pv = enkel_circuit.zonnepaneelomv;
    if (pv.rendementomvormer < 0.001 || pv.werkelijkeopbrengst < 0.001) {
      pv.PVkeuze = 0;
      pv.rendementomvormer = 0.96;
      pv.werkelijkeopbrengst = 0.85;
      pv.cosphi = 0.9;
      pv.eerste_keer = true;
      for (lijst1* c : {&trafo_circuit, &trafo_hs_circuit, &verdeelnet_voeding_circuit})
        c->zonnepaneelomv = pv;
      reeks(generator_circuits, 1, 4, [&](lijst1& c) { c.zonnepaneelomv = pv; });
      reeks(verdeelnet_circuits, 1, verdeelnet_max, [&](lijst1& c) { c.zonnepaneelomv = pv; });
    }
    kabels_temp(0, [](lijst2& k) {
      if (k.temp_core_maxbedrijfstemp == 99) zet_catalogus_temp(k);
    });
  }
  if (nr < 681) {
    kabels_temp(0, [](lijst2& k) {
      if (k.temp_core_maxbedrijfstemp == -9999) zet_catalogus_temp(k);
      if (k.temp_core_maxbedrijfstemp == -99) zet_catalogus_temp(k);
    });
    lijst1& v = verdeelnet_voeding_circuit;
    if (v.keuze_kortsluitvermogen_voeding == 0 || v.keuze_kortsluitvermogen_voeding == 4) {
      v.keuze_kortsluitvermogen_voeding = 1;
      v.kortsluit_spanningsdaling_voeding = 20;
    }
    reeks(verdeelnet_circuits, 1, verdeelnet_max, [](lijst1& c) {
      if (c.keuze_kortsluitvermogen_voeding == 0) {
        c.keuze_kortsluitvermogen_voeding = 4;
        c.kortsluit_spanningsdaling_voeding = 20;
      }
    });
  }
}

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
