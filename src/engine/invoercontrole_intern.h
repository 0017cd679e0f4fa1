#pragma once
#include "common/woorden.h"
// What the groups of the input check and the checks after sizing share: the circuit block under test,
// one message with its help and "niet meer tonen" handling, and guarded look-ups in the catalogues.
#include <QString>
#include <array>
#include <type_traits>

#include "common/melding.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The circuit block under test and the state of one run of a check.
struct Controleblok {
  int modulenummer;
  int deelnummer;
  QString onderdeelnaam;
  lijst1& circuit;
  lijst2& kabel;
  lijst2& kabel_route2;
  lijst5& veiligheid;
  lijst5& veiligheid_serie;
  bool trafo_gekoppeld;
  bool volledig;
  QString route_label;  // "(first route)", "(second route)" or empty

  // The subject line of a located message.
  QString onderwerp() const;
  // Sets route_label for route 1 or 2; in languages other than 0..2 it keeps its value.
  void geef_route_omschrijving(int route);
};

// A text of a message. Most are literals of a message that the check then does not show: a literal
// is kept as it is and decoded only when the message is shown.
class Berichttekst {
 public:
  Berichttekst() = default;
  Berichttekst(const char* utf8) : utf8_(utf8) {}
  Berichttekst(const QString& tekst) : tekst_(tekst) {}
  Berichttekst(QString&& tekst) : tekst_(std::move(tekst)) {}
  QString tekst() const { return utf8_ ? QString::fromUtf8(utf8_) : tekst_; }
  operator QString() const { return tekst(); }
  bool isEmpty() const { return utf8_ ? *utf8_ == '\0' : tekst_.isEmpty(); }

 private:
  const char* utf8_ = nullptr;  // a literal: it lives as long as the program
  QString tekst_;
};

// A caption of one button in Dutch, English and German. A standard Dutch caption ("OK", "niet meer
// tonen", "open help", "Ja", ...) needs no other languages: the dialog translates it; any other caption
// is shown as given in a language that has none of its own.
struct Meldingknop {
  Berichttekst nl{}, en{}, de{};
  Meldingknop() = default;
  Meldingknop(const char* tekst) : nl(tekst) {}
  Meldingknop(const QString& tekst) : nl(tekst) {}
  Meldingknop(const Berichttekst& n, const Berichttekst& e, const Berichttekst& d) : nl(n), en(e), de(d) {}
};

// One message of a check. Line breaks inside a line are "\r".
struct Controlebericht {
  int soort = melding_info;
  bool met_onderwerp = true;  // the location caption as the subject line
  Berichttekst nl1{}, nl2{}, en1{}, en2{}, de1{}, de2{};
  std::array<Meldingknop, 3> knoppen{};
  int focus = 1;
  Berichttekst help{};  // help topic opened by the "open help" button, after which the message comes again
};

// Shows the message until an answer other than "open help" comes, and returns it (1, 7 or 2). With
// a flag, the "niet meer tonen" button sets it to 1.
int toon_bericht(const Controleblok& c, const Controlebericht& b, int* vlag = nullptr);
// The message of a plain one-time notice: shown when the flag is 0 and the case holds.
void toon_advies(const Controleblok& c, int& vlag, bool geval, const Controlebericht& b);
// The same with a message whose figures are only formatted when it is shown.
template <class Maak>
requires std::is_invocable_r_v<Controlebericht, Maak>
void toon_advies(const Controleblok& c, int& vlag, bool geval, Maak&& maak) {
  if (vlag == 0 && geval) toon_bericht(c, maak(), &vlag);
}
// Opens the help on a topic as F1 does: `onderwerp` names a help reference routine (for a topic whose tag
// another routine sets first, or that no routine sets) or a help tag.
void open_controlehelp(const QString& onderwerp);

// The text of the current language among three (empty in other languages).

// Alternating notice: shown at every second occasion (0 shows and becomes 2, 2 returns to 0 silently,
// 1 never). True when it is to be shown now.
bool om_en_om(int& vlag);

// Guarded catalogue look-ups: a type number outside 1..2000 reads nothing.
bool kabeltype_geldig(const lijst2& kabel);
int type_maxbedrijfstemp(const lijst2& kabel);    // kabelmaxbedrijfstemp, 0 for an unusable type
int type_toepassing(const lijst2& kabel);         // application code, 0 for an unusable type
QString type_isolatie(const lijst2& kabel);       // insulation name in the current language
QString veiligheidtype_omschrijving(int volgnr);  // description in the current language, "?" outside

// The groups of the input check, in their order; false stops the calculation.
bool controleer_voeding_en_belasting(Controleblok& c);
void controleer_aanraakveiligheid(const Controleblok& c);  // part of the above
bool controleer_geleiders_en_grond(Controleblok& c);
void controleer_grondkabel(const Controleblok& c);  // part of the above, for laying method 6
void controleer_legging(Controleblok& c);
bool controleer_aders_en_kabeltype(Controleblok& c);
bool controleer_spanning_en_lengte(Controleblok& c);
bool controleer_beveiliging(Controleblok& c);
void controleer_thermisch_en_dc(Controleblok& c);  // the end of the above
void controleer_bereiken(Controleblok& c);
void controleer_stepup_en_ups(Controleblok& c);

// Application codes of the cable-type catalogue, as their letters.
constexpr int toepassing_rail = 'N';       // busbar trunking
constexpr int toepassing_bovenlijn = 'Y';  // free single core or overhead line on posts
constexpr int toepassing_Z = 'Z';
constexpr int toepassing_liggend = '_';
