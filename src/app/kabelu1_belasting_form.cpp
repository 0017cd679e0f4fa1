// The load type and the load and supply group (P_soort_belasting, P_basis_geg) of the calculation form.
#include <QMenu>

#include "app/kabelu1_aanloop.h"
#include "app/kabelu1_belasting.h"
#include "app/kabelu1_form.h"
#include "app/kabelu1_invoer.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "dialogs/supply/dcinstellingen.h"
#include "dialogs/supply/spanningsstelsel.h"
#include "dialogs/supply/voedingskracht.h"
#include "dialogs/supply/wizard_schatten_kortsluitvermogen.h"
#include "engine/ontwerpstroom.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "texts/circuitteksten.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_belasting() {
  L_soortbelasting = label(P_soort_belasting, "L_soortbelasting", 10, 13, 130);
  CbB_belastingtype = keuzelijst(P_soort_belasting, "CbB_belastingtype", 150, 10, 320, false);

  QWidget* p = P_basis_geg;
  L_power = label(p, "L_power", 8, 2, 200);
  zet_vet(L_power);
  L_stroomIb1 = label(p, "L_stroomIb1", 8, 25, 108);
  E_nom_stroom = invoerveld(p, "E_nom_stroom", 118, 22, 66);
  B_tool = knop(p, "B_tool", QStringLiteral("..."), 192, 22, 24, 21);
  L_stroomIb2 = label(p, "L_stroomIb2", 236, 25, 30);
  L_cosinus1 = label(p, "L_cosinus1", 8, 51, 108);
  E_cosinus = invoerveld(p, "E_cosinus", 118, 48, 66);
  B_cosinus_standaardmotor = knop(p, "B_cosinus_standaardmotor", QStringLiteral("St"), 192, 48, 24, 21);
  L_secundaire_trafo_spanning1 = label(p, "L_secundaire_trafo_spanning1", 8, 71, 108, 28);
  L_secundaire_trafo_spanning1->setWordWrap(true);
  CbB_secundaire_trafo_spanning = keuzelijst(p, "CbB_secundaire_trafo_spanning", 118, 74, 66, true);
  B_switch_phases = knop(p, "B_switch_phases", QStringLiteral("► 1"), 190, 74, 36, 21);
  L_secundaire_trafo_spanning2 = label(p, "L_secundaire_trafo_spanning2", 236, 77, 30);
  L_aantalfasen = label(p, "L_aantalfasen", 8, 103, 108);
  CbB_aantalfasen = keuzelijst(p, "CbB_aantalfasen", 118, 100, 66, false);
  B_switch_ACDC = knop(p, "B_switch_ACDC", QStringLiteral("► DC"), 188, 100, 42, 21);
  L_freq1 = label(p, "L_freq1", 8, 129, 108);
  CbB_freq = keuzelijst(p, "CbB_freq", 118, 126, 66, true);
  L_freq2 = label(p, "L_freq2", 236, 129, 30);
  L_stroomstelsel = label(p, "L_stroomstelsel", 8, 158, 108);
  CbB_stroomstelsel = keuzelijst(p, "CbB_stroomstelsel", 118, 155, 66, false);
  L_aanrakingsveilig = label(p, "L_aanrakingsveilig", 8, 193, 80);
  CbB_aanraakveilig = keuzelijst(p, "CbB_aanraakveilig", 90, 190, 76, false);
  B_tonen_info_kortsluiting_mag_langere_tijd_staan =
      knop(p, "B_tonen_info_kortsluiting_mag_langere_tijd_staan", QStringLiteral("..."), 172, 190, 24, 21);
  L_aanrakingsveilig_tijd = label(p, "L_aanrakingsveilig_tijd", 214, 193, 150);
  L_is_eindgroep = label(p, "L_is_eindgroep", 8, 219, 200);
  CbB_is_eindgroep = keuzelijst(p, "CbB_is_eindgroep", 214, 216, 146, false);
  L_instellen_voedingskracht2 = label(p, "L_instellen_voedingskracht2", 8, 242, 360);
  B_keuze_kortsluitvermogen_voeding_wizard =
      knop(p, "B_keuze_kortsluitvermogen_voeding_wizard", QStringLiteral("w"), 72, 260, 24, 22);
  B_instellen_voedingskracht = knop(p, "B_instellen_voedingskracht", QString(), 118, 260, 240, 22);
  for (QLabel* link : {L_aanrakingsveilig_tijd, L_instellen_voedingskracht2}) {
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline"));
  }
  klik_[QStringLiteral("L_aanrakingsveilig_tijd")] = [this] { L_aanrakingsveilig_tijdClick(); };
  klik_[QStringLiteral("L_instellen_voedingskracht2")] = [this] { L_instellen_voedingskracht2Click(); };
}

