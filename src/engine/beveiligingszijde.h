#pragma once
// The protective side of the sizing engine: device characteristic, tripping current and device size,
// supply impedance, short-circuit currents at both ends of the cable, the permitted disconnection time
// and the selection of the size by short-circuit heating and disconnection.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The sizing core's cable impedance, voltage-drop formula, operating temperature and route helpers.
#include "engine/beveiligingsgrootte.h"
#include "engine/impedantie.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitadvies.h"
#include "engine/kortsluitlus.h"
#include "engine/kortsluitselectie.h"
#include "engine/kortsluitstromen.h"
#include "engine/routehulp.h"
#include "engine/thermisch.h"
#include "engine/uitschakelstroom.h"
#include "engine/voedingsimpedantie.h"
