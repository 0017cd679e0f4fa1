#include "bezig.h"

#include <chrono>
#include <thread>

#include "platform.h"
#include "shell.h"

BezigVlag bezig_vlag;

void wacht_op_vrijgave() {
  const bool gebruikersdraad = is_gebruikersdraad();
  if (gebruikersdraad) platform().zet_wachtcursor(true);
  while (!bezig_vlag.probeer_nemen()) {
    if (gebruikersdraad)
      wacht_ms(1000);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void zet_vrijgave() {
  bezig_vlag.vrijgeven();
}

namespace {
int wachtcursor_diepte = 0;  // user-interface thread only
}  // namespace

WachtcursorSlot::WachtcursorSlot() : actief_(is_gebruikersdraad()) {
  if (actief_ && wachtcursor_diepte++ == 0) platform().zet_wachtcursor(true);
}

WachtcursorSlot::~WachtcursorSlot() {
  if (actief_ && --wachtcursor_diepte == 0) platform().zet_wachtcursor(false);
}
