#include "engine/thermisch.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "engine/rekenmeldingen.h"
#include "engine/routehulp.h"
#include "help/helpinfo.h"
#include "helpers/plausibiliteit.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"
#include "texts/circuitteksten.h"

namespace {
// Whether a capacity carries a current (IEC 60364-4-43, 433.1: I2 <= 1.45 Iz): equal carries, also the
// few millionths above that a breaker's I2 read off its curve brings (1.4500056 In); a hundred-thousandth
// above does not. A thousandth of an ampere of room let 22.0005 A pass on 22 A and failed 500 A breakers
// on a cable of 500 A.
bool draagt(double Iz, double I) {
  return Iz * (1.0 + 1e-5) >= I;
}

int afronden(double x) {
  return int(rond_af_even(x));
}

QString temperatuur_tekst(int T) {
  if (eenheden_metrisch) return geheel(T) + " °C.";
  return geheel(afronden(celsius_naar_fahrenheit(T))) + " °F.";
}

// Skin-effect notice: the conductor runs hotter than permitted, most likely because of the skin effect.
void meld_skineffect(const lijst1& circuit, double S, int T) {
  const QString X = "(" + geheel(circuit.freq) + " Hz, " + formatteer_waarde(S) + " mm²)";
  const QString Y = temperatuur_tekst(T);
  for (;;) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        "De bedrijfstemperatuur van de fasegeleider werd te hoog berekend, waarschijnlijk in verband met het "
        "skin "
        "effekt. " +
            X,
        "De berekende temperatuur is " + Y,
        "The operating temperature of the phase conductor was calculated too high, probably due to the skin "
        "effect. " +
            X,
        "The calculated temperature is " + Y,
        "Die Betriebstemperatur des Phasenleiters wurde wahrscheinlich im Zusammenhang mit dem Skineffekt zu "
        "hoch "
        "berechnet. " +
            X,
        "Die berechnete Temperatur ist " + Y, "", "niet meer tonen", "open help", 1);
    if (antwoord == melding_knop2) getoond_melding_086 = 1;
    if (antwoord != melding_knop3) return;
    wis_helpinfo();
    helpinfo.item_tag = QStringLiteral("general.skineffekt");
    helpinfo.image_filenaam[1] = QStringLiteral("Skineffekt1.png");
    helpinfo.image_filenaam[2] = QStringLiteral("Skineffekt2.png");
    check_helptoets(helptoets_f1);
  }
}

// The fields of a cable record that the capacity routines (table current, laying factors, ambient
// check) write: their factors and the values they repair for the calculation.
auto werkvelden(lijst2& k) {
  return std::tie(k.naast_elkaar, k.doorsnedenr, k.kabeltype_volgnr, k.temp_amb, k.temp_core_maxbedrijfstemp,
                  k.onderlinge_afstand, k.MS_afgeschermd_nietcrossbonding, k.f_harmonischen, k.f_isboegschroef,
                  k.f_schip_intermittend, k.f_omgevingstemp, k.f_grondweerstand, k.f_gronddiepte,
                  k.f_naastelkaar, k.f_afscherming, k.f_grond_intermitterend, k.f_eris_windzonstof,
                  k.f_mantelinvloed);
}

template <class... T>
std::tuple<T...> waarden_van(const std::tuple<T&...>& velden) {
  return velden;
}

// Puts those fields back as they were when it goes out of scope.
class Werkvelden {
 public:
  explicit Werkvelden(lijst2& k) : k_(k), bewaard_(waarden_van(werkvelden(k))) {}
  ~Werkvelden() { werkvelden(k_) = bewaard_; }
  Werkvelden(const Werkvelden&) = delete;
  Werkvelden& operator=(const Werkvelden&) = delete;

 private:
  lijst2& k_;
  decltype(waarden_van(werkvelden(std::declval<lijst2&>()))) bewaard_;
};
}  // namespace