void Tkabelu1_form::verbind_belasting() {
  connect(CbB_belastingtype, &QComboBox::activated, this, [this] { CbB_belastingtypeChange(); });
  bij_typen(E_nom_stroom, this, [this] { E_nom_stroomChange(); });
  bij_typen(E_cosinus, this, [this] { E_cosinusChange(); });
  connect(B_cosinus_standaardmotor, &QPushButton::clicked, this, [this] { B_cosinus_standaardmotorClick(); });
  connect(CbB_secundaire_trafo_spanning, &QComboBox::activated, this,
          [this] { CbB_secundaire_trafo_spanningChange(); });
  bij_typen(CbB_secundaire_trafo_spanning->lineEdit(), this,
            [this] { CbB_secundaire_trafo_spanningChange(); });
  connect(CbB_aantalfasen, &QComboBox::activated, this, [this] { CbB_aantalfasenChange(); });
  connect(B_switch_phases, &QPushButton::clicked, this, [this] { B_switch_phasesClick(); });
  connect(B_switch_ACDC, &QPushButton::clicked, this, [this] { B_switch_ACDCClick(); });
  connect(CbB_stroomstelsel, &QComboBox::activated, this, [this] { CbB_stroomstelselChange(); });
  connect(CbB_freq, &QComboBox::activated, this, [this] { CbB_freqChange(); });
  bij_typen(CbB_freq->lineEdit(), this, [this] { CbB_freqChange(); });
  connect(CbB_aanraakveilig, &QComboBox::activated, this, [this] { CbB_aanraakveiligChange(); });
  connect(CbB_is_eindgroep, &QComboBox::activated, this, [this] { CbB_is_eindgroepChange(); });
  connect(B_tonen_info_kortsluiting_mag_langere_tijd_staan, &QPushButton::clicked, this,
          [this] { B_tonen_info_kortsluiting_mag_langere_tijd_staanClick(); });
  connect(B_instellen_voedingskracht, &QPushButton::clicked, this,
          [this] { B_instellen_voedingskrachtClick(); });
  connect(B_keuze_kortsluitvermogen_voeding_wizard, &QPushButton::clicked, this,
          [this] { B_keuze_kortsluitvermogen_voeding_wizardClick(); });
  connect(B_tool, &QPushButton::clicked, this, [this] { B_toolClick(); });
  connect(B_kw_kva, &QPushButton::clicked, this, [this] { B_toolClick(); });
}

// --- Display -----------------------------------------------------------------------------------------

void Tkabelu1_form::zet_vermogen_of_stroom_invoer(bool kw_invoer, bool cos_vast) {
  for (QWidget* w : {static_cast<QWidget*>(CbB_kw), static_cast<QWidget*>(L_vermogen1),
                     static_cast<QWidget*>(L_vermogen2), static_cast<QWidget*>(E_nom_stroom),
                     static_cast<QWidget*>(L_stroomIb1), static_cast<QWidget*>(L_stroomIb2)})
    w->setVisible(true);
  if (kw_invoer) {
    zet_invoerkleuren(CbB_kw);
    CbB_kw->setEnabled(true);
    E_nom_stroom->setReadOnly(true);
    zet_resultaatkleuren(E_nom_stroom);
  } else {
    zet_resultaatkleuren(CbB_kw);
    E_nom_stroom->setReadOnly(false);
    zet_invoerkleuren(E_nom_stroom);
  }
  zet_invoerkleuren(E_cosinus);
  E_cosinus->setReadOnly(false);
  if (kw_invoer && cos_vast && enkel_circuit.motor_heeft_standaard_cos) {
    zet_resultaatkleuren(E_cosinus);
    E_cosinus->setReadOnly(true);
  }
}

