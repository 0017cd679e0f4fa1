#include "app/programma_start.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "app/about_form.h"
#include "app/drietweefasenkortsl_form.h"
#include "app/instellingen_algemeen_form.h"
#include "app/instellingen_berekening_form.h"
#include "app/menu_instellingen_form.h"
#include "app/print_kabel.h"
#include "app/updatebeheer_form.h"
#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "app/kabelmnu_form.h"
#include "app/achtergrondbackup.h"
#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "app/kiestaalenspanning_form.h"
#include "app/meldingen_tips.h"
#include "app/menus.h"
#include "app/opstart.h"
#include "app/zoom.h"
#include "dialogs/laying/aantalbanen_ernaastonder_form.h"
#include "dialogs/laying/grondcyclus_form.h"
#include "dialogs/laying/grondwaterpeil_form.h"
#include "dialogs/laying/legwijzeconfiguratie_form.h"
#include "dialogs/laying/wizard_naast_elkaar_form.h"
#include "common/instellingen.h"
#include "dialogs/tools/levensduur.h"
#include "dialogs/tools/levensduur_form.h"
#include "dialogs/tools/eco_berekening.h"
#include "dialogs/tools/eco_berekening_form.h"
#include "dialogs/tools/kabelprijsinfo_form.h"
#include "dialogs/tools/lca_form.h"
#include "dialogs/tools/kastventilatie_form.h"
#include "dialogs/tools/omrekentool_form.h"
#include "dialogs/tools/rekenmachine_form.h"
#include "dialogs/tools/vlamboog_wizard.h"
#include "dialogs/tools/vlamboog_wizard_form.h"
#include "common/opstart.h"
#include "common/opstartgeheugen.h"
#include "common/platform.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/tijdelijke_map.h"
#include "common/versie.h"
#include "dialogs/cable/kabelopties_form.h"
#include "dialogs/cable/kabelgegevens_form.h"
#include "common/voortgang.h"
#include "dialogs/firesafety/brandveilig_form.h"
#include "dialogs/request/aanvraagformulier_form.h"
#include "dialogs/supply/generator_form.h"
#include "dialogs/supply/motorrendement_form.h"
#include "dialogs/protection/wizard_veiligheidkeuze_form.h"
#include "dialogs/supply/dcinstellingen_form.h"
#include "dialogs/supply/wizard_schatten_kortsluitvermogen_form.h"
#include "dialogs/supply/wizard_pvkeuze_form.h"
#include "dialogs/supply/spanningsstelsel_form.h"
#include "dialogs/supply/voedingskracht_form.h"
#include "dialogs/supply/extrakabels_form.h"
#include "dialogs/supply/vsd_form.h"
#include "help/tovuhelp.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/kabeldef.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/undo.h"
#include "app/kabelprinterinfo_al_form.h"
#include "dialogs/protection/electronictrip_form.h"
#include "dialogs/protection/kabelgrafiek.h"
#include "dialogs/protection/kabelgrafiek_form.h"
#include "dialogs/protection/userveiligheid_form.h"
#include "dialogs/protection/veiligheidgegevens_form.h"
#include "dialogs/cable/wizard_enkeladerig_form.h"
#include "dialogs/cable/wizard_kabelkeuze_form.h"
#include "dialogs/cable/wizard_toepassing_form.h"
#include "dialogs/cable/userkabelopbouw_form.h"
#include "dialogs/cable/tweederoute_form.h"
#include "texts/schermteksten.h"
#include "ui/qt_vormgeving.h"
#include "ui/taalwissel_qt.h"

namespace {

const QString titel = QStringLiteral("AMPORA®");

void zet_weergavevlaggen() {
  const int v = advancedmode != 0 ? 1 : 0;
  tochgrijs = v;
  berekening_gedaan = v;
  getoond_melding_001 = getoond_melding_002 = getoond_melding_003 = getoond_melding_004 = v;
}

// The main window's first paint writes its whole backing store, an image the size of the screen: where the
// first write to a fresh page is dear, that is most of the paint. The store is made at the size the window
// will get as soon as the window exists, and a helper thread writes it while the start-up goes on; the
// image is held until then, so that nothing can free it under the helper.
struct Venstergeheugen {
  QImage beeld;
  Voorschrijver schrijver;
  void klaar() {
    schrijver.wacht();
    beeld = QImage();  // the store's own again: painting must not copy it
  }
};

Venstergeheugen& venstergeheugen() {
  static Venstergeheugen v;
  return v;
}

// The main window over the whole width of the screen, and the screen check with its zoom question.
void plaats_op_scherm(Tkabelmnu_form& hoofd) {
  venstergeheugen().klaar();
  QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm) return;
  const QRect vrij = scherm->availableGeometry();
  hoofd.setWindowState(Qt::WindowNoState);
  hoofd.setGeometry(vrij.left(), vrij.top(), vrij.width(), vrij.height());
  const double dpr = scherm->devicePixelRatio();
  check_schermgrootte(static_cast<int>(scherm->geometry().width() * dpr),
                      static_cast<int>(scherm->geometry().height() * dpr), scherm->logicalDotsPerInch() * dpr);
}

