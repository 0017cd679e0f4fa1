#pragma once
// Range checks on the small codes and sequence numbers of the records, made before they index a
// table. Each check reports a value out of range in an error message (subject: the location of the
// caller) and puts a safe value in its place. Also the minimum size of a protective conductor and the
// sheath-property helpers.
#include <QString>
#include <array>

#include "model/lijst2.h"
#include "model/lijst5.h"

// The location of the last located message: element 1 holds its location text, locatie_gezet is 1 once
// one has been recorded.
extern std::array<QString, 2> locatie_teksten;  // [1]
extern int locatie_gezet;

// Raises a sequence number by a step within 1..maximum; reports when it cannot be raised or would not
// be positive. The flags are only set, never cleared.
void check_ophogen(int modulenummer, int deelnummer, const QString& naam, int& volgnr, int stap, int maximum,
                   const QString& naam_nl, const QString& naam_en, const QString& naam_de, bool& opgehoogd,
                   bool& begrensd);

// Screen code 0..50, earth and neutral codes 0..5. Out of range: false and the code becomes 1 (with a
// message, carrying the call-site number, when meld is set).
bool check_afscherming_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr,
                          bool meld);
bool check_aarde_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr,
                    bool meld);
bool check_nul_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr, bool meld);

// Conductor kinds of check_vaste_doorsnede.
constexpr int vaste_doorsnede_scherm = 1;
constexpr int vaste_doorsnede_aarde = 2;
constexpr int vaste_doorsnede_nul = 3;

// A fixed size of the screen (afgeschermd 40), earth or neutral (code 5) must be a valid size; if not it
// becomes size 11, with a message, and the result is false.
bool check_vaste_doorsnede(int modulenummer, int deelnummer, const QString& naam, int soort, lijst2& kabel);

// The typed step setting of the protective device: 0..16, or 106, 110 or 116. Anything else that is a
// number is reported and becomes 0; a text that is not a number becomes 0 without a message.
void check_maximum_waarde(int modulenummer, int deelnummer, const QString& naam, const QString& tekst,
                          int& waarde);

// A size sequence number must lie in 1..aantal_doorsneden of the active system (31 before the first fill).
// Out of range: false; with meld a message and the number becomes 1, without it the number stays.
bool check_doorsnede_volgnr(int modulenummer, int deelnummer, const QString& naam, int foutnr,
                            int aanroepnr_1, int aanroepnr_2, int& volgnr, bool meld);

// Thermal setting multiple of a breaker by its setting index th_bev (1.05 for the first three steps in
// a calculation, 1.0 on display). Index 0 is reported and taken as 1; the record is not changed.
double check_veiligheid_index(const lijst5& veiligheid, bool display);

// Raises a protective-conductor size p [mm²] to the minimum: 4 mm², 50 mm² from 200 A, and for the
// total phase cross-section S of the cable IEC 60364-5-54 Table 54.2 (S up to 16 mm²: S; up to 35 mm²:
// 16 mm²; above: S/2). The size is never lowered.
void bepaal_minimale_aardegeleider_doorsnede(double stroom_a, const lijst2& kabel, double& p_mm2);

bool is_manteleigenschappen_ingesteld(const lijst270& mantel);
void wis_manteleigenschappen(lijst2& kabel);