void Tkabelu1_form::toon_belasting_voeding() {
  const bool bewaard = invoer_actief;
  invoer_actief = false;
  lijst1& c = enkel_circuit;
  lijst5& v = enkel_veiligheid;
  const int item = belastingtype_item(v.circuit);
  const Invoermodus modus = geef_invoermodus(v);
  if (modus.bekend) zet_vermogen_of_stroom_invoer(modus.kw_invoer, modus.cos_vast);

  const bool motor = is_circuit_motor(v);
  const bool generator = is_circuit_generator(v);
  const bool pv = is_circuit_pv(v);
  const bool inschakel = is_circuit_inschakelstroom(v);
  const bool ac = c.acdc_is_ac;

  zet_tekst(CbB_kw, zet_duizendtallen(c.kW, formatteer_waarde(c.kW)));
  if (motor)
    L_vermogen1->setText(kies_taal(QStringLiteral("Asvermogen"), QStringLiteral("Shaft power"),
                                   QStringLiteral("Wellenleistung")));
  else if (generator)
    L_vermogen1->setText(kies_taal(QStringLiteral("Generator vermogen"), QStringLiteral("Generator power"),
                                   QStringLiteral("Generatorleistung")));
  else if (pv)
    L_vermogen1->setText(kies_taal(QStringLiteral("PV vermogen (DC zijde)"),
                                   QStringLiteral("PV power (DC side)"),
                                   QStringLiteral("PV Leistung (DC Seite)")));
  else
    L_vermogen1->setText(kies_taal(QStringLiteral("E vermogen"), QStringLiteral("E power"),
                                   QStringLiteral("Anschlussleistung")));
  zet_tekst(E_cosinus, formatteer_getal(c.cosphi, 3, 1));
  zet_tekst(E_nom_stroom, zet_duizendtallen(c.nom_stroom, formatteer_getal_auto(c.nom_stroom)));
  zet_index(CbB_belastingtype, item);

  P_wijze_van_aanloop->setVisible(motor || is_circuit_voeding(v) || generator || inschakel || pv);
  CbB_wijze_van_aanlopen->setVisible(motor);
  L_wijze_van_aanlopen->setVisible(motor);
  if (motor) {
    int methode = aanloop_item(v.circuit, fo_kabeldeel);
    if (methode < 0) {
      meld_onbekende_aanloop();
      methode = 0;
      v.circuit = circuit_motor_direct;
    }
    zet_index(CbB_wijze_van_aanlopen, methode);
    laad_plaatje(Img_wijze_van_aanloop3, aanloop_plaatje(methode));
  }

  zet_tekst(CbB_secundaire_trafo_spanning, zet_duizendtallen_geheel(c.Unet, formatteer_geheel_getal(c.Unet)));
  CbB_secundaire_trafo_spanning->setEnabled(true);
  L_secundaire_trafo_spanning1->setText(geef_spanning_tekst(c));

  B_switch_phases->setText(c.fasen_is_3 ? QStringLiteral("► 1") : QStringLiteral("► 3"));
  B_switch_phases->setVisible(ac);
  B_switch_ACDC->setText(ac ? QStringLiteral("► DC") : QStringLiteral("► AC"));
  B_switch_ACDC->setVisible(true);
  zet_index(CbB_aantalfasen, aantalfasen_item(c));

  L_cosinus1->setVisible(ac);
  E_cosinus->setVisible(ac);
  zet_tekst(E_cosinus, formatteer_getal(c.cosphi, 3, 1));

  for (QWidget* w :
       {static_cast<QWidget*>(L_freq1), static_cast<QWidget*>(L_freq2), static_cast<QWidget*>(CbB_freq)})
    w->setVisible(ac);
  if (!ac) c.freq = 50;
  zet_tekst(CbB_freq, formatteer_geheel_getal(c.freq, 0, 1));
  CbB_freq->setEnabled(true);

  const bool aanloop_zichtbaar = motor || inschakel;
  for (QWidget* w : {static_cast<QWidget*>(L_aanlooptijd1), static_cast<QWidget*>(L_aanlooptijd2),
                     static_cast<QWidget*>(CbB_aanlooptijd)})
    w->setVisible(aanloop_zichtbaar);
  if (aanloop_zichtbaar) {
    if (c.aanlooptijd < 0.0001)
      zet_index(CbB_aanlooptijd, 0);
    else
      zet_tekst(CbB_aanlooptijd, formatteer_waarde(c.aanlooptijd, false, false, 0, 1));
  } else {
    c.aanlooptijd = 3.0;
  }
  const bool stroom_zichtbaar = aanloop_zichtbaar || (generator && c.generatorXd_door_programma_berekend);
  for (QWidget* w : {static_cast<QWidget*>(L_aanloopstroom1), static_cast<QWidget*>(L_aanloopstroom2),
                     static_cast<QWidget*>(CbB_aanloopstroom)})
    w->setVisible(stroom_zichtbaar);
  if (stroom_zichtbaar) {
    if (c.aanloopstroom < 0.0001)
      zet_index(CbB_aanloopstroom, 0);
    else
      zet_tekst(CbB_aanloopstroom, formatteer_getal_auto(c.aanloopstroom, 0, 1));
  } else {
    c.aanloopstroom = 0;
  }
  if (motor || generator) {
    L_aanlooptijd1->setText(kies_taal(QStringLiteral("Aanlooptijd"), QStringLiteral("Starting time"),
                                      QStringLiteral("Anlaufzeit")));
    L_aanloopstroom1->setText(kies_taal(QStringLiteral("Aanloopstroom"), QStringLiteral("Starting current"),
                                        QStringLiteral("Anlaufstrom")));
  } else {
    L_aanlooptijd1->setText(kies_taal(QStringLiteral("Inschakeltijd"), QStringLiteral("Inrush time"),
                                      QStringLiteral("Einschaltzeit")));
    L_aanloopstroom1->setText(kies_taal(QStringLiteral("Inschakelstroom"), QStringLiteral("Inrush current"),
                                        QStringLiteral("Einschaltstrom")));
  }

  for (QWidget* w :
       {static_cast<QWidget*>(L_rpm1), static_cast<QWidget*>(L_rpm2), static_cast<QWidget*>(CbB_rpm),
        static_cast<QWidget*>(L_IE), static_cast<QWidget*>(CbB_IE), static_cast<QWidget*>(L_rendement_plus1),
        static_cast<QWidget*>(L_rendement_plus2), static_cast<QWidget*>(SPIN_rendement_plus),
        static_cast<QWidget*>(B_Tool_motorrendement), static_cast<QWidget*>(B_motor_is_uit_standaard_reeks)})
    w->setVisible(motor);
  if (motor) {
    zet_tekst(CbB_rpm, formatteer_geheel_getal(c.rpm, 0, 1));
    zet_index(CbB_IE, c.IE - 1);
    stil(SPIN_rendement_plus, [&c](QSpinBox* s) { s->setValue(c.motorrendement_plus); });
  } else {
    c.rpm = 1500;
    c.IE = 3;
    c.motorrendement_plus = 0;
    c.motor_is_uit_standaard_reeks = true;
  }
  B_cosinus_standaardmotor->setVisible(motor && ac);
  if (!(motor && ac)) c.motor_heeft_standaard_cos = true;

  if (enkel_kabel.nul <= 0) c.asymmetrie = 0;
  const bool asymmetrie = enkel_kabel.nul > 0 && ac && c.fasen_is_3 && !motor && !generator && !pv;
  for (QWidget* w : {static_cast<QWidget*>(L_asymmetrie1), static_cast<QWidget*>(L_asymmetrie2),
                     static_cast<QWidget*>(E_asymmetrie)})
    w->setVisible(asymmetrie);
  if (!asymmetrie) c.asymmetrie = 0;
  zet_tekst(E_asymmetrie, formatteer_geheel_getal(c.asymmetrie, 0, 1));

  L_stroomstelsel->setVisible(true);
  CbB_stroomstelsel->setVisible(true);
  zet_index(CbB_stroomstelsel, c.stelsel - 1);
  const QString r = formatteer_waarde(enkel_kabel.aardverspreidingsweerstand);
  const bool tt = is_stelsel_TT(c);
  CbB_stroomstelsel->setToolTip(kies_taal(
      QStringLiteral(" Kies het stroomstelsel. Hier kunt u ook o.a. de aardverspreidingsweerstand voor TT "
                     "instellen. \n\n") +
          (tt ? " De ingestelde totale aardverspreidingsweerstand is " + r + " Ω. "
              : QStringLiteral(" De ingestelde totale aardverspreidingsweerstand heeft geen invloed op de "
                               "berekening van de kortsluitlengte. ")),
      QStringLiteral(" Choose the earthing system. Here you can also set among other things the earth "
                     "grounding resistance for TT. \n\n") +
          (tt ? " The set total grounding resistance is " + r + " Ω. "
              : QStringLiteral(" The set total grounding resistance has no impact on the short circuit "
                               "length calculation. ")),
      QStringLiteral(" Wählen Sie das Netzsystem. Hier können Sie unter anderem auch den Erdungswiderstand "
                     "für TT einstellen. \n\n") +
          (tt ? " Der eingestellte gesamte Erdungswiderstand ist " + r + " Ω. "
              : QStringLiteral(" Der eingestellte gesamte Erdungswiderstand hat keinen Einfluss auf die "
                               "Berechnung der Kurzschlusslänge. "))));

  // Hidden, the list counts the circuit as a final circuit with fixed equipment, but keeps loose equipment
  // set in the disconnection-time form: Table 41.1's final-circuit time holds for it up to 63 A, for fixed
  // equipment up to 32 A only.
  const bool eindgroep = c.aanraak_veilig == 2;
  L_is_eindgroep->setVisible(eindgroep);
  CbB_is_eindgroep->setVisible(eindgroep);
  if (eindgroep)
    zet_index(CbB_is_eindgroep, v.is_eindgroep);
  else if (v.is_eindgroep != eindgroep_los)
    v.is_eindgroep = eindgroep_vast;
  for (QWidget* w : {static_cast<QWidget*>(L_aanrakingsveilig), static_cast<QWidget*>(CbB_aanraakveilig),
                     static_cast<QWidget*>(B_tonen_info_kortsluiting_mag_langere_tijd_staan),
                     static_cast<QWidget*>(L_aanrakingsveilig_tijd)})
    w->setVisible(true);
  zet_index(CbB_aanraakveilig, c.aanraak_veilig);
  zet_vinkje(CB_doegeenkortsluitberekening, c.doeGeenKortsluitberekening);
  Img_wijze_van_aanloop3->setVisible(motor);
  toon_voedingskracht_instelling();
  invoer_actief = bewaard;
}