void bereid_venstergeheugen_voor(Tkabelmnu_form& hoofd) {
  QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm) return;
  (void)hoofd.winId();  // the native window, with its backing store
  QBackingStore* store = hoofd.backingStore();
  if (!store) return;
  store->resize(scherm->availableGeometry().size());
  auto* beeld = dynamic_cast<QImage*>(store->paintDevice());
  if (!beeld || beeld->isNull()) return;
  Venstergeheugen& v = venstergeheugen();
  v.klaar();
  v.beeld = *beeld;
  v.schrijver.start(const_cast<uchar*>(v.beeld.constBits()), static_cast<std::size_t>(v.beeld.sizeInBytes()));
}

// A project named on the command line is opened and calculated; one that cannot be read leaves the start-up
// without a file. True when a project was opened.
bool open_bestand_uit_parameters() {
  const QString map = bestand_map, naam = bestand_naam;
  if (haal_bestand_uit_parameters(1)) {
    if (laad_berekening(bestand_map, bestand_naam, 1)) {
      herbereken_huidig_scherm();
      return true;
    } else {
      bestand_map = map;
      bestand_naam = naam;
      zet_captions(QString(), bestand_naam);
    }
    return false;
  }
  // The closing progress window only shows the start-up ending; it no longer keeps the user waiting.
  toon_splash(QStringLiteral("Einde opstarten"), QStringLiteral("Ending launch"), QStringLiteral("Ende starten"), 0, 1);
  sluit_splash();
  return false;
}

}  // namespace

