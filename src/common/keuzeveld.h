#pragma once
// The state of a combo box or list box of a library window that the core fills and reads, so
// that callers and tests work with it without a window.
#include <QString>
#include <QStringList>

struct Keuzeveld {
  QStringList items;
  QString text;
  int itemindex = -1;
  bool zichtbaar = true;
  bool vaste_lijst = false;  // the user can only pick an entry
  QString hint;
  int dropdown_regels = 8;
  int kleur = 0x00FFFFFF;  // 0x00BBGGRR

  void wis() {
    items.clear();
    text.clear();
    itemindex = -1;
  }
  void voeg_toe(const QString& item) { items.append(item); }
  // Selects an entry; its text becomes the box's text (an index out of range selects none).
  void zet_itemindex(int index) {
    itemindex = (index >= 0 && index < items.size()) ? index : -1;
    if (itemindex >= 0) text = items[itemindex];
  }
};

struct Label {
  QString tekst;
  bool zichtbaar = true;
};
