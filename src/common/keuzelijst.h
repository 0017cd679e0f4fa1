#pragma once
// The selection list dialog: a long list with a description of the entry under the cursor,
// type-ahead on the first letters and a search box. toon_lijst prepares it, the caller fills
// tovulistbox_form.ListBox1 and calls toon_keuzelijst, which returns the chosen entry.
#include <QString>
#include <vector>

#include "keuzeveld.h"

// Descriptions of the entries, indexed -1 (no entry selected) to 10000. The texts take memory from the first
// write on: most lists carry none, and the list window's own copy lives for the whole session.
class LijstOmschrijvingen {
 public:
  static constexpr int eerste = -1;
  static constexpr int laatste = 10000;
  QString& operator[](int i) {
    if (teksten_.empty()) teksten_.resize(laatste - eerste + 1);
    return teksten_[index(i)];
  }
  const QString& operator[](int i) const { return teksten_.empty() ? leeg() : teksten_[index(i)]; }
  // An index outside -1..10000 reads as the text of "no entry".
  QString tekst(int i) const { return (*this)[i]; }

 private:
  static size_t index(int i) { return static_cast<size_t>((i < eerste || i > laatste) ? 0 : i - eerste); }
  static const QString& leeg() {
    static const QString l;
    return l;
  }
  std::vector<QString> teksten_;
};

// Which control of the list window should have the keyboard focus after a handler ran.
enum class LijstFocus { geen, lijst, zoekvak, sluiten };

struct LijstVenster {
  int breedte = 438, hoogte = 720;
  bool op_positie = false;  // false: centred on the screen
  int links = 0, boven = 0;
  int paneelkleur = 0x00E3E3E3;
  QString Caption;
  Keuzeveld ListBox1;  // items begin with two blanks
  QString Label1;      // description of the current entry
  int label_breedte = 404;
  QString B_close_caption = QStringLiteral("OK");
  QString B_cancel_caption, B_zoek_caption, B_zoeknext_caption;
  bool B_cancel_zichtbaar = true, B_zoek_zichtbaar = true, B_zoeknext_zichtbaar = false;
  int B_zoek_links = 7;
  Keuzeveld CbB_zoek;  // its items are the texts searched before
  LijstFocus focus = LijstFocus::lijst;
};

extern LijstVenster tovulistbox_form;
extern LijstOmschrijvingen lijst_omschrijving;
extern int zoek_volgnummer;
extern int typ_aantal;
extern QString typ_letters;

void toon_lijst(int breedte, int hoogte, int links, int boven, int kleur,
                const LijstOmschrijvingen& omschrijvingen, const QString& nl, const QString& en,
                const QString& de, int index, bool selecteren, bool annuleren, bool zoeken, bool op_positie);

// Shows the prepared window modally and returns the chosen entry (-1 = nothing chosen).
int toon_keuzelijst();

void toon_lijst_omschrijving(const QString& tekst);
bool zoek_in_lijst();

// Handlers of the window. `zoekbediening_focus`: the search box, Find or Next has the focus.
void lijst_typ_teken(QChar teken, bool zoekbediening_focus);
void lijst_klik_entry(int index);
void lijst_zoek_klik();
void lijst_volgende_klik();

// The warning of a search without (further) result, shared with the notes pads.
void meld_niets_meer_te_vinden();

// Left position of a window centred on a screen (halves to the even neighbour).
int lijst_centreer(int scherm, int venster);