// --- Handlers ------------------------------------------------------------------------------------------

void Tkabelu1_form::CbB_belastingtypeChange() {
  met_bewaking([this] {
    P_starthier_u1_11->hide();
    const QPoint plaats =
        mapToGlobal(P_wijze_van_aanloop->pos() + CbB_belastingtype->pos()) + QPoint(schaal(100), schaal(100));
    wijzig_belastingtype(CbB_belastingtype->currentIndex(), plaats.x(), plaats.y());
    toon_gids_volgende_stap();
    toon_belasting_voeding();
    toon_naast_elkaar_parallel();
    toon_kabeltype();
    na_invoer();
  });
}

void Tkabelu1_form::E_nom_stroomChange() {
  met_bewaking([this] {
    double ib = 0;
    lees_invoer_reeel(E_nom_stroom->text(), ib);
    enkel_circuit.nom_stroom = ib;
    toon_gids_volgende_stap();
    na_invoer();
  });
}

void Tkabelu1_form::E_cosinusChange() {
  met_bewaking([this] {
    double cos = 0;
    if (lees_invoer_reeel(E_cosinus->text(), cos)) enkel_circuit.cosphi = cos;
    na_invoer();
  });
}

void Tkabelu1_form::B_cosinus_standaardmotorClick() {
  vraag_motor_standaard_cosphi(enkel_circuit);
  toon_belasting_voeding();
  na_invoer();
}

