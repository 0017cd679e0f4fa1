#pragma once
// A titled group of radio buttons whose items and selected position are set as a list, the way the
// designed forms use them: one selection at a time, items in columns, position -1 for none.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QGridLayout;
class QRadioButton;

class RadioGroep : public QGroupBox {
  Q_OBJECT
 public:
  explicit RadioGroep(QWidget* ouder = nullptr);

  void zet_items(const QStringList& items);
  void voeg_item_toe(const QString& item);
  void wis_items();
  QStringList items() const;
  int aantal() const { return static_cast<int>(knoppen_.size()); }

  // -1 when nothing is selected; an index outside the items selects nothing.
  int itemIndex() const;
  void setItemIndex(int index);

  void zet_kolommen(int kolommen);
  QRadioButton* knop(int index) const;

 signals:
  // Only on a click or key of the user, never on setItemIndex.
  void gekozen(int index);

 private:
  void herschik();
  QButtonGroup groep_;
  QGridLayout* raster_;
  std::vector<QRadioButton*> knoppen_;
  int kolommen_ = 1;
};
