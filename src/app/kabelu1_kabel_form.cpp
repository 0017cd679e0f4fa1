// The cable-construction group (P_kabel_konstruktie) of the calculation form.
#include "app/kabelu1_form.h"
#include "app/kabelu1_invoer.h"
#include "app/kabelu1_kabel.h"
#include "app/kabelu1_meldhulp.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "common/taakbalk.h"
#include "common/taal.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/cable/flexibel.h"
#include "dialogs/cable/wizard_enkeladerig.h"
#include "dialogs/cable/wizard_kabelkeuze.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolgvragen_afscherming.h"
#include "helpers/brandklassen.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "model/predicaten.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_kabel() {
  QWidget* p = P_kabel_konstruktie;
  L_kabeltype = label(p, "L_kabeltype", 58, 7, 270);
  zet_vet(L_kabeltype);
  B_type_kabel_wizard = knop(p, "B_type_kabel_wizard", QStringLiteral("w"), 26, 26, 24, 22);
  CbB_type_kabel = keuzelijst(p, "CbB_type_kabel", 56, 26, 274, false);
  IMG_is_favoriet_kabel = plaatje(p, "IMG_is_favoriet_kabel", 337, 14, 18, 18);
  laad_plaatje(IMG_is_favoriet_kabel, QStringLiteral("Favorite_on.png"));
  B_type_kabel = knop(p, "B_type_kabel", QStringLiteral("..."), 358, 12, 22, 22);
  B_type_kabel_vorig = knop(p, "B_type_kabel_vorig", QStringLiteral("V"), 336, 38, 22, 22);
  B_type_kabel_vorig->hide();
  B_afscherming_info = knop(p, "B_afscherming_info", QStringLiteral("i"), 358, 62, 22, 22);
  L_afscherming = label(p, "L_afscherming", 8, 63, 144);
  CbB_afscherming = keuzelijst(p, "CbB_afscherming", 154, 60, 120, false);
  L_afscherming_vast = label(p, "L_afscherming_vast", 278, 63, 54);
  L_beschermingsader = label(p, "L_beschermingsader", 8, 87, 144);
  CbB_aarde = keuzelijst(p, "CbB_aarde", 154, 84, 120, false);
  L_aarde_vast = label(p, "L_aarde_vast", 278, 87, 54);
  L_nulader = label(p, "L_nulader", 8, 109, 144);
  CbB_nul = keuzelijst(p, "CbB_nul", 154, 106, 120, false);
  L_nul_vast = label(p, "L_nul_vast", 278, 109, 54);
  for (QLabel* vast : {L_afscherming_vast, L_aarde_vast, L_nul_vast}) {
    vast->setCursor(Qt::PointingHandCursor);
    vast->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline"));
  }
  L_een_aderig = label(p, "L_een_aderig", 8, 143, 144);
  CbB_een_aderig = keuzelijst(p, "CbB_een_aderig", 154, 140, 66, false);
  B_wizard_enkeladerig = knop(p, "B_wizard_enkeladerig", QStringLiteral("..."), 242, 140, 24, 22);
  IMG_een_aderig = plaatje(p, "IMG_een_aderig", 284, 132, 34, 34);
  IMG_een_aderig->setCursor(Qt::PointingHandCursor);
  L_minkabeldoorsnedenr = label(p, "L_minkabeldoorsnedenr", 8, 175, 144);
  CbB_minkabeldoorsnedenr = keuzelijst(p, "CbB_minkabeldoorsnedenr", 154, 172, 66, false);
  L_mm2_min = label(p, "L_mm2_min", 224, 175, 40);
  L_maxkabeldoorsnedenr = label(p, "L_maxkabeldoorsnedenr", 8, 199, 144);
  CbB_maxkabeldoorsnedenr = keuzelijst(p, "CbB_maxkabeldoorsnedenr", 154, 196, 66, false);
  L_mm2_max = label(p, "L_mm2_max", 224, 199, 40);
  L_awg = label(p, "L_awg", 8, 223, 144);
  CbB_AWG = keuzelijst(p, "CbB_AWG", 154, 220, 66, false);
  L_max_core_temp1 = label(p, "L_max_core_temp1", 8, 247, 144);
  CbB_max_core_temp = keuzelijst(p, "CbB_max_core_temp", 154, 244, 84, true);
  CbB_max_core_temp->setEnabled(false);
  L_max_core_temp2 = label(p, "L_max_core_temp2", 242, 247, 30);
  L_brand_en_rookklasse1 = label(p, "L_brand_en_rookklasse1", 8, 271, 144);
  CbB_brand_en_rookklasse = keuzelijst(p, "CbB_brand_en_rookklasse", 154, 268, 110, true);
  L_brand_en_rookklasse2 = label(p, "L_brand_en_rookklasse2", 270, 271, 36);
  L_brand_en_rookklasse3 = label(p, "L_brand_en_rookklasse3", 310, 271, 60);
  zet_vet(L_brand_en_rookklasse3);
  CB_flexibel = vinkje(p, "CB_flexibel", 8, 294, 372, 16);
  CB_isolatie_extra = vinkje(p, "CB_isolatie_extra", 8, 310, 372, 16);
  CB_is_fb = vinkje(p, "CB_is_fb", 8, 326, 372, 16);
  CB_millikencompensatie = vinkje(p, "CB_millikencompensatie", 8, 342, 372, 16);
  CB_berekenenopbasisIbipvI2 = vinkje(p, "CB_berekenenopbasisIbipvI2", 8, 358, 372, 30);
  zet_letter_px(CB_berekenenopbasisIbipvI2, 11);
  CB_mantelparameters = vinkje(p, "CB_mantelparameters", 400, 300, 300, 16);
  CB_mantelparameters->hide();

  klik_[QStringLiteral("IMG_is_favoriet_kabel")] = [this] { IMG_is_favoriet_kabelClick(); };
  klik_[QStringLiteral("IMG_een_aderig")] = [this] { IMG_een_aderigClick(); };
  klik_[QStringLiteral("L_afscherming_vast")] = [this] { L_afscherming_vastClick(); };
  klik_[QStringLiteral("L_aarde_vast")] = [this] { L_aarde_vastClick(); };
  klik_[QStringLiteral("L_nul_vast")] = [this] { L_nul_vastClick(); };
  klik_[QStringLiteral("L_brand_en_rookklasse2")] = [this] { CbB_brand_en_rookklasseChange(); };
  klik_[QStringLiteral("L_brand_en_rookklasse3")] = [this] { CbB_brand_en_rookklasseChange(); };
}

