#include "dialogs/supply/spanningsstelsel_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "model/meldingvlaggen.h"

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "app/kabelu1_teksten.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "model/modules.h"
#include "schermafdruk.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

class SpanningsstelselForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    registreer_kabelu1_tekstbouwers();
    installeer_spanningsstelsel_forms();
    lijst1& c = enkel_circuit;
    c.stelsel = 1;
    c.fasen_is_3 = true;
    c.aanraak_veilig = 1;
    c.lichaamsvochtigheid = 1;
    c.medisch = false;
    c.TT_IT_vreemde_delengeaard = false;
    c.TT_IT_vreemde_delengeaard_default_TT = true;
    enkel_kabel.nul = 1;
    enkel_kabel.aarde = 1;
    enkel_kabel.afgeschermd = 0;
    enkel_kabel.doorsnedenr = 5;
    enkel_kabel.aardverspreidingsweerstand = 30;
    enkel_kabel.extraAardedraadweerstand_R = 0.2;
  }
  void TearDown() override {
    installeer_spanningsstelsel_scherm(nullptr);
    installeer_afschakeltijd_scherm(nullptr);
    f().hide();
    g().hide();
  }
  static TEdit_spanningsstelsel_al_form& f() { return Edit_spanningsstelsel_al_form(); }
  static TEdit_alleswatmetafs_tijd_temakenheeft_al_form& g() { return Edit_alleswatmetafs_tijd_temakenheeft_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void klik(RadioGroep* rg, int index) { rg->knop(index)->click(); }
};

TEST_F(SpanningsstelselForm, InstallingTheFormsEnablesBothRoutines) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_spanningsstelsel")));
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_alleswatmetafs_tijd_temakenheeft")));
}

