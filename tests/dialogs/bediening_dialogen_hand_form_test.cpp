// Every control of the dialogs a user opens from the started program, used as a user uses it: an enabled one
// shows something (a value or state of the dialog, a window, a notice, a file dialog, the help), a disabled
// one says why.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <ostream>

#include "../app/gestart_programma.h"
#include "../app/zichtbare_stand.h"
#include "dialogs/cable/flexibel.h"
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"
#include "dialogs/cable/stofwind.h"
#include "dialogs/cable/supergeleidend.h"
#include "dialogs/cable/userkabelopbouw.h"
#include "dialogs/cable/wizard_enkeladerig.h"
#include "dialogs/firesafety/cpr_land.h"
#include "dialogs/laying/grondcyclus.h"
#include "dialogs/protection/electronictrip.h"
#include "dialogs/protection/kabelgrafiek.h"
#include "dialogs/protection/userveiligheid.h"
#include "dialogs/supply/extrakabels.h"
#include "dialogs/supply/generator.h"
#include "dialogs/supply/motorrendement.h"
#include "dialogs/supply/spanningsstelsel.h"
#include "dialogs/tools/kabelprijsinfo.h"
#include "engine/grondwizards.h"
#include "help/infotekst.h"

namespace {

// The buttons that end a dialog: the walk ends it itself, with Cancel.
bool sluit_dialoog(const QString& naam) {
  static const QStringList namen = {"B_close",  "B_cancel", "B_ok",  "B_OK",      "B_annuleren", "B_sluiten",
                                    "B_Cancel", "B_Close",  "OKBtn", "CancelBtn", "B_klaar"};
  return namen.contains(naam);
}

// The data dialogs and wizards; the program's own windows (settings, print information, about) and the
// file dialogs belong to the main window.
bool van_dialogen(const QWidget* w) {
  static const QStringList eigen = {"TKabelprinterinfo_al_form", "TInstellingen_algemeen_al_form",
                                    "TInstellingen_berekening_al_form", "Tabout_AL_form"};
  return !qobject_cast<const QFileDialog*>(w) && !eigen.contains(w->objectName());
}

// Tells of every window the program shows.
struct Toezicht : QObject {
  std::function<void(QWidget*)> bij_tonen;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      bij_tonen(static_cast<QWidget*>(o));
    return false;
  }
};

// The request form shows the cable's fire-function and Milliken settings; they are changed in the cable data.
const QStringList alleen_tonen = {"TEdit_aanvraagformulier_al_form.CB_millikencompensatie",
                                  "TEdit_aanvraagformulier_al_form.CB_is_fb"};

const QStringList ook_klikbaar = {"TEdit_vsd_al_form.IMG_verbruiker",   "TWizard_enkeladerig_al_form.Image1",
                                  "TWizard_enkeladerig_al_form.Image2", "TWizard_enkeladerig_al_form.Image3",
                                  "TWizard_enkeladerig_al_form.Image4", "TWizard_enkeladerig_al_form.Image5"};