void Tkabelu1_form::verbind_kabel() {
  connect(CbB_type_kabel, &QComboBox::activated, this, [this] { CbB_type_kabelChange(); });
  connect(B_type_kabel, &QPushButton::clicked, this, [this] { B_type_kabelClick(); });
  connect(B_type_kabel_vorig, &QPushButton::clicked, this, [this] { B_type_kabel_vorigClick(); });
  connect(B_type_kabel_wizard, &QPushButton::clicked, this, [this] { B_type_kabel_wizardClick(); });
  connect(B_afscherming_info, &QPushButton::clicked, this, [] {
    zet_helptag(QStringLiteral("kabelu1.CbB_afscherming"));
    check_helptoets(helptoets_f1);
  });
  connect(CbB_afscherming, &QComboBox::activated, this, [this] { CbB_afschermingChange(); });
  connect(CbB_aarde, &QComboBox::activated, this, [this] { CbB_aardeChange(); });
  connect(CbB_nul, &QComboBox::activated, this, [this] { CbB_nulChange(); });
  connect(CbB_een_aderig, &QComboBox::activated, this, [this] { CbB_een_aderigChange(); });
  connect(B_wizard_enkeladerig, &QPushButton::clicked, this, [this] { B_wizard_enkeladerigClick(); });
  connect(CbB_maxkabeldoorsnedenr, &QComboBox::activated, this, [this] { CbB_maxkabeldoorsnedenrChange(); });
  connect(CbB_minkabeldoorsnedenr, &QComboBox::activated, this, [this] { CbB_minkabeldoorsnedenrChange(); });
  connect(CbB_AWG, &QComboBox::activated, this, [this] { CbB_AWGChange(); });
  connect(CB_flexibel, &QCheckBox::clicked, this, [this] { CB_flexibelClick(); });
  connect(CB_isolatie_extra, &QCheckBox::clicked, this, [this] { CB_isolatie_extraClick(); });
  connect(CB_is_fb, &QCheckBox::clicked, this, [this] { CB_is_fbClick(); });
  connect(CB_millikencompensatie, &QCheckBox::clicked, this, [this] { CB_millikencompensatieClick(); });
  connect(CbB_brand_en_rookklasse, &QComboBox::activated, this, [this] { CbB_brand_en_rookklasseChange(); });
  connect(CbB_brand_en_rookklasse->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (CbB_brand_en_rookklasse->lineEdit()->isModified()) CbB_brand_en_rookklasseChange();
    CbB_brand_en_rookklasse->lineEdit()->setModified(false);
  });
  connect(CB_berekenenopbasisIbipvI2, &QCheckBox::clicked, this,
          [this] { CB_berekenenopbasisIbipvI2Click(); });
}

