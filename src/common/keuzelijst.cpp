#include "keuzelijst.h"

#include "instellingen.h"
#include "melding.h"
#include "presenter.h"
#include "schermmaat.h"
#include "woorden.h"

LijstVenster tovulistbox_form;
LijstOmschrijvingen lijst_omschrijving;
int zoek_volgnummer = 1;
int typ_aantal = 0;
QString typ_letters;

void meld_niets_meer_te_vinden() {
  toon_melding(melding_waarschuwing, QString(), QStringLiteral("Niets meer te vinden"), QString(),
               QStringLiteral("Nothing more to be found"), QString(), QStringLiteral("Nichts mehr zu finden"),
               QString());
}

int lijst_centreer(int scherm, int venster) {
  return rond_even(scherm / 2.0 - venster / 2.0);
}

void toon_lijst_omschrijving(const QString& tekst) {
  tovulistbox_form.Label1 = (tekst == QStringLiteral("-")) ? QString() : tekst;
}

void toon_lijst(int breedte, int hoogte, int links, int boven, int kleur,
                const LijstOmschrijvingen& omschrijvingen, const QString& nl, const QString& en,
                const QString& de, int index, bool selecteren, bool annuleren, bool zoeken, bool op_positie) {
  LijstVenster& v = tovulistbox_form;
  v.breedte = breedte;
  v.hoogte = hoogte;
  v.links = links;
  v.boven = boven;
  v.op_positie = op_positie;
  v.label_breedte = breedte - schaal(25);

  lijst_omschrijving = omschrijvingen;
  toon_lijst_omschrijving(lijst_omschrijving.tekst(index));
  v.paneelkleur = kleur;

  if (taal_index == 0) v.Caption = QStringLiteral("  ") + nl;
  if (taal_index == 1) v.Caption = QStringLiteral("  ") + en;
  if (taal_index == 2) v.Caption = QStringLiteral("  ") + de;

  v.ListBox1.zet_itemindex(index);
  v.B_zoeknext_zichtbaar = false;
  v.CbB_zoek.zichtbaar = false;
  typ_aantal = 0;
  zoek_volgnummer = 1;
  v.B_zoek_links = schaal(7) + 2;

  if (selecteren) {
    static const char* const sluiten[3] = {"&Selecteren", "&Select", "&Selektieren"};
    static const char* const annuleer[3] = {"&Annuleren", "&Cancel", "&Abbrechen"};
    static const char* const zoek[3] = {"&Zoek", "&Find", "S&uchen"};
    static const char* const volgende[3] = {"&Volgende", "&Next", "&Nächste"};
    static const char* const hint[3] = {
        " Type letters om naar de eerstvolgende overeenkomstig uit de lijst met deze letter te "
        "springen \r (met een spatie wordt dat springen hersteld)",
        " Type letters to jump to the next corresponding one from the list with this letter \r"
        " (a space restores that jumping)",
        " Geben Sie Buchstaben ein, um zum nächsten entsprechenden Buchstaben aus der Liste mit "
        "diesem Buchstaben zu springen \r (Ein Leerzeichen stellt das Springen wieder her)"};
    if (taal_index >= 0 && taal_index <= 2) {
      const int t = taal_index;
      v.B_close_caption = QString::fromUtf8(sluiten[t]);
      v.B_cancel_caption = QString::fromUtf8(annuleer[t]);
      v.B_zoek_caption = QString::fromUtf8(zoek[t]);
      v.B_zoeknext_caption = QString::fromUtf8(volgende[t]);
      v.ListBox1.hint = QString::fromUtf8(hint[t]);
    }
    v.focus = LijstFocus::lijst;
  } else {
    v.B_close_caption = QStringLiteral("OK");
    v.focus = LijstFocus::sluiten;
  }
  v.B_cancel_zichtbaar = annuleren;
  v.B_zoek_zichtbaar = zoeken;
}

int toon_keuzelijst() {
  if (presenter().lijst_tonen(tovulistbox_form) == 2) tovulistbox_form.ListBox1.itemindex = -1;
  return tovulistbox_form.ListBox1.itemindex;
}

void lijst_klik_entry(int index) {
  LijstVenster& v = tovulistbox_form;
  v.ListBox1.zet_itemindex(index);
  toon_lijst_omschrijving(lijst_omschrijving.tekst(v.ListBox1.itemindex));
}

void lijst_typ_teken(QChar teken, bool zoekbediening_focus) {
  const ushort code = teken.unicode();
  const bool cijfer_of_letter = code < 128 && (teken.isDigit() || teken.isLetter());
  if (!cijfer_of_letter || zoekbediening_focus) {
    typ_aantal = 0;
    return;
  }
  // The sixth letter in a row only resets the count; the seventh starts a new word.
  typ_aantal = (typ_aantal + 1) % 6;
  if (typ_aantal == 0) return;
  if (typ_aantal == 1) typ_letters.clear();
  typ_letters += teken.toUpper();

  LijstVenster& v = tovulistbox_form;
  for (int i = 0; i < v.ListBox1.items.size(); ++i) {
    const QString& item = v.ListBox1.items[i];
    if (item.size() < 2 + typ_aantal) continue;
    if (maak_hoofdletters(item.mid(2, typ_aantal)) != typ_letters) continue;
    v.ListBox1.itemindex = i;
    v.focus = LijstFocus::lijst;
    toon_lijst_omschrijving(lijst_omschrijving.tekst(i));
    return;
  }
}

bool zoek_in_lijst() {
  LijstVenster& v = tovulistbox_form;
  const QString zoek = maak_hoofdletters(v.CbB_zoek.text);
  int gevonden = 0;
  if (!zoek.isEmpty()) {
    for (int i = 0; i < v.ListBox1.items.size(); ++i) {
      if (!maak_hoofdletters(v.ListBox1.items[i]).contains(zoek)) continue;
      if (++gevonden == zoek_volgnummer) {
        v.ListBox1.itemindex = i;
        ++zoek_volgnummer;
        return true;
      }
    }
  }
  v.CbB_zoek.kleur = kleur_rood;
  meld_niets_meer_te_vinden();
  v.CbB_zoek.kleur = kleur_lichtgeel;
  return false;
}

void lijst_zoek_klik() {
  LijstVenster& v = tovulistbox_form;
  typ_aantal = 0;
  if (!v.CbB_zoek.zichtbaar) {
    v.CbB_zoek.zichtbaar = true;
    v.focus = LijstFocus::zoekvak;
    return;
  }
  v.focus = LijstFocus::zoekvak;
  zoek_volgnummer = 1;
  if (zoek_in_lijst()) {
    v.B_zoeknext_zichtbaar = true;
    toon_lijst_omschrijving(lijst_omschrijving.tekst(v.ListBox1.itemindex));
  }
  const QString tekst = v.CbB_zoek.text;
  if (!tekst.isEmpty() && !v.CbB_zoek.items.contains(tekst)) {
    if (v.CbB_zoek.items.size() < 2)
      v.CbB_zoek.items.append(tekst);
    else
      v.CbB_zoek.items.prepend(tekst);
  }
  v.focus = LijstFocus::lijst;
}

void lijst_volgende_klik() {
  LijstVenster& v = tovulistbox_form;
  typ_aantal = 0;
  if (zoek_in_lijst()) {
    toon_lijst_omschrijving(lijst_omschrijving.tekst(v.ListBox1.itemindex));
    v.focus = LijstFocus::lijst;
  } else {
    v.B_zoeknext_zichtbaar = false;
    if (v.CbB_zoek.zichtbaar) v.focus = LijstFocus::zoekvak;
  }
}