int bereken_bedrijfstemperatuur(int module, int deel, const QString& naam, double& T_buiten, int index,
                                int parallel, double stroom, lijst2& kabel, const lijst5& veiligheid,
                                const lijst1& circuit, bool vast_buiten, bool gegeven_stroom, int foutnr1,
                                int foutnr2, bool& afbreken) {
  // Asked about ten times a calculation: the routines work in the caller's record, which gets back what
  // they wrote, instead of in a copy of the whole record.
  const Werkvelden bewaard(kabel);
  lijst2& W = kabel;
  if (W.naast_elkaar_ivmparallberekend >= 1) W.naast_elkaar = W.naast_elkaar_ivmparallberekend;
  if (W.supergeleidend.is_supergeleidend) return W.temp_amb;
  if (!check_doorsnede_volgnr(module, deel, naam, foutnr1, foutnr2, 1301, index, true) || parallel <= 0) {
    afbreken = true;
    return 0;
  }
  const double I = (gegeven_stroom ? stroom : circuit.nom_stroom) / parallel;
  bool fout = false;
  double f_naast = 0;
  const double Iz0 = bepaal_tabelstroom(module, deel, naam, index, circuit, W, veiligheid, 63110);
  const double F =
      bereken_legfactor(module, deel, naam, index, f_naast, circuit, W, veiligheid, vast_buiten, fout);
  // Checked for its limit only: I and Iz are both of one cable, whichever device feeds it, so parallel
  // devices do not multiply the capacity of a cable.
  check_max_parallel_veiligheid(veiligheid, 1007, fout);
  if (fout) {
    afbreken = true;
    return 0;
  }
  const double Iz = Iz0 * F;

  int T = 0;
  if (Iz < 0.0001) {
    toon_melding(melding_info, geef_locatie_omschrijving(module, deel, naam),
                 "programma fout nr 97987, maximum kabelstroom is nul. (doorsnede nr = " + geheel(index) +
                     ", legwijze nr = " + geheel(W.legwijze) + ")",
                 "",
                 "programm error nr 97987, maximum cable current is zero. (cross section nr = " +
                     geheel(index) + ", laying nr = " + geheel(W.legwijze) + ")",
                 "",
                 "Programmfehler 97987, maximum Kabelstrom ist Null. (Querschnitt nr = " + geheel(index) +
                     ", Verlegeart Nr = " + geheel(W.legwijze) + ")",
                 "");
  } else {
    const int Tmax = check_omgevingstemperatuur(module, deel, naam, W);
    // A capacity held below what the cable's temperature allows (a solar cable's standard) is reached
    // with that much less rise.
    const double b = geef_begrenzing_en50618(W, Tmax) * geef_tabelgrens_en50618(circuit, W, index);
    T = afronden(W.temp_amb + (Tmax - W.temp_amb) * b * b * (I / Iz) * (I / Iz));
  }

  const bool buiten = !gegeven_stroom && !vast_buiten;
  if (buiten) {
    const double stijging = (T - W.temp_amb) / 50.0 * bedrijfstemp_param;
    if (W.naast_elkaar == 1) {
      T_buiten = T - stijging;
    } else {
      const double g = std::min(W.naast_elkaar, 5) * -0.05 + 1.05;
      T_buiten = T - g * stijging;
    }
  }

  // Above this size the skin effect at the supply frequency leaves the table values on the safe side no
  // more; a temperature above the permitted one stays as computed and is pointed out.
  int ln_fout = 0;
  const double ln_f = ln_veilig(circuit.freq, ln_fout);
  check_doorsnede_volgnr(module, deel, naam, foutnr1, foutnr2, 1302, index, true);
  if (ln_fout == 0) {
    const double S_grens = 776.361856401958 - 124.690071391118 * ln_f;
    const double S = doorsneden[index];
    if (S > S_grens && T > check_omgevingstemperatuur(module, deel, naam, W) && draagt(Iz, I) &&
        getoond_melding_086 == 0) {
      meld_skineffect(circuit, S, T);
    }
  }

  const double f1 = geef_levensduur_factor(1, W);
  const double f2 = geef_levensduur_factor(2, W);
  T = afronden(T * f1);
  T = afronden(T * f2);
  if (buiten) T_buiten *= f1 * f2;
  return T;
}

