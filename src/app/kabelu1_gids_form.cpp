// The panels of the calculation form that the guide and the side tools fill: the step-by-step guide
// (P_gids), the kW / kVA / current converter and the small calculator. Their layout and texts are
// here; what their steps and fields do comes with the guide and the tool panels.
#include <QGroupBox>

#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_gids() {
  QWidget* g = P_gids;
  L_gids_omschr = label(g, "L_gids_omschr", 27, 32, 380);
  L_gids_omschr->setStyleSheet(QStringLiteral("font-weight: bold"));
  IMG_close_gids = label(g, "IMG_close_gids", 412, 3, 13, 14);
  IMG_close_gids->setText(QStringLiteral("✕"));
  P_gids_voortgang_achtergrond = paneel(g, "P_gids_voortgang_achtergrond", 44, 57, 8, 438, 2991613);
  P_gids_voortgang = paneel(P_gids_voortgang_achtergrond, "P_gids_voortgang", 0, 1, 8, 415, 12180735);
  auto stap = [g](const char* naam, int links, int boven) {
    auto* c = maak<QCheckBox>(g, naam, links, boven, 320, 18);
    return c;
  };
  CbB_gids_belastingtype = stap("CbB_gids_belastingtype", 66, 60);
  RB_gids_3fase = maak<QRadioButton>(g, "RB_gids_3fase", 100, 79, 66, 18);
  RB_gids_1fase = maak<QRadioButton>(g, "RB_gids_1fase", 168, 79, 70, 18);
  RB_gids_DC = maak<QRadioButton>(g, "RB_gids_DC", 240, 79, 60, 18);
  CB_gids_KW_of_nom_stroom = stap("CB_gids_KW_of_nom_stroom", 100, 99);
  CB_gids_wijze_van_aanlopen = stap("CB_gids_wijze_van_aanlopen", 100, 120);
  CB_gids_harmonischen = stap("CB_gids_harmonischen", 100, 141);
  CB_gids_keuze_kortsluitvermogen_voeding = stap("CB_gids_keuze_kortsluitvermogen_voeding", 66, 165);
  CB_gids_is_eindgroep = stap("CB_gids_is_eindgroep", 66, 188);
  CB_gids_type_kabel = stap("CB_gids_type_kabel", 66, 215);
  CB_gids_type_veiligheid = stap("CB_gids_type_veiligheid", 66, 241);
  CB_gids_fuse_magnetisch = stap("CB_gids_fuse_magnetisch", 100, 263);
  CB_gids_berekenenopbasisIbipvI2 = stap("CB_gids_berekenenopbasisIbipvI2", 100, 284);
  CB_gids_kabel_lengte = stap("CB_gids_kabel_lengte", 66, 308);
  CB_gids_maxspanningsverlies = stap("CB_gids_maxspanningsverlies", 66, 334);
  CB_gids_kabel_legwijze = stap("CB_gids_kabel_legwijze", 66, 360);
  CB_gids_kabel_configuratie = stap("CB_gids_kabel_configuratie", 100, 382);
  CB_gids_kabel_naast_elkaar = stap("CB_gids_kabel_naast_elkaar", 100, 403);
  CB_gids_onderlinge_afstand = stap("CB_gids_onderlinge_afstand", 100, 425);
  CB_gids_grondweerstand = stap("CB_gids_grondweerstand", 100, 447);
  CB_gids_saveas = maak<QCheckBox>(g, "CB_gids_saveas", 66, 473, 160, 18);
  CB_gids_niet_saveas = maak<QCheckBox>(g, "CB_gids_niet_saveas", 232, 473, 160, 18);
  Panel7 = paneel(g, "Panel7", 22, 501, 390, 6, 0xC0C0C0);
  B_gids_sluiten = knop(g, "B_gids_sluiten", QString(), 180, 515, 75, 25);
  B_gids_sluiten->setEnabled(false);
  L_gids_ukuntditpanelverplaatsenmetdemuis =
      label(g, "L_gids_ukuntditpanelverplaatsenmetdemuis", 223, 540, 200, 12);
  L_gids_ukuntditpanelverplaatsenmetdemuis->setAlignment(Qt::AlignRight);
  P_gids_lokatieaanduiding = paneel(this, "P_gids_lokatieaanduiding", 0, 0, 125, 11, 0x0000FF);
  P_gids_lokatieaanduiding->hide();
}

