// Puts the field hints on the controls of the calculation form: the builders write plain text with a
// carriage return between lines, a tooltip takes a line feed.
#include "app/kabelu1_hints_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/berekening.h"
#include "app/hints.h"
#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/platform.h"

using namespace kabelu1;

namespace {

QString als_tooltip(QString hint) {
  return hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString als_hint(QString tooltip) {
  return tooltip.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

void zet_veldtekst(QWidget* w, const QString& tekst) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(tekst);
  else if (auto* c = qobject_cast<QComboBox*>(w))
    zet_tekst(c, tekst);
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    zet_tekst(e, tekst);
}

void pas_toe(Tkabelu1_form& f, const Veldhints& uit) {
  for (const auto& [naam, hint] : uit.hint)
    if (QWidget* w = f.findChild<QWidget*>(naam)) w->setToolTip(als_tooltip(hint));
  for (const auto& [naam, tekst] : uit.tekst)
    if (QWidget* w = f.findChild<QWidget*>(naam)) zet_veldtekst(w, tekst);
  if (uit.CB_is_fb) zet_vinkje(f.CB_is_fb, *uit.CB_is_fb);
  if (uit.naast_elkaar_als_resultaat) {
    if (*uit.naast_elkaar_als_resultaat)
      zet_resultaatkleuren(f.CbB_kabel_naast_elkaar);
    else
      zet_kleuren(f.CbB_kabel_naast_elkaar, invoerkleur(), 0);
  }
}

}  // namespace

void toon_veldhints(Tkabelu1_form& f, bool geldig) {
  platform().zet_wachtcursor(true);
  if (geldig)
    f.zet_resultaatknoppen_enabled(true);
  else
    f.markeer_resultaten_oud();
  f.toon_kabel_lengte(geldig);
  f.toon_voedingskracht_instelling();

  Hintbron h = hintbron_enkel();
  h.I_cap = I_cap;
  h.CB_is_fb_zichtbaar = !f.CB_is_fb->isHidden();
  h.CbB_temp_panel_zichtbaar = !f.CbB_temp_panel->isHidden();
  h.naast_elkaar_lijst = lijst_items(f.CbB_kabel_naast_elkaar);
  h.getoonde_hint = [&f](const QString& naam) {
    const QWidget* w = f.findChild<QWidget*>(naam);
    return w ? als_hint(w->toolTip()) : QString();
  };
  bouw_veldhints(h, geldig);
  pas_toe(f, h.uit);
  platform().zet_wachtcursor(false);
}