void bepaal_doorsnede_thermisch(int module, int deel, const QString& naam, double I_nodig, lijst2& kabel,
                                const lijst1& circuit, const lijst5& veiligheid, double factor,
                                bool& afbreken) {
  const bool al_afgebroken = afbreken;
  kabel.kriteriumgrens.thermisch_niveau = niveau_onbepaald;
  const int naast_bewaard = kabel.naast_elkaar;
  if (kabel.naast_elkaar_ivmparallberekend >= 1) kabel.naast_elkaar = kabel.naast_elkaar_ivmparallberekend;

  const int hoogste = hoogste_doorsnedenr();
  int start = std::clamp(geef_kleinste_doorsnedenr(kabel, veiligheid), 1, hoogste);
  // A small gauge under US rules takes no larger device than 240.4(D) allows, whatever it carries, and none
  // thinner than the NEC allows for wiring.
  const auto boven_nec_grens = [&](int i) {
    const double grens = geef_nec_grootste_beveiliging(circuit, kabel, i);
    return grens != 0 && veiligheid.zekering > grens + 1e-6;
  };
  while (start < hoogste && boven_nec_grens(start)) ++start;
  const int laatste = std::clamp(kabel.doorsnedemax_gekozen, start, hoogste);

  auto benodigde_stroom = [&]() {
    double f_naast = 0;
    double I = I_nodig / bereken_legfactor(module, deel, naam, start, f_naast, circuit, kabel, veiligheid,
                                           false, afbreken);
    if (factor > 0.0001) I *= factor;
    return I;
  };
  auto temperatuur_ok = [&](int i, int p) {
    if (!kabel.EX_ja) return true;
    const int T =
        bereken_bedrijfstemperatuur(module, deel, naam, kabel.kbl_buitenkanttemp, i, p, circuit.nom_stroom,
                                    kabel, veiligheid, circuit, false, false, 22341, 11021, afbreken);
    return geef_ex_temperatuurgrens(kabel.EX_Tnr) > T;
  };

  double I_req = benodigde_stroom();
  double Iz0 = 0, Iz0_vorig = 0, I_per = 0;
  int i = start - 1;
  int p = std::max(0, kabel.parallel - 1);
  bool ok = true;
  bool gestopt = false;  // afbreken during the search
  const int p_max = std::max(1, kabel_parallel_max);
  // The count tried is the record's while the search runs: a 16/25 mm² neutral shared by the cables
  // carries the neutral current of them all.
  const int parallel_bewaard = kabel.parallel;
  if (!afbreken) {
    do {
      ++p;
      kabel.parallel = p;
      Iz0 = 0;
      i = start - 1;
      if (kabel.schip_intermittend || kabel.isboegschroef) {
        I_req = benodigde_stroom();
        if (afbreken) {
          gestopt = true;
          break;
        }
      }
      I_per = I_req / p;
      do {
        ++i;
        Iz0_vorig = Iz0;
        Iz0 = bepaal_tabelstroom(module, deel, naam, i, circuit, kabel, veiligheid, 63111);
        ok = temperatuur_ok(i, p);
      } while (!((ok && draagt(Iz0, I_per)) || i >= laatste));
      // The temperature class bounds the count as the current does.
    } while (p < p_max && (!draagt(Iz0, I_per) || !ok));
  }
  kabel.parallel = parallel_bewaard;

  const auto onderwerp = [&] { return geef_locatie_omschrijving(module, deel, naam); };
  if (!gestopt) {
    double f_naast = 0;
    kabel.iz_kabel_tabelA52_config_en_legfaktoren =
        afbreken ? 0.001
                 : Iz0 * bereken_legfactor(module, deel, naam, i, f_naast, circuit, kabel, veiligheid, false,
                                           afbreken);

    if (std::fabs(Iz0) <= 0.001) {
      if (!al_afgebroken) {
        const QString regel2 = "(Ib = " + formatteer_waarde(circuit.nom_stroom) +
                               " A, Iz = " + formatteer_waarde(I_per) +
                               " A, Itabel = " + formatteer_waarde(Iz0) + " A)";
        toon_melding(melding_fout, onderwerp(), "Deze kabel is niet verkrijgbaar in deze kabelafmeting",
                     regel2, "This cable is not available in this cablesize", regel2,
                     "Ein Kabel mit diesen Abmessungen ist nicht erhältlich", regel2);
      }
      afbreken = true;
    } else if (i < 1 || i > max_doorsneden) {
      zet_taakbalk_foutstatus();
      toon_melding(melding_fout, onderwerp(),
                   "Programma fout 34879, doorsnede volgnr te groot of te klein. (" + geheel(i) + ")", "",
                   "Programm error 34879, cross section nr too big or too small. (" + geheel(i) + ")", "",
                   "Programmfehler 34879, Querschnitt nr zu groß oder zu klein. (" + geheel(i) + ")", "");
      afbreken = true;
    } else {
      lijst202& k = kabel.kriteriumgrens;
      if (!draagt(Iz0, I_per)) {
        afbreken = true;
        zet_taakbalk_foutstatus();
        const QString In = formatteer_waarde(veiligheid.zekering, true);
        const QString Z = (p > 1 ? geheel(p) + "x" : QString()) + formatteer_waarde(Iz0, true);
        // The device's I2 itself: I_per is I2 / 1.45 (or Ib) per cable over the installation factors.
        const double I2 = veiligheid.I2 > 0.001 ? veiligheid.I2 : I_nodig * factor_I2;
        const QString Ip = formatteer_waarde(I2, true);
        const QString D = kies_taal(
            "(De I2 " + Ip + " A van de " + In + " A beveiliging te groot voor Iz " + Z + " A van de kabel)",
            "(The I2 " + Ip + " A of the " + In + " A protection device to large related to Iz " + Z +
                " A of the cable)",
            "(Der I2 " + Ip + " A vom " + In + " A Schutz zu groß für Iz " + Z + " A vom Kabel)");
        toon_melding(
            melding_fout, onderwerp(),
            "De I2 van de beveiliging is te groot om de kabel thermisch te beveiligen: " + D + ".",
            "Wellicht is met het type beveiliging iets niet in orde, of is de ontwerpstroom te groot, of is "
            "het maximum aantal kabels parallel bereikt (zie menu-instellingen)?",
            "The I2 of the fuse is too large for to guard the cable: " + D + ".",
            "Possibly is something wrong with the protection type, or is the design current too large, or "
            "has the maximum number of cables in parallel been reached (see menu-settings)",
            "Der I2 der Schutzeinrichtung ist zu groß, um das Kabel thermisch zu überwachen: " + D + ".",
            "Vielleicht ist etwas mit dem Typ Sicherung nicht in Ordnung, oder ist der Nennstrom zu groß, "
            "oder ist die maximale Anzahl von Kabeln parallel erreicht (siehe Menü-Einstellungen).");
        k.s_keuze = kies_taal("Max. thermische kabelbelasting..", "Max. thermic cableload..",
                              "Max. thermische Kabelbelastbarkeit..");
        k.i_keuze = kriterium_thermisch;
      } else if (!ok) {
        // No size and count keep the conductor below the temperature class of the zone.
        afbreken = true;
        zet_taakbalk_foutstatus();
        const QString G = geheel(geef_ex_temperatuurgrens(kabel.EX_Tnr)) + " °C";
        toon_melding(
            melding_fout, onderwerp(),
            "Geen kabeldoorsnede en aantal parallel blijft onder de temperatuurklasse van het "
            "explosiegevaarlijke "
            "gebied (" +
                G + ").",
            "Controleer de omgevingstemperatuur, de temperatuurklasse en het maximum aantal kabels parallel.",
            "No cross section and number in parallel stays below the temperature class of the hazardous "
            "area (" +
                G + ").",
            "Check the ambient temperature, the temperature class and the maximum number of cables in "
            "parallel.",
            "Kein Querschnitt und keine Anzahl parallel bleibt unter der Temperaturklasse des "
            "explosionsgefährdeten Bereichs (" +
                G + ").",
            "Prüfen Sie die Umgebungstemperatur, die Temperaturklasse und die maximale Anzahl paralleler "
            "Kabel.");
        k.s_keuze = kies_taal("Max. thermische kabelbelasting..", "Max. thermic cableload..",
                              "Max. thermische Kabelbelastbarkeit..");
        k.i_keuze = kriterium_thermisch;
      }
      if (i > kabel.doorsnedenr || p > kabel.parallel) {
        kabel.doorsnedenr = i;
        kabel.parallel = p;
        if (!afbreken) {
          k.s_keuze = kies_taal("Max. thermische kabelbelasting.", "Max. thermic cable load.",
                                "Max. thermische Kabelbelastbarkeit.");
          k.i_keuze = kriterium_thermisch;
        }
      }
      // Where the required current lies between the previous size and the chosen one; with equal
      // capacities it sits at the chosen size.
      const double verschil = Iz0 - Iz0_vorig;
      const int niveau = std::fabs(verschil) > 1e-9 ? afronden((I_per - Iz0_vorig) / verschil * 100) : 100;
      k.thermisch_niveau = std::max(1, niveau);
    }
  }
  if (afbreken) {
    kabel.doorsnedenr = start;
    kabel.parallel = 0;
  }
  kabel.naast_elkaar = naast_bewaard;
}