Tkabelmnu_form* opstarten(const Opstartkeuzes& keuzes) {
  wacht_op_lettertypen();
  platform().zet_wachtcursor(true);
  init_splash_posities();
  // The folders come first: every window takes its texts from the program folder as it is made.
  if (keuzes.installeren) initialize_install(QStringLiteral("Software\\Ampora"));
  zet_schermtekst_map(programmamap + QStringLiteral("/Screentexts"));
  installeer_taalwissel();
  // The texts leave the captions to the program: they are set again after every switch, whatever started it.
  // The print command switches this window's menus and captions.
  static const bool eenmalig = [] {
    registreer_taalwissel_stap([](int) { zet_captions(bestand_map, bestand_naam); });
    print_kabel_diensten().zet_menu_enabled = [](bool aan) { zet_menu_enabled(aan, aan); };
    print_kabel_diensten().zet_captions = [] { zet_captions(bestand_map, bestand_naam); };
    return true;
  }();
  (void)eenmalig;

  // Windows the first screen does not show are made when they are first used: each takes its texts, zoom
  // and colours as it is made.
  auto* hoofd = new Tkabelmnu_form;
  bereid_venstergeheugen_voor(*hoofd);
  toon_splash(QStringLiteral("Laden modulen"), QStringLiteral("Loading modules"), QStringLiteral("Einladen Modulen"), 9,
              1.0 / 6);
  stap_splash();
  stap_splash();
  stap_splash();
  koppel_berekeningsform(*hoofd);
  stap_splash();
  stap_splash();
  stap_splash();

  check_versie_ouderdom(registersleutel);
  zet_bedrijfsnaam();
  sluit_splash();
  toon_splash(QStringLiteral("Verder met Laden modulen"), QStringLiteral("Continue loading modules"),
              QStringLiteral("Weiter mit Einladen Modulen"), 3, 1.0 / 3);
  stap_splash();
  stap_splash();
  installeer_kabelprinterinfo_form();
  installeer_brandveilig_forms();
  installeer_aanvraagformulier_form();
  installeer_veiligheidgegevens_form();
  installeer_electronictrip_form();
  installeer_kabelgrafiek_form();
  installeer_userveiligheid_form();
  installeer_kabelopties_forms();
  installeer_kabelgegevens_form();
  installeer_aantalbanen_ernaastonder_form();
  installeer_grondcyclus_form();
  installeer_grondwaterpeil_form();
  installeer_legwijzeconfiguratie_form();
  installeer_naast_elkaar_form();
  installeer_gereedschap();
  installeer_kabelu6_form();
  installeer_motorrendement_form();
  installeer_extrakabels_form();
  installeer_spanningsstelsel_forms();
  installeer_voedingskracht_forms();
  installeer_vsd_forms();
  installeer_dcinstellingen_forms();
  installeer_wizard_veiligheidkeuze_form();
  installeer_wizard_schatten_form();
  installeer_wizard_pvkeuze_form();
  installeer_generator_form();
  platform().zet_wachtcursor(true);
  stap_splash();
  tijdelijke_bestanden_aantal = 0;
  grafiek_geschaald = 0;
  dataalg_map = programmamap + QStringLiteral("/DataAlg");
  vraag_meldingen_uit();
  vraag_tips_uit();
  berekeningsfout = 0;
  vul_lastfiles_menu(registersleutel, 20);
  sluit_splash();
  if (!check_eerste_keer()) {
    venstergeheugen().klaar();
    delete hoofd;
    return nullptr;
  }
  laad_defaults_en_motoren(2.0 / 3);
  wis_alle_historie();
  plaats_op_scherm(*hoofd);

  toon_splash(QStringLiteral("Verder met starten"), QStringLiteral("Continue starting"),
              QStringLiteral("Weiter mit Starten"), 5, 5.0 / 6);
  stap_splash();
  zet_menu_enabled(false, true);
  stap_splash();
  zet_weergavevlaggen();
  do_start_kabelmnu();
  stap_splash();
  roep(vensterkoppelingen.zet_ronde_hoeken_starthier);
  zet_kleur_drietweefasenkortsl_form();
  zet_kleur_instellingen_algemeen_form();
  zet_kleur_instellingen_berekening_form();
  zet_panelkleur_drietweefasenkortsl();
  stap_splash();
  init_helpform();
  zet_hints_alle_forms(hints_aan);
  if (geef_parameters().isEmpty() && taal_index >= 0 && taal_index <= 2 && !check_tweede_instantie(titel)) {
    sluit_splash();
    delete hoofd;
    return nullptr;
  }
  stap_splash();
  sluit_splash();
  const QString melden = lees_registry_string(registersleutel, QStringLiteral("updatemelden"));
  if (melden != QStringLiteral("ja") && melden != QStringLiteral("nee"))
    schrijf_registry_string(registersleutel, QStringLiteral("updatemelden"), QStringLiteral("ja"));

  // What the start-up still shows (a project's notices, the about box, the F1 tip) appears over the main
  // window, never over an empty screen.
  hoofd->show();
  if (!open_bestand_uit_parameters()) {
    // Nothing calculated yet: the file commands and Exit are there, printing waits for a result.
    hoofd->zet_menu_enabled(true, true);
    hoofd->zet_print_enabled(0);
  }
  platform().zet_wachtcursor(false);
  if (is_normale_start() && toon_about_bij_start) toon_about(true);
  toon_tip_f1_toets();
  platform().zet_wachtcursor(true);
  wis_historie(1);
  roep(vensterkoppelingen.toon_alle_invoergroepen);
  roep(vensterkoppelingen.toon_info_alle_velden, false, 0);
  platform().zet_wachtcursor(false);
  if (hoofd->berekeningsform()) hoofd->berekeningsform()->show();
  invoer_actief = true;
  return hoofd;
}

