#include "dialogs/beschikbaar.h"

#include <QSet>
#include <map>

namespace {
QSet<QString>& beschikbare_dialogen() {
  static QSet<QString> namen;
  return namen;
}

std::map<int, std::function<void()>>& volgers() {
  static std::map<int, std::function<void()>> v;
  return v;
}
}  // namespace

void zet_dialoog_beschikbaar(const QString& routine, bool beschikbaar) {
  const bool was = dialoog_beschikbaar(routine);
  if (beschikbaar)
    beschikbare_dialogen().insert(routine);
  else
    beschikbare_dialogen().remove(routine);
  if (was == beschikbaar) return;
  // A copy: a follower may stop following while it is told.
  const auto te_melden = volgers();
  for (const auto& [nr, f] : te_melden) f();
}

void wis_beschikbare_dialogen() {
  for (const QString& routine : QSet<QString>(beschikbare_dialogen()))
    zet_dialoog_beschikbaar(routine, false);
}

bool dialoog_beschikbaar(const QString& routine) {
  return beschikbare_dialogen().contains(routine);
}

int volg_beschikbaarheid(std::function<void()> bij_wijziging) {
  static int volgende = 0;
  volgers()[++volgende] = std::move(bij_wijziging);
  return volgende;
}

void stop_volgen_beschikbaarheid(int volgnummer) {
  volgers().erase(volgnummer);
}