int bereken_levensduur(int module, int deel, const QString& naam, const lijst1& circuit, const lijst2& kabel,
                       bool* onbepaald) {
  if (onbepaald) *onbepaald = false;
  lijst2 W = kabel;
  check_kabeltype_volgnr(module, deel, naam, W);
  if (W.kbl_adertemp == 0) {
    W.kbl_adertemp = 20;
    W.kbl_buitenkanttemp = 20;
  }
  const int Tmax = check_omgevingstemperatuur(module, deel, naam, W);
  const double Tr = W.legwijze == legwijze_D_grond ? 20 : 30;
  // A maximum at or below the reference temperature (a touch or explosion-class limit under 30 °C) turns
  // the load ratio round: a cable above its limit would get the longest life.
  if (Tmax - Tr < 0.001) {
    if (onbepaald) *onbepaald = true;
    toon_melding(
        melding_info, QString(),
        "fout, levensduur kon niet worden berekend ivm te lage max temperatuur van het kabeltype.", "",
        "error, lifespan could not be calculated due to too low max temperature of the cable type.", "",
        "Fehler, die Lebensdauer konnte aufgrund der niedrigen Maximaltemperatur des Kabeltyps nicht "
        "berechnet werden.",
        "");
    return 2;
  }
  double x = (W.kbl_adertemp - Tr) / (Tmax - Tr) * circuit.werkelijke_werktuig_belasting / 100 *
             circuit.bedrijfs_uren / 8760;
  const lijst220& a = W.ageing;
  const bool uv = a.erisUVstraling && !a.eriscoating;
  if (uv) x *= 1.3;
  if (a.eristrilling) x *= 1.2;
  if (uv && a.eristrilling) x *= 1.2;
  if (a.verkeerdevochtigheid) x *= 1.1;
  if (levensduur_factor > 0) {
    if (W.korterelevensduur == 1) x *= levensduur_factor;
    if (W.korterelevensduur == 2) x /= levensduur_factor;
  }
  int uren = a.uren_maxbedrijfstemp_20000h;
  if (uren <= 0) {
    toon_melding(
        melding_fout, geef_locatie_omschrijving(module, deel, naam),
        "Het aantal uren op maximum bedrijfstemperatuur is nul; 20000 uur wordt aangehouden.", "",
        "The number of hours at maximum operating temperature is zero; 20000 hours are taken.", "",
        "Die Anzahl Stunden bei maximaler Betriebstemperatur ist null; 20000 Stunden werden angenommen.", "");
    uren = 20000;
  }
  x = std::clamp(x, 0.1, 1.0);
  double L = 237.628951851852 - 391.949925925926 * x + 156.604074074074 * x * x;
  if (levensduur_referentietemp != 40) L = levensduur_referentietemp / 40.0 * L;
  if (L > 41 && !a.eriscoating) {
    int fout = 0;
    const double m = macht(L, -12.7669428248257 / L, fout);
    // Never below the 41 years it starts from: a lighter load must not shorten the life.
    if (fout == 0) L = std::max(41.0, 125.03279505934 * m);
  }
  // The life scales with the hours the insulation stands at its maximum temperature (20000 h: the curve),
  // up to the curve's own top of 90 years.
  L = std::min(L * uren / 20000.0, 90.0);
  int jaren = afronden(L);
  if (jaren == 89) jaren = 90;
  return jaren;
}