void Tkabelu1_form::CbB_secundaire_trafo_spanningChange() {
  met_bewaking([this] {
    if (wijzig_spanning(CbB_secundaire_trafo_spanning->currentText())) toon_info_alle_velden(false);
    do_na_wijziging();
  });
}

void Tkabelu1_form::CbB_aantalfasenChange() {
  met_bewaking([this] {
    wijzig_aantalfasen(CbB_aantalfasen->currentIndex());
    toon_belasting_voeding();
    toon_kabeltype();
    toon_veiligheid();
    na_invoer();
  });
}

void Tkabelu1_form::B_switch_phasesClick() {
  met_bewaking([this] {
    if (!wissel_fasen()) return;
    toon_belasting_voeding();
    toon_kabeltype();
    toon_veiligheid();
    na_invoer();
  });
}

void Tkabelu1_form::B_switch_ACDCClick() {
  met_bewaking([this] {
    // "Yes" to setting the AC mains strength opens its form: the question alone left a DC supply unit's
    // limits on the AC circuit.
    const bool voeding_instellen = wissel_acdc();
    toon_belasting_voeding();
    toon_kabeltype();
    toon_veiligheid();
    na_invoer();
    if (voeding_instellen) kies_voedingskracht();
  });
}

void Tkabelu1_form::CbB_stroomstelselChange() {
  met_bewaking([this] {
    edit_spanningsstelsel(1, CbB_stroomstelsel->currentIndex(), enkel_circuit, enkel_kabel);
    toon_belasting_voeding();
    na_invoer();
  });
}

