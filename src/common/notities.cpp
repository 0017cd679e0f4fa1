#include "notities.h"

#include "instellingen.h"
#include "keuzelijst.h"
#include "melding.h"
#include "presenter.h"
#include "printen.h"
#include "schermmaat.h"

Notitieblok notitieblok1(1);
Notitieblok notitieblok2(2);

Notitieblok& notitieblok(int pad) {
  return pad == 2 ? notitieblok2 : notitieblok1;
}

void Notitieblok::gewijzigd(bool uit_venster) {
  // Both pads are saved with the project, so a change in either counts as unsaved notes.
  notities_gewijzigd = true;
  if (!uit_venster && bij_wijziging) bij_wijziging();
}

void Notitieblok::voeg_toe(const QString& regel) {
  regels_.append(regel);
  gewijzigd(false);
}

void Notitieblok::wis() {
  regels_.clear();
  gewijzigd(false);
}

void Notitieblok::zet_regels(const QStringList& regels) {
  regels_ = regels;
  gewijzigd(false);
}

void Notitieblok::zet_tekst_uit_venster(const QString& tekst) {
  QStringList regels;
  if (!tekst.isEmpty()) {
    regels = tekst.split(QLatin1Char('\n'));
    if (tekst.endsWith(QLatin1Char('\n'))) regels.removeLast();
  }
  if (regels == regels_) return;
  regels_ = regels;
  gewijzigd(true);
}

namespace {

void toon_notitieblok(int pad, int links, int boven, int breedte, int kleur, const QString& nl,
                      const QString& en, const QString& de, bool zoeken_verbergen, bool modaal) {
  NotitieVenster& v = notitieblok(pad).venster;
  v.links = schaal(links);
  v.boven = schaal(boven);
  v.breedte = schaal(breedte);
  v.memo_focus = true;
  v.kleur = kleur;
  v.zoeken_zichtbaar = !zoeken_verbergen;
  v.modaal = modaal;
  static const char* const zoek[3] = {"&Zoek", "&Find", "&Suchen"};
  static const char* const volgende[3] = {"&Volgende", "&Next", "&Nächste"};
  static const char* const sluiten[3] = {"&Sluiten", "&Close", "&Schließen"};
  if (taal_index >= 0 && taal_index <= 2) {
    const int t = taal_index;
    v.B_zoek_caption = QString::fromUtf8(zoek[t]);
    v.B_zoeknext_caption = QString::fromUtf8(volgende[t]);
    v.B_close_caption = QString::fromUtf8(sluiten[t]);
    const QString* titels[3] = {&nl, &en, &de};
    v.Caption = *titels[t];
  }
  if (pad == 1) {
    v.B_zoeknext_zichtbaar = false;
    notitieblok1.zoek_volgnummer = 1;
  }
  presenter().notitieblok_tonen(pad, v);
}

void open_notitieblok(int pad, bool met_tip, int& tipvlag) {
  if (met_tip && tipvlag == 0) {
    MeldingArgs m;
    m.soort = melding_tip;
    m.tekst[0] = {
        QStringLiteral("Er wordt nu een notitie blok geopend.\rDit kan nuttig zijn om naderhand te "
                       "herinneren op basis van welke achtergronden u de parameters heeft ingesteld."),
        QStringLiteral("\rDe aantekeningen worden mee bewaard bij 'Bestand opslaan'.")};
    m.tekst[1] = {QStringLiteral("A notebook will now open.\rThis can be useful to remember later on which "
                                 "backgrounds you set the parameters on."),
                  QStringLiteral("\rThe notes will be saved with 'Save file'.")};
    m.tekst[2] = {
        QStringLiteral("Es öffnet sich jetzt ein Notizbuch.\rDies kann nützlich sein, um sich später "
                       "daran zu erinnern, auf welchen Hintergründen Sie die Parameter eingestellt haben."),
        QStringLiteral("\rDie Notizen werden mit 'Datei speichern' mit gespeichert.")};
    m.knop[0][1] = QStringLiteral("niet meer tonen");
    m.focus = 2;
    if (toon_melding(m) == melding_knop2) tipvlag = 1;
  }
  const int geel = kleur_rgb(255, 255, 128);
  if (pad == 1)
    toon_notitieblok(1, 25, 400, 641, geel, QStringLiteral("Notities 1 bij uw berekening"),
                     QStringLiteral("Clarification 1 to your calculation"),
                     QStringLiteral("Notizen 1 zu Ihrer Berechnung"), false, false);
  else
    toon_notitieblok(2, 50, 445, 641, geel, QStringLiteral("Notities 2 bij uw berekening"),
                     QStringLiteral("Clarification 2 to your calculation"),
                     QStringLiteral("Notizen 2 zu Ihrer Berechnung"), false, false);
}

void print_notitieblok(const Notitieblok& blok, int kolom, bool nieuwe_pagina) {
  static const char* const kop[aantal_talen] = {"NOTITIE", "NOTE ", "NOTIZ ", "REMARQUE ", "NOTA ", "NOTA "};
  Canvas& c = printer_canvas();
  const double regelhoogte = print_regelhoogte;
  const PrintFont bewaard = c.font();
  PrintFont arial = bewaard;
  arial.naam = QStringLiteral("arial");
  arial.grootte = 10;
  c.zet_font(arial);
  print_regelhoogte = 1.1;

  if (blok.aantal() >= 1) {
    if (nieuwe_pagina) {
      start_nieuwe_pagina(1, true);
      print_paginanummer(1, true);
    }
    print_regel(kolom, true, QString());
    print_vet(true);
    const int taal = (taal_index >= 0 && taal_index < aantal_talen) ? taal_index : 1;
    print_regel(kolom, true, QString::fromUtf8(kop[taal]));
    print_vet(false);
    print_regel(kolom, true, QString());
    print_regel(kolom, true, QString());
    for (const QString& regel : blok.regels()) print_regel(kolom, true, regel);
    print_regel(kolom, true, QString());
  }
  for (int i = 0; i < 3; ++i) print_regel(1, true, QString());

  print_regelhoogte = regelhoogte;
  PrintFont terug = c.font();
  terug.naam = bewaard.naam;
  terug.grootte = bewaard.grootte;
  c.zet_font(terug);
}

bool zoek_in_notitieblok(Notitieblok& blok) {
  NotitieVenster& v = blok.venster;
  const QString& zoek = v.CbB_zoek.text;
  int treffers = 0;
  int offset = 0;
  if (!zoek.isEmpty()) {
    for (int r = 0; r < blok.aantal(); ++r) {
      const QString& regel = blok.regels()[r];
      // Compared without case on the line itself: an upper-cased copy can be longer ("ß" becomes
      // "SS") and would shift the selection.
      const int positie = static_cast<int>(regel.indexOf(zoek, 0, Qt::CaseInsensitive));
      if (positie >= 0 && ++treffers == blok.zoek_volgnummer) {
        ++blok.zoek_volgnummer;
        v.memo_focus = true;
        v.selectie_start = offset + positie;
        v.selectie_lengte = static_cast<int>(zoek.size());
        v.selectie_regel = r;
        v.selectie_kolom = positie;
        return true;
      }
      offset += static_cast<int>(regel.size()) + 2;
    }
  }
  v.CbB_zoek.kleur = kleur_rood;
  meld_niets_meer_te_vinden();
  v.CbB_zoek.kleur = kleur_lichtgeel;
  return false;
}

}  // namespace