void koppel_berekeningsform(Tkabelmnu_form& hoofd) {
  auto* f = new Tkabelu1_form(hoofd.werkgebied());
  f->hide();
  hoofd.plaats_berekeningsform(f);
  f->hide();
  // The form's keys reach the main window's shortcuts as it is the main window's child.
  Kabelu1Hoofdvenster& h = f->hoofdvenster;
  h.nieuwe_berekening = [] { if (kabelmnu_form) kabelmnu_form->SB_clearvariablesonlyClick(); };
  h.opslaan = [] { if (kabelmnu_form) kabelmnu_form->MNU_Save1Click(); };
  h.zoom_in = [] { do_zoom(115, true, 2); };
  h.zoom_uit = [] { do_zoom(85, true, 2); };
  h.wissel_tips = wissel_tips_aanuit;
  h.wissel_meldingen = wissel_meldingen_aanuit;
  h.menu_enabled = [](bool menus, bool knoppen) { zet_menu_enabled(menus, knoppen); };
  h.print_kabel = [] { if (kabelmnu_form) kabelmnu_form->MNU_Print_cableClick(); };
  h.backup_voor_berekening = do_backup_inbackgroud_while_calculate;
  h.zet_print_enabled = zet_print_enabled;
  h.hints_aanuit = [] { if (kabelmnu_form) kabelmnu_form->MNU_HintsonClick(); };
  h.plot_graph_enabled = [](bool aan) { if (kabelmnu_form) kabelmnu_form->MNU_Plot_graph->setEnabled(aan); };
  h.teken_kabelgrafiek = toon_of_print_kabelgrafiek;

  // The routines hold the form weakly: a main window made again (the tests) makes its own form.
  const QPointer<Tkabelu1_form> p(f);
  Vensterkoppelingen& k = vensterkoppelingen;
  // Open and New run the calculation on show while their command holds the buttons off; the button's own
  // guard is for clicks.
  k.bereken = [p] {
    if (!p) return;
    const bool knop_aan = p->B_calculate->isEnabled();
    p->B_calculate->setEnabled(true);
    p->B_calculateClick();
    p->B_calculate->setEnabled(knop_aan);
  };
  k.toon_alle_invoergroepen = [p] { if (p) p->toon_alle_invoergroepen(); };
  k.toon_in_nieuwe_taal = [p] { if (p) p->toon_in_nieuwe_taal(); };
  k.help_onder_muis = [p] { return p && p->isVisible() && p->help_onder_muis(); };
  k.toon_gids_volgende_stap = [p] { if (p) p->toon_gids_volgende_stap(); };
  k.zet_resultaatknoppen_enabled = [p](bool aan) { if (p) p->zet_resultaatknoppen_enabled(aan); };
  k.zet_berekenknop_enabled = [p](bool aan) { if (p) p->B_calculate->setEnabled(aan); };
  k.zet_printknoppen_zichtbaar = [p](bool aan) {
    if (!p) return;
    for (QWidget* b : {p->B_print, p->B_print_graphic, p->B_show_graphic})
      b->setVisible(aan);
  };
  k.laad_motorlijst = [p] { if (p) p->laad_motorlijst(); };
  k.toon_starthier = [p] { if (p) p->toon_starthier(); };
  k.toon_info_alle_velden = [p](bool na, int plaats) { if (p) p->toon_info_alle_velden(na, plaats); };
  k.zet_ronde_hoeken_starthier = [p] { if (p) p->zet_ronde_hoeken_starthier(); };
  k.toon_grafiek = [p] { if (p) p->B_show_graphicClick(); };
  k.print_grafiek = [p] { if (p) p->B_print_graphicClick(); };
  k.reset_gids = [p] { if (p) p->reset_gids(); };
  // Showing the further results calculates them; a tab the user looked at is shown again.
  // The further results of the calculation form are made when first asked for; closing only hides them.
  k.toon_verdere_resultaten = [](int tab) {
    TKabelu12_form& verder = maak_kabelu12_form();
    verder.TabSetClick(tab);
    if (verder.isVisible())
      verder.B_calculateClick();
    else
      verder.show();
  };
  k.sluit_verdere_resultaten = [] { if (kabelu12_form) kabelu12_form->hide(); };
  QObject::connect(f->B_Vlamboog, &QPushButton::clicked, f, [] { B_VlamboogClick(); });
  QObject::connect(f->B_ageing, &QPushButton::clicked, f, [] { B_ageingClick(); });
  QObject::connect(f->B_calculate_eco, &QPushButton::clicked, f, [] { toon_eco_berekening(true); });
}

void installeer_gereedschap() {
  installeer_rekenmachine_form();
  installeer_omrekentool_form();
  installeer_vlamboog_form();
  installeer_wizard_enkeladerig_form();
  installeer_wizard_kabelkeuze_form();
  installeer_wizard_toepassing_form();
  installeer_userkabelopbouw_form();
  installeer_tweederoute_form();
  installeer_levensduur_form();
  installeer_eco_berekening_form();
  installeer_kabelprijsinfo_form();
  installeer_LCA_form();
  Vensterkoppelingen& k = vensterkoppelingen;
  k.toon_rekenmachine = toon_rekenmachine_opnieuw;
  k.reset_rekenmachine = reset_rekenmachine_form;
  k.toon_omrekentool = toon_omrekentool;
}

int programma_start(QApplication& app) {
  Tkabelmnu_form* hoofd = opstarten();
  if (!hoofd) return 0;
  // The whole-process start-up benchmark ends the program once its main window is shown.
  if (qEnvironmentVariableIsSet("AMPORA_STOP_NA_START"))
    QTimer::singleShot(0, [] {
      QCoreApplication::processEvents();
      // _Exit skips the teardown the benchmark must not time, and with it the removal of the temporary folder.
      QDir(geef_tijdelijke_map()).removeRecursively();
      std::_Exit(0);
    });
  const int code = app.exec();
  delete hoofd;
  return code;
}
