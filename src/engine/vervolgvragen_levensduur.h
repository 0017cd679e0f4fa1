#pragma once
// Settings that let a cable carry more than the standard tables allow (intermittent ship service, a
// short-time machine, a shorter cable life, a raised operating temperature, cyclic load in the ground):
// the life-span switch, the warnings when two of them meet, and the ship-service query.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// Switching on asks shorter or longer life, guards the operating temperature and runs the combination
// check; switching off writes 0.
void zet_korterelevensduur(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst2& kabel,
                           bool aan);

// Up to eight warnings, one for each pair of heavier-load settings that meet, each behind its own flag.
void meld_verhoogde_belasting_combinaties(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                          const lijst2& kabel);

// Asks the waiting and service time of intermittent ship service; returns (and stores) whether the
// service is on: a cancelled query or a time that is not a number leaves it off.
bool opvragen_schip_intermittend(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                 const lijst1& circuit, lijst2& kabel);