void open_notitieblok1(bool met_tip, int& tipvlag) {
  open_notitieblok(1, met_tip, tipvlag);
}
void open_notitieblok2(bool met_tip, int& tipvlag) {
  open_notitieblok(2, met_tip, tipvlag);
}

void toon_notitieblok1(int links, int boven, int breedte, int kleur, const QString& nl, const QString& en,
                       const QString& de, bool zoeken_verbergen, bool modaal) {
  toon_notitieblok(1, links, boven, breedte, kleur, nl, en, de, zoeken_verbergen, modaal);
}

void toon_notitieblok2(int links, int boven, int breedte, int kleur, const QString& nl, const QString& en,
                       const QString& de, bool zoeken_verbergen, bool modaal) {
  toon_notitieblok(2, links, boven, breedte, kleur, nl, en, de, zoeken_verbergen, modaal);
}

void wis_notitieblok1() {
  notitieblok1.wis();
}
void wis_notitieblok2() {
  notitieblok2.wis();
}

void print_notitieblok1(int kolom, int, bool nieuwe_pagina) {
  print_notitieblok(notitieblok1, kolom, nieuwe_pagina);
}
void print_notitieblok2(int kolom, int, bool nieuwe_pagina) {
  print_notitieblok(notitieblok2, kolom, nieuwe_pagina);
}

bool zoek_in_notitieblok1() {
  return zoek_in_notitieblok(notitieblok1);
}
bool zoek_in_notitieblok2() {
  return zoek_in_notitieblok(notitieblok2);
}

void notitie_zoek_klik(int pad) {
  Notitieblok& blok = notitieblok(pad);
  NotitieVenster& v = blok.venster;
  if (!v.CbB_zoek.zichtbaar) {
    v.CbB_zoek.zichtbaar = true;
    v.memo_focus = false;
    return;
  }
  v.memo_focus = false;
  blok.zoek_volgnummer = 1;
  if (zoek_in_notitieblok(blok)) v.B_zoeknext_zichtbaar = true;
  const QString tekst = v.CbB_zoek.text;
  if (!tekst.isEmpty() && !v.CbB_zoek.items.contains(tekst)) {
    if (v.CbB_zoek.items.size() < 2)
      v.CbB_zoek.items.append(tekst);
    else
      v.CbB_zoek.items.prepend(tekst);
  }
}

void notitie_volgende_klik(int pad) {
  Notitieblok& blok = notitieblok(pad);
  NotitieVenster& v = blok.venster;
  if (zoek_in_notitieblok(blok)) return;
  v.B_zoeknext_zichtbaar = false;
  if (v.CbB_zoek.zichtbaar) v.memo_focus = false;
}
