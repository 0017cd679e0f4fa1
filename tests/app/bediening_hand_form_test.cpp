// Every command of the main window and every button of the calculation form, used as a user uses them in
// the started program: an enabled one shows something (a window, a notice, a changed value or state, a file
// dialog, the help), a disabled one says why. Then undo around Clear, the second-route dialog and typing:
// one undo takes back exactly one step of the user's, and the undo picture is never on show with nothing
// to take back.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "app_form_test_hulp.h"
#include "dialogs/cable/tweederoute_form.h"
#include "gestart_programma.h"
#include "help/infotekst.h"
#include "model/undo.h"
#include "projectfile/projectbestand.h"
#include "zichtbare_stand.h"

namespace {

class Bediening : public GestartProgramma {
 protected:
  void SetUp() override {
    GestartProgramma::SetUp();
    // Windows that wait for an answer are counted and sent away; open popups too.
    klok.setInterval(15);
    QObject::connect(&klok, &QTimer::timeout, [this] {
      if (QWidget* p = QApplication::activePopupWidget()) {
        ++vensters;
        p->close();
      }
      if (QWidget* m = QApplication::activeModalWidget()) {
        ++vensters;
        if (auto* d = qobject_cast<QDialog*>(m))
          d->reject();
        else
          m->close();
      }
    });
    klok.start();
  }
  void TearDown() override {
    klok.stop();
    GestartProgramma::TearDown();
  }

  // Runs `doe` and answers whether the user saw anything come of it; windows it left open are closed.
  bool heeft_effect(const std::function<void()>& doe) {
    const QWidgetList vensters_nu = QApplication::topLevelWidgets();
    const QSet<QWidget*> open_voor(vensters_nu.begin(), vensters_nu.end());
    const Stand voor = lees_stand();
    const int vensters_voor = vensters;
    doe();
    QTest::qWait(40);
    const bool effect = vensters != vensters_voor || !(lees_stand() == voor);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !open_voor.contains(w) && w != hoofd.get()) w->close();
    QCoreApplication::processEvents();
    return effect;
  }

  // The user's commands that lie outside this test: ending the program and the update server.
  static bool overslaan(const QString& naam) {
    return naam == QLatin1String("MNU_exit1") || naam == QLatin1String("MNU_updatebeheer");
  }

  QTimer klok;
  int vensters = 0;
};

}  // namespace

TEST_F(Bediening, EveryEnabledCommandOfTheMainWindowAndTheFormShowsSomething) {
  helpmap = test_data_map() + QStringLiteral("/Help");  // installed with the program
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  QStringList stil;
  QStringList zonder_reden;
  const QList<QPointer<QAction>> acties = venster_acties(hoofd.get(), form);
  for (const QPointer<QAction>& a : acties) {
    if (!a || a->isSeparator() || a->menu() || !a->isVisible() || overslaan(a->objectName())) continue;
    // The framework's own (a line edit's menu and the like) and the recent-files list's heading.
    if (a->objectName().isEmpty() || a->objectName() == QLatin1String("PMNU_lastfile0")) continue;
    if (!a->isEnabled()) {
      if (!zegt_waarom(a)) zonder_reden << a->objectName();
      continue;
    }
    // Choosing the language or country already chosen is no command.
    if (a->isCheckable() && a->isChecked() && a->parent() == hoofd.get() &&
        (a->objectName().startsWith(QLatin1String("SMNU_taal")) ||
         a->objectName().startsWith(QLatin1String("SMNU_land"))))
      continue;
    if (!heeft_effect([&a] { a->trigger(); })) stil << a->objectName();
  }
  QList<QPointer<QAbstractButton>> knoppen;
  for (QAbstractButton* b : hoofd->findChildren<QAbstractButton*>()) knoppen << b;
  for (const QPointer<QAbstractButton>& b : knoppen) {
    if (!b || b->window() != hoofd.get() || !b->isVisibleTo(hoofd.get()) || b->objectName().isEmpty())
      continue;
    if (b == hoofd->B_tbvactivecontrol) continue;  // off screen: it only holds the focus
    if (!b->isEnabled()) {
      if (b->toolTip().isEmpty() && b->statusTip().isEmpty()) zonder_reden << b->objectName();
      continue;
    }
    if (!heeft_effect([&b] { b->click(); })) stil << b->objectName();
  }
  // The pictures that act as buttons: the tools on the main window's left edge and those of the form.
  for (const char* naam : {"IMG_notitie", "IMG_ventilatie", "IMG_omrekentool", "IMG_rekenmachine", "IMG_save",
                           "IMG_is_favoriet_veiligheid", "IMG_is_favoriet_kabel", "L_aanrakingsveilig_tijd",
                           "L_instellen_voedingskracht2", "L_brand_en_rookklasse2", "L_brand_en_rookklasse3"})
    for (QLabel* l : hoofd->findChildren<QLabel*>(QLatin1String(naam)))
      if (l->window() == hoofd.get() && l->isVisibleTo(hoofd.get()) && l->isEnabled() &&
          !heeft_effect([l] { QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, 3)); }))
        stil << l->objectName();
  EXPECT_TRUE(stil.isEmpty()) << "do nothing: " << stil.join(u' ').toStdString();
  EXPECT_TRUE(zonder_reden.isEmpty())
      << "disabled without a reason: " << zonder_reden.join(u' ').toStdString();
}

