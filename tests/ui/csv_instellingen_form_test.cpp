#include "ui/csv_instellingen_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/csv_instellingen.h"
#include "common/instellingen.h"
#include "common/register.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

void druk(QWidget* w, int toets) {
  QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
  QApplication::sendEvent(w, &neer);
  QKeyEvent op(QEvent::KeyRelease, toets, Qt::NoModifier);
  QApplication::sendEvent(w, &op);
}

TEST(CsvInstellingenForm, ShowsTheLoadedSettingsAndStoresThemOnClose) {
  csv_instellingen = {false, 1, s("space")};
  Ttovucsv_form form;
  form.show();
  EXPECT_FALSE(form.CB_surroundwithquotes->isChecked());
  EXPECT_EQ(form.rg_itemindex(), 1);
  EXPECT_EQ(form.CbB_seperator->currentText(), s("space"));

  form.CB_surroundwithquotes->setChecked(true);
  form.RG_item[0]->setChecked(true);
  form.CbB_seperator->setEditText(s(";"));
  form.B_close->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsquoates")), s("true"));
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsitemindex")), s("0"));
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsseperator")), s(";"));
  EXPECT_EQ(csv_scheidingsteken, QLatin1Char(';'));
}

TEST(CsvInstellingenForm, EnterDoesNotCloseButTheTitleBarCloseStores) {
  csv_instellingen = {true, 0, s("tab")};
  Ttovucsv_form form;
  form.show();
  druk(&form, Qt::Key_Return);
  druk(form.CbB_seperator, Qt::Key_Enter);
  EXPECT_TRUE(form.isVisible());

  form.RG_item[1]->setChecked(true);
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsitemindex")), s("1"));
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsseperator")), s("tab"));
  EXPECT_EQ(csv_scheidingsteken, QChar(9));
}

TEST(CsvInstellingenForm, ChoosingARadioItemWhileHiddenIsWhatTheWindowShowsNext) {
  csv_instellingen = {true, 1, s("\t")};
  Ttovucsv_form form;
  form.zet_rg_itemindex(0);
  EXPECT_EQ(csv_instellingen.decimaal_item, 0);
  form.show();
  EXPECT_EQ(form.rg_itemindex(), 0);
  EXPECT_EQ(form.findChild<QComboBox*>(s("CbB_seperator")), form.CbB_seperator);
  EXPECT_FALSE(form.B_close->isDefault());
}
}  // namespace
