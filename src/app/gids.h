#pragma once
// The step-by-step guide of the calculation form: which sub-steps the ticks and the records make
// relevant, how far its progress bar reaches and when "Ready" may be pressed. The guide only reads;
// it never writes a record and never moves a marker of its own accord.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The guide's boxes in list order; their ticks are the guide's whole progress.
enum class Gidsstap {
  belastingtype,
  fase3,  // the 1-phase or 3-phase button is on
  kw_of_nom_stroom,
  wijze_van_aanlopen,
  harmonischen,
  kortsluitvermogen,
  eindgroep,
  type_kabel,
  type_veiligheid,
  fuse_magnetisch,
  ibipvi2,
  kabel_lengte,
  maxspanningsverlies,
  kabel_legwijze,
  kabel_configuratie,
  kabel_naast_elkaar,
  onderlinge_afstand,
  grondweerstand,
  saveas,
  aantal
};
constexpr int gidsstappen = static_cast<int>(Gidsstap::aantal);

struct Gidsvinkjes {
  bool vinkje[gidsstappen]{};  // saveas: "save" or "do not save"
  bool& operator[](Gidsstap s) { return vinkje[static_cast<int>(s)]; }
  bool operator[](Gidsstap s) const { return vinkje[static_cast<int>(s)]; }
};

// What the records tell the guide.
struct Gidsgegevens {
  bool dc = false;           // the circuit is direct current
  bool motor = false;        // the load is a motor
  bool magnetisch = false;   // the device has a magnetic setting
  int legwijze = 0;          // laying method of route 1 (6: in the ground)
  bool supergeleidend = false;
  int naast_elkaar = 1;
};
Gidsgegevens geef_gidsgegevens(const lijst1& circuit, const lijst2& kabel, const lijst5& veiligheid);

struct Gidsstand {
  bool zichtbaar[gidsstappen]{};  // the sub-steps that show (the main steps always do)
  // The lowest ticked box that the progress bar reaches; Gidsstap::aantal when none.
  Gidsstap referentie = Gidsstap::aantal;
  bool klaar = false;  // every relevant step ticked: "Ready" may be pressed
  bool toont(Gidsstap s) const { return zichtbaar[static_cast<int>(s)]; }
};
Gidsstand bepaal_gidsstand(const Gidsvinkjes& v, const Gidsgegevens& g);