class DialoogBediening : public GestartProgramma {
 protected:
  void SetUp() override {
    GestartProgramma::SetUp();
    // Installed with the program.
    helpmap_eerder = helpmap;
    plaatjesmap_eerder = plaatjesmap;
    helpmap = test_data_map() + QStringLiteral("/Help");
    plaatjesmap = test_data_map() + QStringLiteral("/Pictures");
    test_presenter().datum_antwoord = QDate(2031, 3, 4);  // a date the user picks where asked
    // Each dialog is walked once, the first time it opens, also when another dialog opens it; then it is
    // sent away, as is every later window. Each showing gets a timer of its own: a timer does not fire
    // again while its own call runs, and a walk waits inside it for the windows it opens.
    toezicht.bij_tonen = [this](QWidget* w) {
      if (qobject_cast<QMenu*>(w) || qobject_cast<QDialog*>(w))
        QTimer::singleShot(0, &toezicht, [this, venster = QPointer<QWidget>(w)] { behandel(venster); });
    };
    qApp->installEventFilter(&toezicht);
    // Other windows that wait for an answer.
    sluiter.setInterval(15);
    QObject::connect(&sluiter, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (m && !qobject_cast<QDialog*>(m)) {
        ++vensters;
        m->close();
      }
    });
    sluiter.start();
  }
  void behandel(const QPointer<QWidget>& w) {
    if (!w || !w->isVisible()) return;
    ++vensters;
    auto* d = qobject_cast<QDialog*>(w.data());
    if (d && !d->objectName().isEmpty() && van_dialogen(d) && !gelopen.contains(d->objectName())) {
      gelopen << d->objectName();
      loop(d);
    }
    if (!w || !w->isVisible()) return;
    if (auto* dd = qobject_cast<QDialog*>(w.data()))
      dd->reject();
    else
      w->close();
  }
  void TearDown() override {
    qApp->removeEventFilter(&toezicht);
    sluiter.stop();
    // The walk went through the language menu: every window, the dialogs kept for a next showing among
    // them, goes back to the language the next test starts in, as the user switches back.
    hoofd->SMNU_taal_en->trigger();
    helpmap = helpmap_eerder;
    plaatjesmap = plaatjesmap_eerder;
    GestartProgramma::TearDown();
  }

  // Runs `doe` and answers whether the user saw anything come of it; windows it left open are closed.
  bool heeft_effect(const std::function<void()>& doe, const QWidget* blijft = nullptr) {
    const QWidgetList vensters_nu = QApplication::topLevelWidgets();
    const QSet<QWidget*> open_voor(vensters_nu.begin(), vensters_nu.end());
    const Stand voor = lees_stand();
    const int vensters_voor = vensters;
    doe();
    QTest::qWait(40);
    const bool effect = vensters != vensters_voor || !(lees_stand() == voor);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !open_voor.contains(w) && w != hoofd.get() && w != blijft) w->close();
    QCoreApplication::processEvents();
    return effect;
  }

  // Every control of the open dialog `d`, the buttons that end it excepted.
  void loop(QDialog* d) {
    const QPointer<QDialog> nog = d;
    const QString dialoog = d->objectName() + u'.';
    const auto van_dialoog = [d](const QObject* a) {
      const QObject* o = eigenaar_buiten_menus(a);
      return o && (o == d || (o->isWidgetType() && static_cast<const QWidget*>(o)->window() == d));
    };
    QList<QPointer<QWidget>> knoppen;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->window() == d && !b->objectName().isEmpty() && !sluit_dialoog(b->objectName())) knoppen << b;
    // The pictures that act as buttons: most show it by their pointer, the drive's motor by a nudge, and
    // the single-core arrangements beside their choices.
    for (QWidget* l : d->findChildren<QWidget*>())
      if (l->window() == d && !l->objectName().isEmpty() && !qobject_cast<QAbstractButton*>(l) &&
          ((l->testAttribute(Qt::WA_SetCursor) && l->cursor().shape() == Qt::PointingHandCursor) ||
           ook_klikbaar.contains(dialoog + l->objectName())))
        knoppen << l;
    for (const QPointer<QWidget>& b : knoppen) {
      if (!nog || !nog->isVisible()) return;
      if (!b || !b->isVisibleTo(d)) continue;
      // Choosing the choice already made is no command.
      if (auto* r = qobject_cast<QRadioButton*>(b.data()); r && r->isChecked()) continue;
      // Boxes that only show a property of the circuit or the cable take no click.
      if (b->testAttribute(Qt::WA_TransparentForMouseEvents) ||
          alleen_tonen.contains(dialoog + b->objectName()))
        continue;
      if (!b->isEnabled()) {
        if (b->toolTip().isEmpty() && b->statusTip().isEmpty()) zonder_reden << dialoog + b->objectName();
        continue;
      }
      vul_voor(d, dialoog + b->objectName());
      const auto klik = [&b] {
        if (auto* k = qobject_cast<QAbstractButton*>(b.data()))
          k->click();
        else
          QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
      };
      if (!heeft_effect(klik, d)) stil << dialoog + b->objectName();
    }
    // The popup menus after the buttons: their commands work on what the buttons filled in.
    QList<QPointer<QAction>> acties;
    for (QAction* a : d->findChildren<QAction*>())
      if (van_dialoog(a) && !a->objectName().isEmpty()) acties << a;
    for (const QPointer<QAction>& a : acties) {
      if (!nog || !nog->isVisible()) return;
      if (!a || a->isSeparator() || a->menu() || !a->isVisible()) continue;
      if (!a->isEnabled() && a->text().trimmed().endsWith(u':')) continue;  // a heading in its menu
      if (!a->isEnabled()) {
        if (!zegt_waarom(a)) zonder_reden << dialoog + a->objectName();
        continue;
      }
      vul_voor(d, dialoog + a->objectName());
      if (!heeft_effect([&a] { a->trigger(); }, d)) stil << dialoog + a->objectName();
    }
  }

  // Putting back the defaults, clearing, redrawing or choosing shows only where a value differs: one is
  // typed or chosen first.
  static void vul_voor(QDialog* d, const QString& bediening) {
    using Velden = std::vector<std::pair<const char*, const char*>>;
    static const QHash<QString, Velden> velden = {
        {"TEdit_softstarter_al_form.B_default", {{"E_aanloopstroom", "7"}}},
        // The window stays between showings: it may still show the flow of the same room.
        {"TKabelu6_al_form.B_calculate_verversdebiet", {{"E_verversdebiet_ventilatievoud", "11"}}},
        {"TKabelu6_al_form.B_Bereken_trafoventilatie", {{"E_airtemp", "17"}}},
        {"TEdit_rekenmachine_al_form.B_clear", {{"E_rekenmachine11", "7"}}},
        {"TEdit_rekenmachine_al_form.PMNU_Deleteall1", {{"E_rekenmachine11", "7"}}},
        {"TEdit_userveiligheid_al_form.B_refresh",
         {{"E_currentl1", "50"}, {"E_tijdl1", "10"}, {"E_currentl2", "500"}, {"E_tijdl2", "0.1"}}}};
    // Two pictures of one choice: the second shows only after another choice.
    static const QHash<QString, const char*> eerst = {
        {"TWizard_legwijzeconfiguratie_al_form.IMG_drager_is_inprofieltegenwand2",
         "IMG_drager_is_ladderbaan"},
        {"TWizard_legwijzeconfiguratie_al_form.IMG_drager_is_indegrond3", "IMG_drager_is_indegrond1"}};
    if (eerst.contains(bediening)) {
      auto* ander = d->findChild<QWidget*>(QLatin1String(eerst[bediening]));
      ASSERT_NE(ander, nullptr) << bediening.toStdString();
      QTest::mouseClick(ander, Qt::LeftButton, {}, QPoint(3, 3));
      QTest::qWait(40);
    }
    for (const auto& [naam, tekst] : velden.value(bediening)) {
      auto* e = d->findChild<QLineEdit*>(QLatin1String(naam));
      ASSERT_NE(e, nullptr) << bediening.toStdString() << ' ' << naam;
      e->selectAll();
      QTest::keyClicks(e, QLatin1String(tekst));
    }
  }

  // The user's commands that lie outside this test: ending the program and the update server.
  static bool overslaan(const QString& naam) {
    return naam == QLatin1String("MNU_exit1") || naam == QLatin1String("MNU_updatebeheer");
  }

  Toezicht toezicht;
  QString helpmap_eerder, plaatjesmap_eerder;
  QTimer sluiter;
  int vensters = 0;
  QSet<QString> gelopen;
  QStringList stil, zonder_reden;
};

}  // namespace