namespace {

// The circuit values a user sees change in the undo cases below.
struct Waarden {
  double temperatuur, lengte, lengte_route2;
  bool tweede_route;
  QString omschrijving_route2;

  bool operator==(const Waarden&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Waarden& w) {
  return o << w.temperatuur << " °C, " << w.lengte << " m, route 2 " << w.tweede_route << ' '
           << w.lengte_route2 << " m '" << w.omschrijving_route2.toStdString() << '\'';
}

Waarden nu() {
  return {static_cast<double>(enkel_kabel.temp_amb), enkel_kabel.lengte, enkel_kabel_route2.lengte,
          enkel_kabel.dubbele_legwijze, enkel_kabel_route2.dubbele_legwijze_omschr};
}

class OngedaanStap : public GestartProgramma {
 protected:
  // Opens the second-route dialog with `knop`, lets `in_dialoog` work in it and closes it with OK.
  void met_tweede_route(QAbstractButton* knop,
                        const std::function<void(TEdit_tweederoute_al_form&)>& in_dialoog) {
    bool geopend = false;
    bij_volgend_venster([&](QWidget* w) {
      auto* d = dynamic_cast<TEdit_tweederoute_al_form*>(w);
      ASSERT_NE(d, nullptr);
      geopend = true;
      d->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(d));
      in_dialoog(*d);
      d->B_close->click();
    });
    knop->click();
    ASSERT_TRUE(geopend);
  }
  // The values after a step of the user's; a step that changed nothing is none.
  static void neem_op(std::vector<Waarden>& stappen) {
    if (stappen.empty() || !(stappen.back() == nu())) stappen.push_back(nu());
  }
  bool undo_aangeboden() const { return form->IMG_undo->isVisible() && form->IMG_undo->isEnabled(); }
  void ongedaan() {
    ASSERT_TRUE(undo_aangeboden());
    QTest::mouseClick(form->IMG_undo, Qt::LeftButton);
  }
  // Each undo takes back exactly one of `stappen` (the values after each step, oldest first), newest first,
  // and after the last one undo is no longer offered.
  void loop_terug(const std::vector<Waarden>& stappen) {
    for (std::size_t i = stappen.size() - 1; i > 0; --i) {
      ASSERT_EQ(nu(), stappen[i]) << "before undo " << stappen.size() - i;
      ongedaan();
      EXPECT_EQ(nu(), stappen[i - 1]) << "undo " << stappen.size() - i;
    }
    EXPECT_FALSE(undo_aangeboden()) << "nothing is left to take back";
  }
};

}  // namespace

// New, Open and Clear start the history again: the undo picture goes, also when a calculation showed it.
TEST_F(OngedaanStap, AfterClearNewOrOpenTheUndoPictureIsNotOffered) {
  enkel_kabel.temp_amb = 40;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  const std::pair<const char*, std::function<void()>> opnieuw[] = {
      {"Clear", [this] { hoofd->SB_clearvariablesonly->click(); }},
      {"New", [this] { hoofd->MNU_New1->trigger(); }},
      {"Open", [this] {
         bij_volgende_bestandsdialoog(pad(QStringLiteral("kast.amx")));
         hoofd->MNU_Open1->trigger();
       }}};
  for (const auto& [naam, begin] : opnieuw) {
    typ(form->CbB_omg_temp, QStringLiteral("45"));
    QTest::mouseClick(form->B_calculate, Qt::LeftButton);
    typ(form->CbB_omg_temp, QStringLiteral("47"), false);  // still in the field
    ASSERT_TRUE(undo_aangeboden()) << naam;
    test_presenter().antwoord(melding_knop1);  // "Overwrite all values?": yes
    begin();
    EXPECT_FALSE(undo_aangeboden()) << naam;
    // The value typed before belonged to the project replaced: the next run makes no step of it.
    QTest::mouseClick(form->B_calculate, Qt::LeftButton);
    EXPECT_FALSE(undo_aangeboden()) << naam << ", calculated";
    const Waarden daarna = nu();
    form->PAB_undo->trigger();
    EXPECT_EQ(nu(), daarna) << naam;
  }
}

