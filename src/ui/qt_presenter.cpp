#include "qt_presenter.h"

#include <QMessageBox>
#include <QPushButton>

int QtPresenter::melding(const MeldingArgs& args, int taal) {
  QMessageBox box;
  box.setWindowTitle(QStringLiteral("Ampora"));
  box.setText(args.tekst[taal][0]);
  box.setInformativeText(args.tekst[taal][1]);
  const int resultaten[3] = {melding_knop1, melding_knop2, melding_knop3};
  QAbstractButton* knoppen[3] = {nullptr, nullptr, nullptr};
  for (int k = 0; k < 3; ++k) {
    if (args.knop[0][k].isEmpty()) continue;
    knoppen[k] = box.addButton(args.knop[taal][k], QMessageBox::AcceptRole);
  }
  box.exec();
  for (int k = 0; k < 3; ++k)
    if (knoppen[k] && box.clickedButton() == knoppen[k]) return resultaten[k];
  return melding_knop1;
}

void QtPresenter::eenvoudige_melding(const QString& tekst) {
  QMessageBox::information(nullptr, QStringLiteral("Ampora"), tekst);
}
