#pragma once
// Building blocks of the calculation form: each control made with its name, at its designed position
// times the screen factor, in the designed colours.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "common/schermmaat.h"
#include "model/gedeelde_waarden.h"
#include "ui/qt_vormgeving.h"

namespace kabelu1 {

constexpr int kleur_form = 15724527;          // $EFEFEF
constexpr int kleur_invoerpaneel = 13358035;  // $CBD3D3
constexpr int kleur_starthier = 15647387;
constexpr int kleur_lichtgrijs_standaard = 15793151;  // input fields before the defaults are read
constexpr int kleur_donkergrijs_standaard = 8421504;  // result fields before the defaults are read

// Input fields are light, result fields dark; both colours come from the defaults file.
inline int invoerkleur() {
  return kleur_tweede_route != 0 ? kleur_tweede_route : kleur_lichtgrijs_standaard;
}
inline int invoerfontkleur() {
  return kleur_tweede_route_font;
}
inline int resultaatkleur() {
  return kleur_invoer_accent != 0 ? kleur_invoer_accent : kleur_donkergrijs_standaard;
}
inline int resultaatfontkleur() {
  return kleur_invoer_accent != 0 ? kleur_invoer_accent_font : 0xFFFFFF;
}

// A designed form: Arial 9 pt, its size times the screen factor, the dialog colour.
inline void zet_formopmaak(QWidget* form, int breedte, int hoogte) {
  QFont letter(qt_lettertype(QStringLiteral("Arial")));
  letter.setPixelSize(schaal(13));
  form->setFont(letter);
  form->resize(schaal(breedte), schaal(hoogte));
  zet_achtergrond(form, kleur_form);
}

// Bold caption: only the weight is the control's own, family and size still come from the form (and follow
// the zoom with it). A style sheet would do the same at a style object per control.
inline void zet_vet(QWidget* w) {
  QFont vet;
  vet.setBold(true);
  w->setFont(vet);
}

// A letter of the control's own in the design's pixel size (times the screen factor); the family stays the
// form's.
inline void zet_letter_px(QWidget* w, int px) {
  QFont f = w->font();
  f.setPixelSize(schaal(px));
  w->setFont(f);
}

// Background and text colour of a field.
void zet_kleuren(QWidget* w, int achtergrond, int tekst);
inline void zet_invoerkleuren(QWidget* w) {
  zet_kleuren(w, invoerkleur(), invoerfontkleur());
}
inline void zet_resultaatkleuren(QWidget* w) {
  zet_kleuren(w, resultaatkleur(), resultaatfontkleur());
}

template <class T>
T* maak(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  T* w = new T(ouder);
  w->setObjectName(QString::fromLatin1(naam));
  plaats(w, links, boven, breedte, hoogte);
  return w;
}

inline QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte = 120,
                     int hoogte = 16) {
  return maak<QLabel>(ouder, naam, links, boven, breedte, hoogte);
}

inline QLineEdit* invoerveld(QWidget* ouder, const char* naam, int links, int boven, int breedte,
                             int hoogte = 21) {
  auto* e = maak<QLineEdit>(ouder, naam, links, boven, breedte, hoogte);
  zet_invoerkleuren(e);
  return e;
}

inline QLineEdit* resultaatveld(QWidget* ouder, const char* naam, int links, int boven, int breedte,
                                int hoogte = 21) {
  auto* e = maak<QLineEdit>(ouder, naam, links, boven, breedte, hoogte);
  e->setReadOnly(true);
  zet_resultaatkleuren(e);
  return e;
}

// Makes the list editable with the inline completion over its items that an editable list has; the
// completion itself is made when the list first takes the focus or a key, as it costs about as much as
// the rest of the list and a form has dozens of these.
void maak_bewerkbaar(QComboBox* c);