// --- Display -----------------------------------------------------------------------------------------

namespace {
QString vaste_doorsnede(int nr) {
  if (nr < 1 || nr > max_doorsneden) return QString();
  return doorsnede_namen[nr] + QLatin1Char(' ') + eenheid_doorsnede;
}

void toon_vast(QLabel* l, bool vast, int nr) {
  const bool zichtbaar = vast && nr >= 1 && nr <= max_doorsneden;
  l->setVisible(zichtbaar);
  if (zichtbaar) l->setText(vaste_doorsnede(nr));
}
}  // namespace

void Tkabelu1_form::toon_kabeltype() {
  const bool bewaard = invoer_actief;
  invoer_actief = false;
  lijst2& k = enkel_kabel;
  if (k.kabeltype_volgnr < 1 || k.kabeltype_volgnr > max_kabeltypen) {
    zet_taakbalk_foutstatus();
    meld(melding_fout,
         {"Programma fout nr 8981 bij het kabeltype, " + QString::number(k.kabeltype_volgnr), QString(),
          "Programm error nr 8981 at the cable type, " + QString::number(k.kabeltype_volgnr), QString(),
          "Programmfehler Nr. 8981 beim Kabeltyp, " + QString::number(k.kabeltype_volgnr), QString()});
    k.kabeltype_volgnr = 10;
  }
  vul_typelijsten();
  const int type = k.kabeltype_volgnr;
  zet_index(CbB_type_kabel, type);
  B_type_kabel->setVisible(true);
  B_type_kabel_wizard->setVisible(true);
  IMG_is_favoriet_kabel->setVisible(heeft_favorieten(QStringLiteral("favo_kabel_")));

  pas_userconstructie_toe();
  zet_index(CbB_afscherming, afschermingcode_naar_index(k.afgeschermd));
  toon_vast(L_afscherming_vast, k.afgeschermd == afscherming_vaste_doorsnede, k.afgeschermdvastedoorsnedenr);
  zet_index(CbB_aarde, k.aarde);
  toon_vast(L_aarde_vast, k.aarde == 5, k.aardevastedoorsnedenr);
  if (taal_index >= 0 && taal_index <= 2) {
    const bool pen = k.nul == 0 && enkel_veiligheid.is_eindgroep == 0;
    L_beschermingsader->setText(pen ? kies_taal(QStringLiteral("Aarddraad (PEN)"),
                                                QStringLiteral("Earth core (PEN)"),
                                                QStringLiteral("Erdleiter (PEN)"))
                                    : kies_taal(QStringLiteral("Aarddraad"), QStringLiteral("Earth core"),
                                                QStringLiteral("Erdleiter")));
  }
  zet_index(CbB_nul, k.nul);
  toon_vast(L_nul_vast, k.nul == 5, k.nulvastedoorsnedenr);

  zet_index(CbB_een_aderig, k.een_aderig ? 1 : 0);
  B_wizard_enkeladerig->setVisible(k.een_aderig);
  if (k.een_aderig) k.stroomvoerendeaders = 0;
  IMG_een_aderig->setVisible(true);
  const QString plaatje = een_aderig_plaatje();
  if (!plaatje.isEmpty()) laad_plaatje(IMG_een_aderig, plaatje);

  const bool beperkt = is_norm_beperkt(k);
  CB_flexibel->setVisible(!beperkt || k.is_Enorm_incl_flexibel);
  // A type made of fine wires (class 5 or 6) keeps its class under a standard as well: taken as class 2
  // its resistance would be 9 % low, and so would its drop.
  const int vaste_klasse = type <= max_kabeltypen ? kabeltypen.flexibel[type] : 0;
  if (is_flexibel_klasse_5_of_6(vaste_klasse))
    k.flexibel = vaste_klasse;
  else if (CB_flexibel->isHidden())
    k.flexibel = 2;
  zet_vinkje(CB_flexibel, is_flexibel_klasse_5_of_6(k.flexibel));
  CB_isolatie_extra->setVisible(!beperkt || enkel_circuit.Unet >= 2499);
  if (CB_isolatie_extra->isHidden()) k.isolatie_extra = false;
  zet_vinkje(CB_isolatie_extra, k.isolatie_extra);
  if (type > aantal_user_kabeltypen) vul_doorsneden_tabel(k.is_awg);
  CB_is_fb->setVisible(!beperkt);
  if (beperkt) k.is_fb = 0;
  // The box shows the record, so that a cable that keeps its circuit in a fire can be seen as one.
  zet_vinkje(CB_is_fb, is_kabel_functiebehoud(k));
  const bool awg = type >= 9 && !beperkt;
  L_awg->setVisible(awg);
  CbB_AWG->setVisible(awg);
  if (!awg) k.is_awg = 0;
  zet_index(CbB_AWG, k.is_awg);
  const bool milliken = enkel_circuit.freq > frequentie_max || k.doorsnedemax_gekozen > 20;
  CB_millikencompensatie->setVisible(milliken);
  if (!milliken) k.millikencompensatie = false;
  zet_vinkje(CB_millikencompensatie, k.millikencompensatie && k.millikencompensatie_Ks < 0.99999);
  for (QLabel* l : {L_mm2, L_mm2_min, L_mm2_max}) l->setText(eenheid_doorsnede);
  zet_bijgeleider_eenheden(*this);

  const lijst210& b = k.brandklassen;
  if (b.is_vast_ingesteld == 1) {
    int gevonden = 0;
    for (int i = 1; i < CbB_brand_en_rookklasse->count(); ++i)
      if (CbB_brand_en_rookklasse->itemText(i) == b.ingestelde_klasse) gevonden = i;
    zet_index(CbB_brand_en_rookklasse, gevonden);
    zet_tekst(CbB_brand_en_rookklasse, b.ingestelde_klasse);
    zet_kleuren(CbB_brand_en_rookklasse, invoerkleur(), invoerfontkleur());
    L_brand_en_rookklasse3->clear();
    CbB_brand_en_rookklasse->setToolTip(brandklasse_hint());
  } else {
    check_brandklassen_alle_landen_index(k);
    // A country without a table of its own gives no class; a class typed earlier no longer holds.
    QString klasse;
    int kleur = 0;
    bepaal_brandklasse_land_kleur(klasse, kleur, k.brandklassen);
    zet_index(CbB_brand_en_rookklasse, 0);
    L_brand_en_rookklasse3->setText(klasse.left(4));
    CbB_brand_en_rookklasse->setToolTip(kies_taal(QStringLiteral(" U heeft ingesteld staan: "),
                                                  QStringLiteral(" You have set: "),
                                                  QStringLiteral(" Eingestellt: ")) +
                                        klasse);
    zet_kleuren(L_brand_en_rookklasse3, kleur_form, kleur);
  }
  L_brand_en_rookklasse2->setText(b.land == taal_index ? QStringLiteral("CPR")
                                                       : geef_landnaam(b.land, taal_index, true));
  for (QWidget* w :
       {static_cast<QWidget*>(L_brand_en_rookklasse1), static_cast<QWidget*>(L_brand_en_rookklasse2),
        static_cast<QWidget*>(L_brand_en_rookklasse3), static_cast<QWidget*>(CbB_brand_en_rookklasse)})
    w->setVisible(true);

  vul_eenheidslijsten();
  if (type >= 1 && type <= max_kabeltypen &&
      k.temp_core_maxbedrijfstemp == kabeltypen.kabelmaxbedrijfstemp[type])
    zet_index(CbB_max_core_temp, 0);
  else  // stored in °C; the label next to it reads °F with imperial units
    zet_tekst(CbB_max_core_temp,
              formatteer_geheel_getal(eenheden_metrisch
                                          ? k.temp_core_maxbedrijfstemp
                                          : naar_geheel(celsius_naar_fahrenheit(k.temp_core_maxbedrijfstemp)),
                                      1));
  L_max_core_temp2->setText(eenheden_metrisch ? QStringLiteral("°C") : QStringLiteral("°F"));
  invoer_actief = bewaard;
}

