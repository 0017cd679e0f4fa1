// The result group (GB_resultaat) of the calculation form with its run buttons, the marking of stale
// results after an input, and the entry points of the calculation run. The run itself and the
// result display come with the calculation run; here the form only calls them.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QStyle>

#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "model/modules.h"
#include "model/undo.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_resultaat() {
  QGroupBox* g = GB_resultaat;
  L_parallel = label(g, "L_parallel", 10, 14, 50);
  L_fase = label(g, "L_fase", 62, 14, 114);
  L_nul = label(g, "L_nul", 180, 14, 114);
  L_aarde = label(g, "L_aarde", 298, 14, 114);
  L_afscherming2 = label(g, "L_afscherming2", 416, 14, 96);
  E_parallel = resultaatveld(g, "E_parallel", 10, 32, 46);
  E_fase_aantal = resultaatveld(g, "E_fase_aantal", 62, 32, 26);
  E_doorsnede_light = resultaatveld(g, "E_doorsnede_light", 90, 32, 56);
  L_mm2 = label(g, "L_mm2", 148, 35, 28);
  E_nul_aantal = resultaatveld(g, "E_nul_aantal", 180, 32, 26);
  E_nuldoorsnede = resultaatveld(g, "E_nuldoorsnede", 208, 32, 56);
  L_mm2_nul = label(g, "L_mm2_nul", 266, 35, 28);
  E_aarde_aantal = resultaatveld(g, "E_aarde_aantal", 298, 32, 26);
  E_aardedoorsnede = resultaatveld(g, "E_aardedoorsnede", 326, 32, 56);
  L_mm2_aarde = label(g, "L_mm2_aarde", 384, 35, 28);
  E_afscherming = resultaatveld(g, "E_afscherming", 416, 32, 56);
  L_mm2_afscherming = label(g, "L_mm2_afscherming", 474, 35, 28);
  L_criterium = label(g, "L_criterium", 10, 65, 96);
  E_keuze = resultaatveld(g, "E_keuze", 110, 62, 374);
  L_criteriumniveau = label(g, "L_criteriumniveau", 10, 93, 96);
  P_bargraaf_achtergrond = paneel(g, "P_bargraaf_achtergrond", 110, 91, 374, 16, 0xFFFFFF);
  P_bargraaf = paneel(P_bargraaf_achtergrond, "P_bargraaf", 0, 0, 0, 16, resultaatkleur());

  P_knoppen = maak<QWidget>(g, "P_knoppen", 516, 12, 696, 104);
  QWidget* k = P_knoppen;
  B_calculate = knop(k, "B_calculate", QString(), 0, 0, 120, 48);
  B_calculate->setStyleSheet(QStringLiteral("font-weight: bold"));
  IMG_undo = plaatje(k, "IMG_undo", 128, 12, 24, 24);
  IMG_undo->setPixmap(style()->standardIcon(QStyle::SP_ArrowBack).pixmap(schaal(24)));
  IMG_undo->hide();
  B_print = knop(k, "B_print", QString(), 160, 0, 96, 22);
  B_show_graphic = knop(k, "B_show_graphic", QString(), 260, 0, 130, 22);
  B_print_graphic = knop(k, "B_print_graphic", QString(), 394, 0, 96, 22);
  B_aanvraagformulier = knop(k, "B_aanvraagformulier", QString(), 494, 0, 112, 22);
  B_more_info = knop(k, "B_more_info", QString(), 160, 26, 96, 22);
  B_calculate_eco = knop(k, "B_calculate_eco", QString(), 260, 26, 60, 22);
  B_Vlamboog = knop(k, "B_Vlamboog", QString(), 324, 26, 80, 22);
  B_ageing = knop(k, "B_ageing", QString(), 408, 26, 82, 22);
  B_Vlamboog->setEnabled(false);
  B_ageing->setEnabled(false);
  IMG_save = plaatje(k, "IMG_save", 612, 0, 24, 24);
  IMG_notitie = plaatje(k, "IMG_notitie", 640, 0, 24, 24);
  IMG_save->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(schaal(24)));
  IMG_notitie->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(schaal(24)));
  L_zoom = label(k, "L_zoom", 612, 30, 40);
  L_zoom->setText(QStringLiteral("100%"));
  B_zoom115 = knop(k, "B_zoom115", QStringLiteral("+"), 648, 26, 22, 22);
  B_zoom85 = knop(k, "B_zoom85", QStringLiteral("-"), 672, 26, 22, 22);

  connect(B_calculate, &QPushButton::clicked, this, [this] { B_calculateClick(); });
  connect(B_show_graphic, &QPushButton::clicked, this, [this] { B_show_graphicClick(); });
  connect(B_print, &QPushButton::clicked, this, [this] {
    if (hoofdvenster.print_kabel) hoofdvenster.print_kabel();
  });
  connect(B_aanvraagformulier, &QPushButton::clicked, this, [this] {
    PMNU_aanvraagformulier->popup(B_aanvraagformulier->mapToGlobal(QPoint(0, B_aanvraagformulier->height())));
  });
  connect(B_zoom115, &QPushButton::clicked, this, [this] {
    if (hoofdvenster.zoom_in) hoofdvenster.zoom_in();
  });
  connect(B_zoom85, &QPushButton::clicked, this, [this] {
    if (hoofdvenster.zoom_uit) hoofdvenster.zoom_uit();
  });
  klik_[QStringLiteral("IMG_undo")] = [this] { IMG_undoClick(); };
  klik_[QStringLiteral("IMG_save")] = [this] {
    if (hoofdvenster.opslaan) hoofdvenster.opslaan();
  };
  klik_[QStringLiteral("IMG_notitie")] = [this] {
    PMNU_notitieblok12->popup(IMG_notitie->mapToGlobal(QPoint(schaal(30), schaal(10))));
  };
}