void Tkabelu1_form::CbB_freqChange() {
  met_bewaking([this] {
    if (!wijzig_frequentie(CbB_freq->currentText())) zet_tekst(CbB_freq, QStringLiteral(" 50"));
    laad_motorlijst();
    toon_belasting_voeding();
    toon_veiligheid();
    na_invoer();
  });
}

void Tkabelu1_form::CbB_aanraakveiligChange() {
  met_bewaking([this] {
    wijzig_aanraakveilig(CbB_aanraakveilig->currentIndex());
    toon_belasting_voeding();
    na_invoer();
  });
}

void Tkabelu1_form::CbB_is_eindgroepChange() {
  met_bewaking([this] {
    enkel_veiligheid.is_eindgroep = CbB_is_eindgroep->currentIndex();
    na_invoer();
  });
}

void Tkabelu1_form::L_aanrakingsveilig_tijdClick() {
  edit_alleswatmetafs_tijd_temakenheeft(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  toon_belasting_voeding();
  na_invoer();
}

void Tkabelu1_form::B_tonen_info_kortsluiting_mag_langere_tijd_staanClick() {
  PMNU_aanrakingsveilig->popup(
      B_tonen_info_kortsluiting_mag_langere_tijd_staan->mapToGlobal(QPoint(0, schaal(5))));
}

void Tkabelu1_form::B_instellen_voedingskrachtClick() {
  if (!tip_voor_voedingskracht()) {
    B_keuze_kortsluitvermogen_voeding_wizardClick();
    return;
  }
  kies_voedingskracht();
}

void Tkabelu1_form::kies_voedingskracht() {
  const QPoint plaats = B_instellen_voedingskracht->mapToGlobal(QPoint(
      B_instellen_voedingskracht->width() + schaal(50), schaal(200) - B_instellen_voedingskracht->y()));
  edit_voedingskracht(1, 0, QString(), plaats.x(), plaats.y(), enkel_circuit, enkel_kabel, enkel_veiligheid,
                      false);
  toon_voedingskracht_instelling();
  toon_gids_volgende_stap();
  na_invoer();
}

void Tkabelu1_form::L_instellen_voedingskracht2Click() {
  if (enkel_circuit.keuze_kortsluitvermogen_voeding == 3)
    edit_DCvoeding(1, enkel_circuit, enkel_veiligheid, 0);
  else
    kies_voedingskracht();
  toon_voedingskracht_instelling();
}

void Tkabelu1_form::B_keuze_kortsluitvermogen_voeding_wizardClick() {
  toon_wizard_schatten_kortsluitvermogen(1, 0, QString(), enkel_circuit, enkel_veiligheid, false);
  toon_info_alle_velden(false);
  toon_voedingskracht_instelling();
  do_na_wijziging();
}

void Tkabelu1_form::B_toolClick() {
  zet_achtergrond(GB_omrekeningstool, 10789024);
  GB_omrekeningstool->move(schaal(204), schaal(296));
  GB_omrekeningstool->show();
  GB_omrekeningstool->raise();
  vul_omrekentool();
  do_na_wijziging();
}