// --- Cable type -----------------------------------------------------------------------------------------

void Tkabelu1_form::CbB_type_kabelChange() {
  met_bewaking([this] {
    if (wijzig_kabeltype(CbB_type_kabel->currentIndex()))
      B_type_kabel_vorig->setVisible(true);
    else
      zet_index(CbB_type_kabel, enkel_kabel.kabeltype_volgnr);
    toon_kabeltype();
    toon_legwijze();
    toon_naast_elkaar_parallel();
    na_invoer();
  });
}

bool Tkabelu1_form::kies_kabeltype(bool materiaaltip, bool alleen_favorieten) {
  const QPoint p = mapToGlobal(QPoint(P_kabel_ligging->x() + CbB_type_kabel->x() + schaal(20), schaal(150)));
  if (!::kies_kabeltype(materiaaltip, alleen_favorieten, p.x(), p.y())) return false;
  B_type_kabel_vorig->setVisible(true);
  toon_belasting_voeding();
  toon_info_alle_velden(false);
  return true;
}

void Tkabelu1_form::edit_kabelgegevens_via_tekening() {
  if (kies_kabelgegevens_via_tekening()) B_type_kabel_vorig->setVisible(true);
  toon_kabeltype();
  toon_legwijze();
  na_invoer();
}

void Tkabelu1_form::B_type_kabelClick() {
  if (!kies_kabeltype(true, false)) return;
  toon_kabeltype();
  toon_legwijze();
  na_invoer();
  toon_gids_volgende_stap();
}

