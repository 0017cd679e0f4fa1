#pragma once
// The screenshot suite: a window rendered offscreen in Dutch, English and German to
// <AMPORA_SCREENS_DIR>/<name>_<nl|en|de>.png, so that each can be looked at as a user sees it.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "ui/schermteksten_qt.h"

// Without AMPORA_SCREENS_DIR (a test program started by hand) the pictures go to the build folder's
// screens/ beside bin/, never into the source tree.
inline QString schermafdruk_map() {
  const QString map = qEnvironmentVariable("AMPORA_SCREENS_DIR",
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/../screens"));
  QDir().mkpath(map);
  return map;
}

// The captions of `form` that are wider than their control: labels that do not wrap, buttons, check boxes
// and radio buttons on show, each as "name: text (needs N px, has M px)".
inline QStringList afgekapte_teksten(QWidget* form) {
  QStringList uit;
  auto meld = [&uit](const QWidget* w, const QString& tekst, int nodig, int heeft) {
    if (nodig > heeft + 1)
      uit << QStringLiteral("%1: \"%2\" (needs %3 px, has %4 px)").arg(w->objectName(), tekst).arg(nodig).arg(heeft);
  };
  auto breedte = [](const QWidget* w, QString tekst) {
    tekst.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int b = 0;
    for (const QString& regel : tekst.split(QLatin1Char('\n'))) b = std::max(b, w->fontMetrics().horizontalAdvance(regel));
    return b;
  };
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(form) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull() || Qt::mightBeRichText(l->text())) continue;
      meld(l, l->text(), breedte(l, l->text()) + 2 * l->margin() + std::max(0, l->indent()), l->contentsRect().width());
      // A line's ascent and descent must fit as well: a letter taller than its label loses its descenders.
      const int regels = static_cast<int>(l->text().count(QLatin1Char('\n'))) + 1;
      const QFontMetrics maat = l->fontMetrics();
      const int hoog = maat.ascent() + maat.descent() + (regels - 1) * maat.lineSpacing();
      if (hoog > l->contentsRect().height() + 1)
        uit << QStringLiteral("%1: \"%2\" (needs %3 px high, has %4 px)")
                   .arg(l->objectName(), l->text()).arg(hoog).arg(l->contentsRect().height());
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
      if (k->text().isEmpty()) continue;
      const int vak = k->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, k) +
                      k->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, k);
      meld(k, k->text(), breedte(k, k->text()) + vak, k->width());
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      if (r->text().isEmpty()) continue;
      const int vak = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                      r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
      meld(r, r->text(), breedte(r, r->text()) + vak, r->width());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      if (b->text().isEmpty()) continue;
      const int rand = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 3;
      const int ikoon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
      meld(b, b->text(), breedte(b, b->text()) + rand + ikoon, b->width());
    }
  }
  return uit;
}

// `na_taal` runs after the texts of each language are applied (a window's own refresh of shown values).
// Returns false when a picture could not be written. The language index is restored afterwards. Every form
// of the suite is also checked for captions wider than their controls, in each language.
inline bool maak_schermafdrukken(QWidget* form, const QString& naam,
                                 const std::function<void(int)>& na_taal = nullptr) {
  static const char* const achtervoegsel[] = {"nl", "en", "de"};
  const int was = taal_index;
  bool gelukt = true;
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    pas_schermteksten_toe(form, taal);
    if (na_taal) na_taal(taal);
    form->show();
    QApplication::processEvents();
    const QString pad = schermafdruk_map() + QLatin1Char('/') + naam + QLatin1Char('_') +
                        QLatin1String(achtervoegsel[taal]) + QStringLiteral(".png");
    gelukt = form->grab().save(pad) && gelukt;
    const QStringList afgekapt = afgekapte_teksten(form);
    EXPECT_TRUE(afgekapt.isEmpty()) << naam.toStdString() << " (" << achtervoegsel[taal] << ") clips:\n  "
                                    << afgekapt.join(QStringLiteral("\n  ")).toStdString();
  }
  taal_index = was;
  pas_schermteksten_toe(form, taal_index);
  return gelukt;
}