TEST_F(SpanningsstelselForm, ChoosingTTShowsTheElectrodeRowAndStoresWhatIsTyped) {
  bool rij = false, tn = true, vinkje = false, lichaam = false, lichaam_na = true;
  bij_volgend_venster([&](QWidget*) {
    rij = f().E_aardverspreidingsweerstand->isVisible();
    tn = f().RG_spanningsstelsel_TN->isVisible();
    vinkje = f().CB_TT_IT_vreemde_delengeaard->isChecked();
    lichaam = f().RG_lichaamsvochtigheid->isVisible();
    typ(f().E_aardverspreidingsweerstand, "12,5");
    typ(f().E_extraAardedraadweerstand_R, "abc");
    klik(f().RG_lichaamsvochtigheid, 3);
    klik(f().RG_aanraakveilig, 0);
    lichaam_na = f().RG_lichaamsvochtigheid->isVisible();
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  edit_spanningsstelsel(1, 1, enkel_circuit, enkel_kabel);
  EXPECT_TRUE(rij);
  EXPECT_FALSE(tn);
  EXPECT_TRUE(vinkje);
  EXPECT_TRUE(lichaam);
  EXPECT_FALSE(lichaam_na);
  EXPECT_EQ(enkel_circuit.stelsel, 2);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 0);
  EXPECT_EQ(enkel_circuit.lichaamsvochtigheid, 3);
  EXPECT_TRUE(enkel_circuit.TT_IT_vreemde_delengeaard);
  EXPECT_DOUBLE_EQ(enkel_kabel.aardverspreidingsweerstand, 12.5);
  EXPECT_DOUBLE_EQ(enkel_kabel.extraAardedraadweerstand_R, 0.2);  // "abc" is refused
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(SpanningsstelselForm, ClosingByEscapeStillAppliesAndTheTNNoteCanBeSilenced) {
  enkel_kabel.nul = 0;
  p().antwoord(melding_knop2);  // the TN-C/TN-S note: do not show again
  getoond_melding_067 = 0;
  bij_volgend_venster([&](QWidget*) {
    klik(f().RG_spanningsstelsel_TN, 1);
    klik(f().RG_medischeruimte, 1);
    QTest::keyClick(&f(), Qt::Key_Escape);
  });
  edit_spanningsstelsel(1, 0, enkel_circuit, enkel_kabel);
  ASSERT_EQ(aantal_meldingen(), 2) << regel(0, 0).toStdString();  // the note, then the TN-S correction
  EXPECT_EQ(getoond_melding_067, 1);
  EXPECT_TRUE(enkel_circuit.medisch);
  EXPECT_EQ(enkel_kabel.nul, 1);
}

TEST_F(SpanningsstelselForm, DisconnectionTimeFormCancelKeepsAndOkWrites) {
  enkel_veiligheid.is_eindgroep = 0;
  bool focus_op_annuleren = false, vinkje_zichtbaar = true;
  bij_volgend_venster([&](QWidget*) {
    focus_op_annuleren = g().focusWidget() == g().B_cancel;
    klik(g().RG_spanningsstelsel, 2);
    g().CbB_is_eindgroep1->setCurrentIndex(2);
    QTest::mouseClick(g().B_cancel, Qt::LeftButton);
  });
  edit_alleswatmetafs_tijd_temakenheeft(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_TRUE(focus_op_annuleren);
  EXPECT_EQ(enkel_circuit.stelsel, 1);
  EXPECT_EQ(enkel_veiligheid.is_eindgroep, 0);

  bij_volgend_venster([&](QWidget*) {
    vinkje_zichtbaar = g().CB_TT_IT_vreemde_delengeaard->isVisible();
    klik(g().RG_spanningsstelsel, 1);
    g().CbB_aanraakveilig1->setCurrentIndex(0);
    g().CbB_is_eindgroep1->setCurrentIndex(1);
    QTest::mouseClick(g().B_close, Qt::LeftButton);
  });
  edit_alleswatmetafs_tijd_temakenheeft(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_FALSE(vinkje_zichtbaar);
  EXPECT_EQ(enkel_circuit.stelsel, 2);
  EXPECT_TRUE(enkel_circuit.TT_IT_vreemde_delengeaard);
  EXPECT_EQ(enkel_circuit.aanraak_veilig, 0);
  EXPECT_EQ(enkel_veiligheid.is_eindgroep, 1);
}

TEST_F(SpanningsstelselForm, TextsInEveryLanguageAndScreenshots) {
  for (QWidget* w : {static_cast<QWidget*>(&f()), static_cast<QWidget*>(&g())})
    EXPECT_TRUE(controleer_schermteksten(w).isEmpty()) << controleer_schermteksten(w).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().RG_lichaamsvochtigheid->items().value(3), QStringLiteral("BB3: Unterwasser (angepasste vorsorge)"));
  EXPECT_EQ(f().L_kontaktweerstand->text(), QStringLiteral("Kontakt Übergangswiderstand"));
  pas_schermteksten_toe(&g(), 0);
  EXPECT_EQ(g().CbB_aanraakveilig1->count(), 3);
  EXPECT_EQ(g().CbB_is_eindgroep1->count(), 3);
  EXPECT_EQ(g().windowTitle(), QStringLiteral("instellingen maximale kortsluittijd"));
  pas_schermteksten_toe(&f(), taal_index);
  pas_schermteksten_toe(&g(), taal_index);

  // Every variant of the earthing-system form in view: TT with its electrode row and contact resistance.
  SpanningsstelselVenster& v = spanningsstelsel_venster;
  v.RG_spanningsstelsel = 1;
  v.RG_aanraakveilig = 2;
  v.RG_lichaamsvochtigheid = 1;
  v.E_aardverspreidingsweerstand = QStringLiteral("30");
  v.E_extraAardedraadweerstand_R = QStringLiteral("0");
  v.E_kontaktweerstand = QStringLiteral("0.25");
  v.kontaktweerstand_zichtbaar = true;
  toon_stelsel_plaatje();
  f().vul_form();
  EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_spanningsstelsel_al_form")));

  AfschakeltijdVenster& a = afschakeltijd_venster;
  a.RG_spanningsstelsel = 1;
  a.CbB_aanraakveilig1 = 1;
  a.CbB_is_eindgroep1 = 1;
  a.kleur = geef_invulform_kleur(1, 1);
  toon_keuze_vreemde_delen();
  g().vul_form();
  EXPECT_TRUE(maak_schermafdrukken(&g(), QStringLiteral("TEdit_alleswatmetafs_tijd_temakenheeft_al_form")));
}

}  // namespace