void Tkabelu1_form::bouw_tools() {
  QGroupBox* t = GB_omrekeningstool;
  auto veld = [t](const char* naam, int links, int boven, int breedte, const char* tekst) {
    QLineEdit* e = invoerveld(t, naam, links, boven, breedte);
    e->setText(QString::fromUtf8(tekst));
    return e;
  };
  L_tooltje1_kva = label(t, "L_tooltje1_kva", 88, 27, 50);
  E_tooltje1_kva = veld("E_tooltje1_kva", 88, 44, 50, "0");
  L_tooltje1_cos = label(t, "L_tooltje1_cos", 166, 25, 60);
  E_tooltje1_cos = veld("E_tooltje1_cos", 166, 42, 47, "0,85");
  L_tooltje1_kw = label(t, "L_tooltje1_kw", 248, 25, 50);
  E_tooltje1_kw = veld("E_tooltje1_kw", 248, 42, 49, "0");
  L_tooltje2_Z = label(t, "L_tooltje2_Z", 12, 85, 42);
  E_tooltje2_Z = veld("E_tooltje2_Z", 12, 102, 42, "0");
  L_tooltje2_I = label(t, "L_tooltje2_I", 88, 84, 51);
  E_tooltje2_I = veld("E_tooltje2_I", 88, 101, 51, "0");
  L_tooltje2_cos = label(t, "L_tooltje2_cos", 166, 85, 60);
  E_tooltje2_cos = veld("E_tooltje2_cos", 166, 102, 47, "0,85");
  L_tooltje2_kw = label(t, "L_tooltje2_kw", 248, 85, 51);
  E_tooltje2_kw = veld("E_tooltje2_kw", 248, 102, 51, "0");
  Label8 = label(t, "Label8", 144, 46, 20);
  Label15 = label(t, "Label15", 222, 46, 22);
  Label7 = label(t, "Label7", 144, 105, 20);
  Label9 = label(t, "Label9", 222, 105, 22);
  for (QLabel* l : {Label8, Label7}) l->setText(QStringLiteral(" x "));
  for (QLabel* l : {Label15, Label9}) l->setText(QStringLiteral("<>"));
  B_tooltje1_kw_naar_grid = knop(t, "B_tooltje1_kw_naar_grid", QStringLiteral(">"), 317, 71, 18, 15);
  CB_tooltje2_3fase = maak<QCheckBox>(t, "CB_tooltje2_3fase", 20, 42, 60, 16);
  CB_tooltje2_3fase->hide();
  L_tool_ukuntditpanelverplaatsenmetdemuis =
      label(t, "L_tool_ukuntditpanelverplaatsenmetdemuis", 182, 129, 170, 12);
  IMG_close_omrekeningstool = label(t, "IMG_close_omrekeningstool", 338, 3, 13, 14);
  IMG_close_omrekeningstool->setText(QStringLiteral("✕"));

  QGroupBox* r = GB_rekenmachine;
  E_rekenmachine11 = invoerveld(r, "E_rekenmachine11", 34, 32, 50);
  E_rekenmachine11->setText(QStringLiteral("0,0"));
  CbB_operator1 = keuzelijst(r, "CbB_operator1", 100, 29, 40, false);
  E_rekenmachine12 = invoerveld(r, "E_rekenmachine12", 154, 32, 50);
  E_rekenmachine12->setText(QStringLiteral("0,0"));
  Label4 = label(r, "Label4", 211, 35, 14);
  Label4->setText(QStringLiteral("="));
  E_rekenmachine_result1 = resultaatveld(r, "E_rekenmachine_result1", 238, 32, 79);
  zet_kleuren(E_rekenmachine_result1, 0xFF00FF, 0);
  E_rekenmachine_result1->setText(QStringLiteral("0"));
  L_rekenmachine_ukuntditpanelverplaatsenmetdemuis =
      label(r, "L_rekenmachine_ukuntditpanelverplaatsenmetdemuis", 148, 63, 180, 12);
  IMG_close_rekenmachine = label(r, "IMG_close_rekenmachine", 321, 1, 13, 14);
  IMG_close_rekenmachine->setText(QStringLiteral("✕"));
  klik_[QStringLiteral("IMG_close_omrekeningstool")] = [this] { GB_omrekeningstool->hide(); };
  klik_[QStringLiteral("IMG_close_rekenmachine")] = [this] { GB_rekenmachine->hide(); };
}
