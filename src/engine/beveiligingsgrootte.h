#pragma once
// The rating of the protective device: the smallest standard rating of its series that carries the
// design current (cabinet temperature and series tolerance included), that a fuse's characteristic
// data hold, that does not trip while a motor starts or an inrush current flows, and that respects
// the user's extra steps, minimum ratings and fixed-value types.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Writes the rating into veiligheid.zekering; 0 with afbreken set (and the cable's deciding criterion
// naming the device) when no rating fits. With deler_aan the current is divided by deler first.
void bepaal_beveiligingsgrootte(int modulenummer, int deelnummer, const QString& naam, bool aanloop,
                                double Ib, lijst5& veiligheid, lijst1 circuit, lijst2& kabel, double deler,
                                bool deler_aan, bool& afbreken);

// Index (1-based) in the device's rating series of the smallest rating that covers `nodig` [A].
int zoek_standaard_beveiligingsgrootte(int modulenummer, int deelnummer, const QString& naam, int volgnr,
                                       double nodig, lijst2& kabel, lijst5& veiligheid, bool melden,
                                       int aanroep_nr, bool& afbreken);

// For a fuse of kind 1: moves index to a rating its characteristic file holds, with more fuses in
// parallel when a single one is not enough.
void bepaal_zekeringgrootte(int modulenummer, int deelnummer, const QString& naam, int& index, double stroom,
                            const lijst1& circuit, const lijst2& kabel, lijst5& veiligheid, int aanroep_nr,
                            bool& afbreken);

void meld_benodigde_grootte_niet_beschikbaar(int modulenummer, int deelnummer, const QString& naam,
                                             const lijst5& veiligheid);

// What a start asks of a device: the current it must carry for the starting time `ts` (0.85 of the
// starting current `Is` where a breaker's magnetic release lies well above, since the current falls as
// the motor runs up) and what the device's lower edge, its release as `w` says, holds at that time; for
// a breaker on a direct start, where its instantaneous release decides, the first peak of the start
// against that release's lower edge.
struct Aanloopdraag {
  double nodig = 0;
  double houdt = 0;
};
Aanloopdraag geef_aanloopdraag(int modulenummer, int deelnummer, const QString& naam, const lijst5& w,
                               const lijst1& circuit, double Is, double ts, int nr_thermisch,
                               int nr_magnetisch, bool stil, bool& afbreken);
