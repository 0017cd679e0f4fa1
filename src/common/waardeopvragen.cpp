#include "waardeopvragen.h"

#include <algorithm>

#include "instellingen.h"
#include "knopteksten.h"
#include "presenter.h"

WaardeopvragenVenster tovuwaardeopvragen_form;
QString waardeopvragen_helpsleutel;

Keuzeveld& WaardeopvragenVenster::CbB_edit(int rij) {
  switch (rij) {
    case 1:
      return CbB_edit1;
    case 2:
      return CbB_edit2;
    case 3:
      return CbB_edit3;
    default:
      return CbB_edit4;
  }
}

QString waardeopvragen_helptag(int rij) {
  return QStringLiteral("tovuwaardeopvragen.") + waardeopvragen_helpsleutel + QLatin1Char('.') +
         QString::number(rij);
}

bool opvragen_waarde(const WaardeopvragenArgs& args) {
  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  waardeopvragen_helpsleutel = args.helpsleutel;

  for (int rij = 1; rij <= 4; ++rij) {
    const bool zichtbaar = args.rij_zichtbaar[rij];
    if (!zichtbaar) v.CbB_edit(rij).items.clear();
    v.L_links[rij].zichtbaar = zichtbaar;
    v.L_rechts[rij].zichtbaar = zichtbaar;
    v.CbB_edit(rij).zichtbaar = zichtbaar;
  }
  v.B_cancel_zichtbaar = args.annuleren;

  // The dialog has texts for five languages; any other language is shown in English.
  const int taal = (taal_index >= 0 && taal_index < waardeopvragen_talen) ? taal_index : 1;
  v.Caption = QString(taal == 4 ? 3 : 13, QLatin1Char(' ')) + args.caption[taal];
  for (int rij = 1; rij <= 4; ++rij) {
    v.L_links[rij].tekst = args.links[rij][taal];
    v.L_rechts[rij].tekst = args.rechts[rij][taal];
  }

  // Until the screen texts have filled the standard captions, the buttons still need a caption.
  static const char* const sluiten[3] = {"&Sluiten", "&Close", "&Schließen"};
  static const char* const annuleren[3] = {"&Annuleren", "C&ancel", "&Abbrechen"};
  const int t3 = taal <= 2 ? taal : 1;
  v.B_close_caption = knop_sluiten.isEmpty() ? QString::fromUtf8(sluiten[t3]) : knop_sluiten;
  v.B_close_hint = hint_sluiten;
  v.B_cancel_caption = knop_annuleren.isEmpty() ? QString::fromUtf8(annuleren[t3]) : knop_annuleren;
  v.B_cancel_hint = hint_annuleren;

  v.kleur = args.kleur <= 0 ? 0x00FDFDFD : args.kleur;
  for (int rij = 1; rij <= 4; ++rij) {
    Keuzeveld& box = v.CbB_edit(rij);
    box.vaste_lijst = args.vaste_lijst[rij];
    QString hint = args.hint[rij][taal];
    if (hint.isEmpty()) hint = args.links[rij][taal];
    box.hint = QLatin1Char(' ') + hint + QLatin1Char(' ');
    box.dropdown_regels = std::min<int>(static_cast<int>(box.items.size()), 15);
  }

  v.focus_rij = 0;
  for (int rij = 1; rij <= 4 && v.focus_rij == 0; ++rij)
    if (args.rij_zichtbaar[rij] && (args.focus == 0 || args.focus == rij)) v.focus_rij = rij;

  const bool ok = presenter().waarde_opvragen(v);
  for (int rij = 1; rij <= 4; ++rij) v.CbB_edit(rij).zichtbaar = true;
  return ok;
}