TEST_F(DialoogBediening, EveryEnabledControlOfEveryDialogShowsSomethingAndEveryDisabledOneSaysWhy) {
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  // The dialogs are opened as the user opens them: by the commands and buttons of the main window.
  const QList<QPointer<QAction>> acties = venster_acties(hoofd.get(), form);
  for (const QPointer<QAction>& a : acties) {
    if (!a || a->isSeparator() || a->menu() || !a->isVisible() || !a->isEnabled() ||
        overslaan(a->objectName()) || a->objectName().isEmpty())
      continue;
    if (a->isCheckable() && a->isChecked() && a->parent() == hoofd.get()) continue;
    heeft_effect([&a] { a->trigger(); });
  }
  QList<QPointer<QWidget>> openers;
  for (QAbstractButton* b : hoofd->findChildren<QAbstractButton*>()) openers << b;
  for (const char* naam : {"L_aanrakingsveilig_tijd", "L_instellen_voedingskracht2", "L_brand_en_rookklasse2",
                           "L_brand_en_rookklasse3", "IMG_ventilatie", "IMG_omrekentool", "IMG_rekenmachine"})
    for (QLabel* l : hoofd->findChildren<QLabel*>(QLatin1String(naam))) openers << l;
  for (const QPointer<QWidget>& b : openers) {
    if (!b || b->window() != hoofd.get() || !b->isVisibleTo(hoofd.get()) || !b->isEnabled() ||
        b->objectName().isEmpty() || b == hoofd->B_tbvactivecontrol)
      continue;
    heeft_effect([&b] {
      if (auto* k = qobject_cast<QAbstractButton*>(b.data()))
        k->click();
      else
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
    });
  }
  QStringList namen(gelopen.begin(), gelopen.end());
  namen.sort();
  std::cout << "walked: " << namen.join(u' ').toStdString() << '\n';
  EXPECT_GE(gelopen.size(), 10);
  EXPECT_TRUE(stil.isEmpty()) << "do nothing: " << stil.join(u' ').toStdString();
  EXPECT_TRUE(zonder_reden.isEmpty())
      << "disabled without a reason: " << zonder_reden.join(u' ').toStdString();
}

