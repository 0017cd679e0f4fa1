#pragma once
#include "common/presenter.h"

// Shows the core's dialogs as Qt windows.
class QtPresenter : public Presenter {
 public:
  int melding(const MeldingArgs& args, int taal) override;
  void eenvoudige_melding(const QString& tekst) override;
};