// --- The run buttons ---------------------------------------------------------------------------------

void Tkabelu1_form::B_calculateClick() {
  if (!B_calculate->isEnabled()) return;
  B_calculate->setEnabled(false);
  invoer_actief = false;
  toon_starthier();
  zet_resultaatknoppen_enabled(false);
  toon_belasting_voeding();
  enkel_kabel.max_afstand = -1;
  do_berekening(0, QStringLiteral("u1"), false, 0, true);
  toon_alle_invoergroepen();
  zet_resultaatknoppen_enabled(true);
  B_calculate->setEnabled(true);
  IMG_undo->setVisible(undo_aantal >= 2);
  invoer_actief = true;
}

bool Tkabelu1_form::do_berekening(int, const QString&, bool, int, bool) {
  // The calculation run of the single-cable module is not part of the form; until it is connected a
  // run reports that it did not complete, so that no stale value is ever shown as a result.
  berekeningsfout = 1;
  return false;
}

void Tkabelu1_form::zet_resultaatknoppen_enabled(bool aan) {
  for (QPushButton* b : {B_Vlamboog, B_ageing, B_aanvraagformulier, B_naar_max_afstand, B_more_info,
                         B_calculate_eco, B_print, B_show_graphic, B_print_graphic})
    b->setEnabled(aan);
  PAB_printen->setEnabled(aan);
  IMG_undo->setEnabled(undo_aantal > 1);
}

void Tkabelu1_form::IMG_undoClick() {
  herstel_uit_historie(undo_pagina_enkel);
  toon_info_alle_velden(false, 3);
  toon_alle_invoergroepen();
  IMG_undo->setVisible(undo_aantal >= 2);
}

void Tkabelu1_form::B_show_graphicClick() {}

// --- After an input ----------------------------------------------------------------------------------

namespace {
// A result of two or more characters that is not marked yet gets " ?".
QString als_oud(const QString& tekst) {
  if (tekst.size() < 2 || tekst.endsWith(QLatin1Char('?'))) return tekst;
  return tekst + QStringLiteral(" ?");
}

void markeer(QLineEdit* e) {
  zet_tekst(e, als_oud(e->text()));
}
}  // namespace