// The dialogs the calculation form opens only for some circuits (a generator supply, a user device, an
// electronic release and the like), opened as those circuits open them.
TEST_F(DialoogBediening, TheDialogsOfParticularCircuitsToo) {
  const std::pair<const char*, std::function<void()>> dialogen[] = {
      {"generator", [] { edit_generator(0, enkel_circuit, enkel_kabel, enkel_veiligheid, 30, 40); }},
      {"extra cables", [] { edit_extrakabels(1, enkel_circuit, enkel_veiligheid, false, 0); }},
      {"earthing system", [] { edit_spanningsstelsel(1, 0, enkel_circuit, enkel_kabel); }},
      {"motor efficiency", [] { edit_motorrendement_plus(1, enkel_circuit, enkel_veiligheid); }},
      {"user device", [] { edit_userveiligheid(0, false); }},
      {"electronic trip", [] { edit_electronictrip(enkel_veiligheid); }},
      {"time-current graph", [] { teken_kabelgrafiek(); }},
      {"user cable", [] { edit_userkabelopbouw(1, enkel_kabel, 0, true); }},
      {"ground cycle", [] { edit_grondcyclus(enkel_kabel, true); }},
      {"cable price", [] { toon_kabelprijsinfo(0, enkel_circuit, enkel_kabel); }},
      {"flexibility", [] { edit_flexibel(1, enkel_kabel); }},
      {"parallel counting", [] { edit_naast_elkaar_ivmparallmeetellen(1, enkel_kabel); }},
      {"dust and wind", [] { edit_stofwind(1, enkel_kabel); }},
      {"superconducting", [] { edit_supergeleidend(enkel_kabel); }},
      {"fire class country", [] { kies_cpr_land(enkel_kabel); }},
      {"fire classes BE", [] { edit_brandklassen_BE(enkel_kabel); }},
      {"fire classes EN", [] { edit_brandklassen_EN(enkel_kabel); }},
      {"fire classes DE", [] { edit_brandklassen_DE(enkel_kabel); }},
      {"fire classes AT", [] { edit_brandklassen_AT(enkel_kabel); }},
      {"fire safety FR", [] { toon_brandveilig_FR(enkel_kabel); }},
      {"fire safety NEN 8012", [] { toon_brandveilig_NEN8012(enkel_kabel); }},
      {"single-core wizard",
       [] { toon_wizard_enkeladerig(0, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid); }},
      {"groundwater wizard", [] { toon_wizard_grondwaterpeil(1, 0, 0, enkel_circuit, enkel_kabel); }}};
  for (const auto& [naam, open] : dialogen) {
    const qsizetype voor = gelopen.size();
    heeft_effect(open);
    EXPECT_GT(gelopen.size(), voor) << naam << " did not open";
  }
  QStringList namen(gelopen.begin(), gelopen.end());
  namen.sort();
  std::cout << "walked: " << namen.join(u' ').toStdString() << '\n';
  EXPECT_TRUE(stil.isEmpty()) << "do nothing: " << stil.join(u' ').toStdString();
  EXPECT_TRUE(zonder_reden.isEmpty())
      << "disabled without a reason: " << zonder_reden.join(u' ').toStdString();
}
