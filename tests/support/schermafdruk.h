#pragma once
// The screenshot suite: a window rendered offscreen in Dutch, English and German to
// <AMPORA_SCREENS_DIR>/<name>_<nl|en|de>.png, so that each can be looked at as a user sees it.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// Where a caption's text is drawn inside `w`, in `w`'s own coordinates; empty for a control without one.
inline QRect tekstvak(const QWidget* w) {
  auto breedte = [w](QString tekst) {
    tekst.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int b = 0;
    for (const QString& regel : tekst.split(QLatin1Char('\n')))
      b = std::max(b, w->fontMetrics().horizontalAdvance(regel));
    return b;
  };
  const QFontMetrics maat = w->fontMetrics();
  auto regelhoogte = [&maat](const QString& tekst) {
    return maat.ascent() + maat.descent() +
           static_cast<int>(tekst.count(QLatin1Char('\n'))) * maat.lineSpacing();
  };
  // A text of width b and height h placed in `vak` as `uitlijning` says.
  auto plaats_tekst = [](QRect vak, int b, int h, Qt::Alignment uitlijning) {
    int x = vak.left();
    if (uitlijning & Qt::AlignRight)
      x = vak.right() + 1 - b;
    else if (uitlijning & Qt::AlignHCenter)
      x = vak.left() + (vak.width() - b) / 2;
    int y = vak.top() + (vak.height() - h) / 2;
    if (uitlijning & Qt::AlignTop)
      y = vak.top();
    else if (uitlijning & Qt::AlignBottom)
      y = vak.bottom() + 1 - h;
    return QRect(x, y, b, h);
  };
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->wordWrap() || l->text().trimmed().isEmpty() || !l->pixmap().isNull() ||
        Qt::mightBeRichText(l->text()))
      return {};
    QRect vak = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    vak.setLeft(vak.left() + std::max(0, l->indent()));
    return plaats_tekst(vak, breedte(l->text()), regelhoogte(l->text()), l->alignment());
  }
  const QAbstractButton* knop = qobject_cast<const QCheckBox*>(w);
  if (!knop) knop = qobject_cast<const QRadioButton*>(w);
  if (!knop || knop->text().trimmed().isEmpty()) return {};
  const bool vink = qobject_cast<const QCheckBox*>(w);
  const int vak =
      w->style()->pixelMetric(vink ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                              w) +
      w->style()->pixelMetric(vink ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                              nullptr, w);
  const QRect binnen = w->rect().adjusted(vak, 0, 0, 0);
  const QRect tekst = plaats_tekst(binnen, breedte(knop->text()), regelhoogte(knop->text()), Qt::AlignLeft);
  return w->layoutDirection() == Qt::RightToLeft ? QStyle::visualRect(Qt::RightToLeft, w->rect(), tekst)
                                                 : tekst;
}

// What `o` shows of itself in its parent's coordinates: a caption's text, a check box's or radio button's
// indicator up to the end of its text, a field, list, button or slider whole; empty for a panel or picture.
inline QRect getekend_vak(const QWidget* o) {
  const bool knop = qobject_cast<const QCheckBox*>(o) || qobject_cast<const QRadioButton*>(o);
  const QRect tekst = tekstvak(o);
  if (knop) {
    if (tekst.isEmpty()) return o->geometry();
    const QRect tot_tekst = tekst.united(
        QRect(o->layoutDirection() == Qt::RightToLeft ? o->width() - 1 : 0, tekst.top(), 1, tekst.height()));
    return tot_tekst.translated(o->pos()).intersected(o->geometry());
  }
  if (qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o) ||
      qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QAbstractButton*>(o) ||
      qobject_cast<const QAbstractSlider*>(o) || qobject_cast<const QAbstractScrollArea*>(o))
    return o->geometry();
  return tekst.isEmpty() ? QRect() : tekst.translated(o->pos()).intersected(o->geometry());
}

// Captions of `form` that another control of the same panel covers or runs into, or that their panel cuts
// off: the text of a label, check box or radio button meets a field, list, button, slider or another caption
// ("name: text (meets other)") or runs past the panel's edge ("name: text (beyond the edge of panel)").
inline QStringList overlappende_teksten(QWidget* form) {
  QStringList uit;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(form) || w->objectName().isEmpty() ||
        w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    const QRect tekst = tekstvak(w);
    if (tekst.isEmpty() || !w->parentWidget()) continue;
    const QRect eigen = tekst.translated(w->pos()).intersected(w->geometry());
    // The panel cuts off what lies beyond its edge.
    const QRect binnen = eigen.intersected(w->parentWidget()->rect());
    if (binnen.width() + 1 < eigen.width() || binnen.height() + 1 < eigen.height())
      uit << QStringLiteral("%1: \"%2\" (beyond the edge of %3)")
                 .arg(w->objectName(), w->property("text").toString(), w->parentWidget()->objectName());
    for (QObject* kind : w->parentWidget()->children()) {
      auto* o = qobject_cast<QWidget*>(kind);
      if (!o || o == w || !o->isVisibleTo(form) || o->isWindow()) continue;
      // Two captions that meet are named once.
      if (qobject_cast<QLabel*>(o) && qobject_cast<QLabel*>(w) && std::less<QObject*>()(o, w)) continue;
      const QRect samen = eigen.intersected(getekend_vak(o));
      if (samen.width() > 1 && samen.height() > 1)
        uit << QStringLiteral("%1: \"%2\" (meets %3)")
                   .arg(w->objectName(), w->property("text").toString(),
                        o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                  : o->objectName());
    }
  }
  return uit;
}

// Captions of `form` drawn in a colour too close to what lies behind them to be read, as a disabled
// text in the grey of its panel: no pixel of the text's place stands out from the rest by a clear step.
inline QStringList onleesbare_teksten(QWidget* form) {
  QStringList uit;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(form) || w->objectName().isEmpty() ||
        w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    const QRect tekst = tekstvak(w).intersected(w->rect());
    if (tekst.width() < 2 || tekst.height() < 2) continue;
    const QImage beeld = w->grab(tekst).toImage();
    int licht = 0, donker = 255;
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) {
        const int g = qGray(beeld.pixel(x, y));
        licht = std::max(licht, g);
        donker = std::min(donker, g);
      }
    if (licht - donker < 32)
      uit << QStringLiteral("%1: \"%2\" (contrast %3)")
                 .arg(w->objectName(), w->property("text").toString())
                 .arg(licht - donker);
  }
  return uit;
}

// `na_taal` runs after the texts of each language are applied (a window's own refresh of shown values).
// Returns false when a picture could not be written. The language index is restored afterwards. Every form
// of the suite is also checked, in each language, for captions wider than their controls, captions that
// hardly show against their background and captions that meet another control or their panel's edge.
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
    const QStringList onleesbaar = onleesbare_teksten(form);
    EXPECT_TRUE(onleesbaar.isEmpty())
        << naam.toStdString() << " (" << achtervoegsel[taal] << ") hardly shows:\n  "
        << onleesbaar.join(QStringLiteral("\n  ")).toStdString();
    const QStringList bedekt = overlappende_teksten(form);
    EXPECT_TRUE(bedekt.isEmpty()) << naam.toStdString() << " (" << achtervoegsel[taal] << ") overlaps:\n  "
                                  << bedekt.join(QStringLiteral("\n  ")).toStdString();
  }
  taal_index = was;
  pas_schermteksten_toe(form, taal_index);
  return gelukt;
}