// The "..." button of the second route: what OK changed is one undo step, and OK without a change none.
TEST_F(OngedaanStap, TheSecondRouteDialogIsOneUndoStep) {
  const std::pair<const char*, std::function<void(TEdit_tweederoute_al_form&)>> dialoog[] = {
      {"length",
       [](TEdit_tweederoute_al_form& d) {
         d.CbB_kabel_lengte->setFocus();
         d.CbB_kabel_lengte->lineEdit()->selectAll();
         QTest::keyClicks(d.CbB_kabel_lengte->lineEdit(), QStringLiteral("80"));
         QTest::keyClick(d.CbB_kabel_lengte->lineEdit(), Qt::Key_Tab);
       }},
      {"description",
       [](TEdit_tweederoute_al_form& d) {
         d.E_omschrijvingroute2->setFocus();
         QTest::keyClicks(d.E_omschrijvingroute2, QStringLiteral("over the roof"));
       }},
      {"nothing", [](TEdit_tweederoute_al_form&) {}}};
  for (const auto& [naam, in_dialoog] : dialoog) {
    SCOPED_TRACE(naam);
    test_presenter().antwoord(melding_knop1);  // "Overwrite all values?": yes
    hoofd->SB_clearvariablesonly->click();
    std::vector<Waarden> stappen;
    stappen.reserve(8);  // GCC 12 takes the growth of a vector made from a list for an out-of-bounds write
    stappen.push_back(nu());
    met_tweede_route(form->CB_dubbele_legwijze, [](TEdit_tweederoute_al_form&) {});
    ASSERT_TRUE(enkel_kabel.dubbele_legwijze);
    stappen.push_back(nu());
    typ(form->CbB_omg_temp, QStringLiteral("45"));
    stappen.push_back(nu());
    ASSERT_TRUE(form->B_dubbele_legwijze->isVisible());
    met_tweede_route(form->B_dubbele_legwijze, in_dialoog);
    if (!(nu() == stappen.back())) stappen.push_back(nu());
    ASSERT_EQ(stappen.size(), QLatin1String(naam) == QLatin1String("nothing") ? 3u : 4u);
    loop_terug(stappen);
  }
}

// A value typed into a field and left, then another typed at once: each is one step. An editable list left
// with the text of one of its entries runs its handler again, and the length was stored at every key.
TEST_F(OngedaanStap, EachTypedValueIsOneUndoStep) {
  const std::pair<const char*, std::function<void(std::vector<Waarden>&)>> folgen[] = {
      {"the same field twice",
       [this](std::vector<Waarden>& s) {
         typ(form->CbB_omg_temp, QStringLiteral("45"));
         neem_op(s);
         typ(form->CbB_omg_temp, QStringLiteral("47"));
         neem_op(s);
       }},
      {"a second field straight after the first",
       [this](std::vector<Waarden>& s) {
         typ(form->CbB_omg_temp, QStringLiteral("45"));
         neem_op(s);
         typ(form->CbB_kabel_lengte, QStringLiteral("30"));
         neem_op(s);
         typ(form->CbB_omg_temp, QStringLiteral("47"), false);
         neem_op(s);
       }},
      {"back into the first field without leaving the second",
       [this](std::vector<Waarden>& s) {
         typ(form->CbB_omg_temp, QStringLiteral("45"), false);
         neem_op(s);
         typ(form->CbB_kabel_lengte, QStringLiteral("30"), false);
         neem_op(s);
         typ(form->CbB_omg_temp, QStringLiteral("47"), false);
         neem_op(s);
       }},
      {"values of the fields' own lists, typed",
       [this](std::vector<Waarden>& s) {
         typ(form->CbB_omg_temp, form->CbB_omg_temp->itemText(form->CbB_omg_temp->count() - 1).trimmed());
         neem_op(s);
         typ(form->CbB_kabel_lengte, form->CbB_kabel_lengte->itemText(3).trimmed());
         neem_op(s);
         typ(form->CbB_omg_temp, form->CbB_omg_temp->itemText(1).trimmed());
         neem_op(s);
       }},
      {"a value, calculate, another value", [this](std::vector<Waarden>& s) {
         typ(form->CbB_omg_temp, QStringLiteral("45"), false);
         neem_op(s);
         QTest::mouseClick(form->B_calculate, Qt::LeftButton);
         typ(form->CbB_omg_temp, QStringLiteral("47"), false);
         neem_op(s);
       }}};
  for (const auto& [naam, stappen_van] : folgen) {
    SCOPED_TRACE(naam);
    test_presenter().antwoord(melding_knop1);  // "Overwrite all values?": yes
    hoofd->SB_clearvariablesonly->click();
    std::vector<Waarden> stappen;
    stappen.reserve(8);  // GCC 12 takes the growth of a vector made from a list for an out-of-bounds write
    stappen.push_back(nu());
    stappen_van(stappen);
    loop_terug(stappen);
  }
}
