// Conversions after loading files of the formats up to 681.
#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/predicaten.h"
#include "projectfile/conversie_hulp.h"

void zet_types_naar_default(lijst2& k, lijst5& d) {
  k.kabeltype_serienr = k.kabeltype_serienr_default;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), k, true);
  zet_catalogus_temp(k);
  d.veiligheidtype_serienr = d.veiligheidtype_serienr_default;
  veiligheidtype_serienr_naar_volgnr(1, 0, QString(), d, true);
}

namespace {

// The renumberings of the cable catalogue (below 633 by 2, below 550 to the first entry, below 640 by
// 9). They run before the types of these formats become the default type, which they would otherwise
// move off; the serial number follows the sequence number, so both name the same type.
void hernummer_oude_kabeltypen(int nr) {
  if (nr < 633) kabels_oud([](lijst2& k) { k.kabeltype_volgnr += 2; });
  if (nr < 550) {
    for (lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0]})
      k->kabeltype_volgnr = 1;
    if (const int n = kabellijst_rij()) {
      kabellijst_kabels[n].kabeltype_volgnr = 1;
      zet_kabeltype_serienr(kabellijst_kabels[n]);
    }
  }
  if (nr < 640) kabels_oud([](lijst2& k) { k.kabeltype_volgnr += 9; });
}

}  // namespace

void converteer_oude_formaten_1(int nr) {
  // The readers keep the file's branches 1..20 from element 0 on.
  if (nr < 573)
    for (int j = 0; j < 20; ++j)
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
  hernummer_oude_kabeltypen(nr);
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
      const int was = v;
      if (!is_geldig_type(v)) v = 10;
      // A title row of the catalogue: the entry after it.
      if (v < 2000 && veiligheidstypen.omschr[v][1].startsWith(QLatin1Char('='))) ++v;
      if (v != was) zet_veiligheidtype_serienr(*d);  // the serial number names the same device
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