void Tkabelu1_form::IMG_is_favoriet_kabelClick() {
  kies_kabeltype(true, true);
  toon_kabeltype();
  toon_legwijze();
  toon_naast_elkaar_parallel();
  na_invoer();
}

void Tkabelu1_form::B_type_kabel_vorigClick() {
  if (!wissel_vorig_kabeltype()) return;
  toon_kabeltype();
  toon_legwijze();
  na_invoer();
}

void Tkabelu1_form::B_type_kabel_wizardClick() {
  if (!toon_wizard_kabelkeuze(1, 0, QString(), enkel_kabel, true)) return;
  toon_kabeltype();
  toon_belasting_voeding();
  na_invoer();
}

// --- Conductors ---------------------------------------------------------------------------------------

void Tkabelu1_form::CbB_afschermingChange() {
  met_bewaking([this] {
    if (!zet_afscherming(CbB_afscherming->currentIndex(), enkel_kabel)) return;
    toon_kabeltype();
    if (enkel_circuit.Unet >= 3000 && enkel_kabel.afgeschermd > 0) toon_naast_elkaar_parallel();
    na_invoer();
  });
}

void Tkabelu1_form::L_afscherming_vastClick() {
  opvragen_vaste_doorsnede_afscherming(1, enkel_kabel);
  toon_kabeltype();
  toon_info_alle_velden(false);
}

void Tkabelu1_form::CbB_aardeChange() {
  met_bewaking([this] {
    wijzig_aarde(CbB_aarde->currentIndex());
    toon_kabeltype();
    na_invoer();
  });
}

void Tkabelu1_form::L_aarde_vastClick() {
  opvragen_vaste_doorsnede_aarde(enkel_kabel);
  toon_kabeltype();
  toon_info_alle_velden(false);
}

void Tkabelu1_form::CbB_nulChange() {
  met_bewaking([this] {
    enkel_kabel.nul = CbB_nul->currentIndex();
    opvragen_vaste_doorsnede_nul(enkel_kabel);
    toon_kabeltype();
    toon_naast_elkaar_parallel();
    na_invoer();
  });
}

