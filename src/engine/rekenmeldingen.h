#pragma once
// Small helpers the sizing core uses for its messages and result texts.
#include <QString>

#include "common/instellingen.h"
#include "common/woorden.h"

inline QString geheel(int n) {
  return QString::number(n);
}
