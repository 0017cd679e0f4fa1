#include "ui/radiogroep.h"

#include <QGridLayout>
#include <QRadioButton>

RadioGroep::RadioGroep(QWidget* ouder) : QGroupBox(ouder), raster_(new QGridLayout(this)) {
  groep_.setExclusive(true);
  raster_->setContentsMargins(6, 2, 6, 2);
  raster_->setSpacing(1);
  connect(&groep_, &QButtonGroup::idClicked, this, &RadioGroep::gekozen);
}

void RadioGroep::zet_items(const QStringList& items) {
  const int oud = itemIndex();
  wis_items();
  for (const QString& t : items) voeg_item_toe(t);
  setItemIndex(oud < aantal() ? oud : -1);
}

void RadioGroep::voeg_item_toe(const QString& item) {
  auto* k = new QRadioButton(item, this);
  k->setObjectName(objectName() + QStringLiteral("_item") + QString::number(knoppen_.size()));
  groep_.addButton(k, static_cast<int>(knoppen_.size()));
  knoppen_.push_back(k);
  herschik();
}

void RadioGroep::wis_items() {
  for (QRadioButton* k : knoppen_) {
    groep_.removeButton(k);
    delete k;
  }
  knoppen_.clear();
}

QStringList RadioGroep::items() const {
  QStringList uit;
  for (const QRadioButton* k : knoppen_) uit << k->text();
  return uit;
}

int RadioGroep::itemIndex() const {
  return groep_.checkedId();
}

void RadioGroep::setItemIndex(int index) {
  if (index >= 0 && index < aantal()) {
    knoppen_[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; lift that for a moment to clear it.
  if (QAbstractButton* k = groep_.checkedButton()) {
    groep_.setExclusive(false);
    k->setChecked(false);
    groep_.setExclusive(true);
  }
}

void RadioGroep::zet_kolommen(int kolommen) {
  kolommen_ = kolommen < 1 ? 1 : kolommen;
  herschik();
}

QRadioButton* RadioGroep::knop(int index) const {
  return index >= 0 && index < aantal() ? knoppen_[index] : nullptr;
}

void RadioGroep::herschik() {
  const int n = aantal();
  const int per_kolom = (n + kolommen_ - 1) / kolommen_;
  for (int i = 0; i < n; ++i) {
    raster_->removeWidget(knoppen_[i]);
    raster_->addWidget(knoppen_[i], per_kolom ? i % per_kolom : 0, per_kolom ? i / per_kolom : 0);
  }
}