// `bewerkbaar`: the user may type a value besides choosing one.
inline QComboBox* keuzelijst(QWidget* ouder, const char* naam, int links, int boven, int breedte,
                             bool bewerkbaar, int hoogte = 22) {
  auto* c = maak<QComboBox>(ouder, naam, links, boven, breedte, hoogte);
  if (bewerkbaar) {
    // Its own line edit makes the list editable just as setEditable does, but leaves building the drop-down
    // list until it is first opened: a form has dozens of these lists and the start-up waits for them.
    maak_bewerkbaar(c);
    c->setInsertPolicy(QComboBox::NoInsert);
  }
  zet_invoerkleuren(c);
  return c;
}

// Check boxes of the designed forms carry their caption on the left and the box on the right.
inline QCheckBox* vinkje(QWidget* ouder, const char* naam, int links, int boven, int breedte = 300,
                         int hoogte = 19) {
  auto* c = maak<QCheckBox>(ouder, naam, links, boven, breedte, hoogte);
  c->setLayoutDirection(Qt::RightToLeft);
  return c;
}

inline QPushButton* knop(QWidget* ouder, const char* naam, const QString& tekst, int links, int boven,
                         int breedte, int hoogte) {
  auto* b = maak<QPushButton>(ouder, naam, links, boven, breedte, hoogte);
  b->setText(tekst);
  b->setAutoDefault(false);
  return b;
}

inline QWidget* paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte,
                       int kleur) {
  auto* p = maak<QWidget>(ouder, naam, links, boven, breedte, hoogte);
  zet_achtergrond(p, kleur);
  // The style greys a caption that cannot be changed almost into the panel's grey; this one still reads.
  QPalette vast = p->palette();
  vast.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
  p->setPalette(vast);
  return p;
}

inline QSpinBox* draaiveld(QWidget* ouder, const char* naam, int links, int boven, int breedte, int laagste,
                           int hoogste) {
  auto* s = maak<QSpinBox>(ouder, naam, links, boven, breedte, 22);
  s->setRange(laagste, hoogste);
  zet_invoerkleuren(s);
  return s;
}

// A picture control: a label that shows a picture file of the pictures folder.
QLabel* plaatje(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte);
void laad_plaatje(QLabel* l, const QString& bestand);

// The field whose typed text a handler is processing; displays leave an emptied field alone while it is.
extern const QWidget* getypt_veld;

// Connects `handler` to the user's typing in an edit or in the edit of an editable list.
// Leaving the field with the list entry its completion showed after the typed start ("1" showing "100")
// takes that entry, as the field shows; the list itself only says so when its selection was elsewhere.
template <class F>
void bij_typen(QLineEdit* veld, QObject* ontvanger, F handler) {
  auto typen = [veld, handler] {
    getypt_veld = veld;
    handler();
    getypt_veld = nullptr;
    veld->setProperty("verwerkt", veld->text());
  };
  QObject::connect(veld, &QLineEdit::textEdited, ontvanger, typen);
  auto* lijst = qobject_cast<QComboBox*>(veld->parentWidget());
  if (!lijst) return;
  QObject::connect(lijst, &QComboBox::activated, ontvanger,
                   [veld] { veld->setProperty("verwerkt", veld->text()); });
  QObject::connect(veld, &QLineEdit::editingFinished, ontvanger, [veld, lijst, typen] {
    const QString verwerkt = veld->property("verwerkt").toString();
    const QString tekst = veld->text();
    if (!verwerkt.isEmpty() && tekst != verwerkt && tekst.startsWith(verwerkt) && lijst->findText(tekst) >= 0)
      typen();
  });
}

// Sets a control from code without any of its signals.
template <class T, class F>
void stil(T* w, F&& zet) {
  const QSignalBlocker blok(w);
  zet(w);
}

// Selects an entry without signals; an index outside the list selects nothing.
void zet_index(QComboBox* c, int index);
void zet_tekst(QComboBox* c, const QString& tekst);
void zet_tekst(QLineEdit* e, const QString& tekst);
void zet_vinkje(QCheckBox* c, bool aan);
// The entries of a list, replaced without signals only when they differ; the selection is kept where it can
// be.
void vul_lijst(QComboBox* c, const QStringList& items);
QStringList lijst_items(const QComboBox* c);

}  // namespace kabelu1