void Tkabelu1_form::markeer_resultaten_oud() {
  zet_taakbalk_voortgang(0);
  zet_resultaatknoppen_enabled(false);
  if (E_nom_stroom->isReadOnly()) markeer(E_nom_stroom);
  if (!E_nom_stroom->isReadOnly()) zet_tekst(CbB_kw, als_oud(CbB_kw->currentText()));
  markeer(E_doorsnede_light);
  if (enkel_kabel.nul > 0) markeer(E_nuldoorsnede);
  if (enkel_kabel.aarde > 0) markeer(E_aardedoorsnede);
  if (enkel_kabel.afgeschermd > 0) markeer(E_afscherming);
  markeer(E_zekeringsterkte);
  markeer(E_keuze);
}

void Tkabelu1_form::toon_info_alle_velden(bool na_berekening, int) {
  if (!na_berekening) markeer_resultaten_oud();
  toon_kabel_lengte(false);
}

void Tkabelu1_form::toon_kabel_lengte(bool als_resultaat) {
  L_kabel_lengte2->setText(geef_lengte_eenheid());
  const lijst2& k = enkel_kabel;
  const bool maximum = als_resultaat && k.max_afstand > 1;
  const double m = maximum ? k.max_afstand : k.lengte;
  const double getoond = eenheden_metrisch ? m : meter_naar_voet(m);
  zet_tekst(CbB_kabel_lengte, zet_duizendtallen(getoond, formatteer_waarde(getoond, true)));
  if (maximum)
    zet_resultaatkleuren(CbB_kabel_lengte);
  else
    zet_invoerkleuren(CbB_kabel_lengte);
}

void Tkabelu1_form::toon_starthier() {
  for (QWidget* b : {P_starthier_u1_11, P_starthier_u1_21, P_starthier_u1_31})
    b->setVisible(berekening_gedaan == 0);
}

void Tkabelu1_form::toon_voedingskracht_instelling() {
  const lijst1& c = enkel_circuit;
  QString tekst;
  switch (c.keuze_kortsluitvermogen_voeding) {
    case 0: {
      const QString du = formatteer_waarde(c.kortsluit_spanningsdaling_voeding);
      tekst = kies_taal("(Ingesteld op spanningsdaling net: " + du + " %)",
                        "(Set to voltage drop mains: " + du + " %)",
                        "(Eingestellt auf Spannungsfall Netz: " + du + " %)");
      break;
    }
    case 2:
      tekst = kies_taal(QStringLiteral("(Ingesteld op de transformatorberekening)"),
                        QStringLiteral("(Set to the transformer calculation)"),
                        QStringLiteral("(Eingestellt auf die Transformatorberechnung)"));
      break;
    case 3:
      tekst = kies_taal(QStringLiteral("(Ingesteld op een DC-voeding)"),
                        QStringLiteral("(Set to a DC power supply)"),
                        QStringLiteral("(Eingestellt auf eine DC-Versorgung)"));
      break;
    default: {
      const QString max = formatteer_waarde(c.kortsluitvermogen_voeding_max);
      const QString min = formatteer_waarde(c.kortsluitvermogen_voeding_min);
      tekst = kies_taal("(Ingesteld op kortsluitsterkte: max " + max + " kA, min " + min + " kA)",
                        "(Set to short circuit strength: max " + max + " kA, min " + min + " kA)",
                        "(Eingestellt auf Kurzschlussleistung: max " + max + " kA, min " + min + " kA)");
      break;
    }
  }
  L_instellen_voedingskracht2->setText(tekst);
}

// The guide and the converter come with the guide and tool panels; until then they show nothing.
void Tkabelu1_form::toon_gids_volgende_stap() {}

void Tkabelu1_form::vul_omrekentool() {}