void Tkabelu1_form::L_nul_vastClick() {
  opvragen_vaste_doorsnede_nul(enkel_kabel);
  toon_kabeltype();
  toon_info_alle_velden(false);
}

void Tkabelu1_form::CbB_een_aderigChange() {
  met_bewaking([this] {
    enkel_kabel.een_aderig = CbB_een_aderig->currentIndex() != 0;
    zet_index(CbB_een_aderig, check_enkeladerig_kabeltype());
    toon_kabeltype();
    toon_legwijze();
    na_invoer();
  });
}

void Tkabelu1_form::IMG_een_aderigClick() {
  enkel_kabel.een_aderig = !enkel_kabel.een_aderig;
  zet_index(CbB_een_aderig, check_enkeladerig_kabeltype());
  toon_kabeltype();
  toon_legwijze();
  na_invoer();
}

void Tkabelu1_form::B_wizard_enkeladerigClick() {
  toon_wizard_enkeladerig(1, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid);
  toon_kabeltype();
  toon_legwijze();
  na_invoer();
}

void Tkabelu1_form::CbB_maxkabeldoorsnedenrChange() {
  met_bewaking([this] {
    enkel_kabel.doorsnedemax_gekozen = CbB_maxkabeldoorsnedenr->currentIndex() + 1;
    if (!check_min_max_doorsnede(false, enkel_kabel)) {
      zet_index(CbB_maxkabeldoorsnedenr, enkel_kabel.doorsnedemax_gekozen - 1);
      zet_index(CbB_minkabeldoorsnedenr, enkel_kabel.doorsnedemin_gekozen - 1);
    }
    na_invoer();
  });
}

void Tkabelu1_form::CbB_minkabeldoorsnedenrChange() {
  met_bewaking([this] {
    enkel_kabel.doorsnedemin_gekozen = CbB_minkabeldoorsnedenr->currentIndex() + 1;
    if (!check_min_max_doorsnede(false, enkel_kabel)) {
      zet_index(CbB_maxkabeldoorsnedenr, enkel_kabel.doorsnedemax_gekozen - 1);
      zet_index(CbB_minkabeldoorsnedenr, enkel_kabel.doorsnedemin_gekozen - 1);
    }
    na_invoer();
  });
}

void Tkabelu1_form::CbB_AWGChange() {
  met_bewaking([this] {
    enkel_kabel.is_awg = CbB_AWG->currentIndex();
    if (toon_awg_info(enkel_kabel)) ::kies_kabeltype(false, false, 0, 0);
    toon_kabeltype();
    na_invoer();
  });
}

// --- Options ----------------------------------------------------------------------------------------------

void Tkabelu1_form::CB_flexibelClick() {
  met_bewaking([this] {
    edit_flexibel(1, enkel_kabel);
    toon_kabeltype();
    na_invoer();
  });
}

void Tkabelu1_form::CB_isolatie_extraClick() {
  met_bewaking([this] {
    wijzig_isolatie_extra(CB_isolatie_extra->isChecked());
    na_invoer();
  });
}

void Tkabelu1_form::CB_is_fbClick() {
  met_bewaking([this] {
    zet_vinkje(CB_is_fb, wijzig_functiebehoud(CB_is_fb->isChecked()));
    na_invoer();
  });
}

void Tkabelu1_form::CB_millikencompensatieClick() {
  met_bewaking([this] {
    wijzig_milliken(CB_millikencompensatie->isChecked());
    na_invoer();
  });
}

void Tkabelu1_form::CbB_brand_en_rookklasseChange() {
  met_bewaking([this] {
    wijzig_brandklasse(CbB_brand_en_rookklasse->findText(CbB_brand_en_rookklasse->currentText()) == 0 ? 0 : 1,
                       CbB_brand_en_rookklasse->currentText().trimmed());
    toon_kabeltype();
    markeer_resultaten_oud();
    do_na_wijziging();
  });
}

void Tkabelu1_form::CB_berekenenopbasisIbipvI2Click() {
  met_bewaking([this] {
    enkel_veiligheid.berekenenopbasisIbipvI2 = CB_berekenenopbasisIbipvI2->isChecked();
    markeer_resultaten_oud();
    do_na_wijziging();
  });
}
