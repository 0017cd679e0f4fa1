#include "taakbalk.h"

#include "platform.h"
#include "shell.h"

int taakbalk_voortgang_factor = 0;

namespace {
int offset_ = 0;
int pauze_ms_ = 0;
int waarde_ = 0;
TaakbalkStatus status_ = TaakbalkStatus::geen;
}  // namespace

void start_taakbalk_voortgang(int offset, int schaal, int pauze_ms) {
  offset_ = offset;
  taakbalk_voortgang_factor = schaal;
  pauze_ms_ = pauze_ms;
  waarde_ = 0;
  status_ = TaakbalkStatus::normaal;
}

void zet_taakbalk_voortgang(int procent) {
  waarde_ = offset_ + procent * taakbalk_voortgang_factor;
  if (pauze_ms_ > 0) wacht_ms(pauze_ms_);
}

void stop_taakbalk_voortgang(bool afmaken, bool fout) {
  platform().zet_wachtcursor(false);
  if (!afmaken) return;
  zet_taakbalk_voortgang(100);
  status_ = fout ? TaakbalkStatus::fout : TaakbalkStatus::geen;
}

void zet_taakbalk_foutstatus() {
  status_ = TaakbalkStatus::fout;
}

int geef_taakbalk_waarde() {
  return waarde_;
}
TaakbalkStatus geef_taakbalk_status() {
  return status_;
}
