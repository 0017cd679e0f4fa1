// Input check, second group: protective and neutral conductors, screens and armour, single-core
// cables, extra insulation, cables in the ground, shorter cable life, raised operating temperature
// and the sheath material.
#include <cmath>

#include "common/getallen.h"
#include "engine/checks_afhankelijk.h"
#include "engine/invoercontrole_intern.h"
#include "engine/vervolgvragen_levensduur.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
// Compares the conductor, screen, insulation and temperature settings of one cable with each
// other, reports odd combinations in Dutch, English and German, and overwrites a few settings that
// cannot stand. controleer_geleiders_en_grond is the entry point: it first has an unusable type
// number repaired and then passes the same control block through the groups of checks. The groups
// write through that block into the caller's cable, so a correction made by one group is what the
// next one reads, and the order of the calls matters. The getoond_ counters are shared state that
// remembers which messages the user has silenced. Cables with legwijze 6 also pass through
// controleer_grondkabel.
const QString geen_vaste_nl =
    QStringLiteral("(Mogelijk wilt u een vaste waarde voor de afscherming opgeven).");
const QString geen_vaste_en = QStringLiteral("(You may want to specify a fixed value for the shielding).");
const QString geen_vaste_de =
    QStringLiteral("(Eventuell möchten Sie einen festen Wert für die Abschirmung angeben).");

// The type's temperature is above the one the user set (false for an unusable type number).
bool boven_type_temperatuur(const lijst2& kabel) {
  // The validity test must stay in front: && stops there for an unusable type number, so no type
  // temperature is looked up for it. The comparison is strict. With a type temperature of 70, a
  // setting of 70 gives false and 75 gives true.
  return kabeltype_geldig(kabel) && kabel.temp_core_maxbedrijfstemp > type_maxbedrijfstemp(kabel);
}

// Although c is const, k and kabel are plain references to the caller's data, so the assignments
// to kabel below outlast this call. The advice at the top judges the settings as the user entered
// them; the corrections of afgeschermd and nul follow after it.
void scherm_en_nul(const Controleblok& c) {
  lijst1& k = c.circuit;
  lijst2& kabel = c.kabel;
  // Reads Unet at the moment of the call and not when the lambda is made, so the number is
  // formatted only for a message that really needs it.
  const auto u = [&] { return formatteer_geheel_getal(k.Unet); };
  // All three parts must hold: power above 199, no value for aarde, and afgeschermd exactly 2. A
  // power of 199 is still below the limit. This is advice only; neither the screen nor the PE
  // conductor is altered here.
  toon_advies(
      c, getoond_tip_020, k.kW > 199 && kabel.aarde == 0 && kabel.afgeschermd == 2,
      {.soort = melding_tip,
       .nl1 = "Zorg dat de afscherming op dun staat en dat een PE-geleider minstens de helft van de "
              "fasegeleider "
              "moet zijn",
       .en1 = "Ensure that the shielding is set to thin and that a PE conductor should be at least half "
              "the phase "
              "conductor",
       .de1 = "Achten Sie darauf, dass die Abschirmung auf dünn steht und dass ein PE-Leiter mindestens "
              "die Hälfte "
              "des Phasenleiters sein sollte",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // Looks at afgeschermd before the overhead line check further down can set it to 0. An armoured
  // cable whose screen is cleared there therefore does not meet this condition in the same run,
  // but it does in the next one if the settings stay as they are.
  toon_advies(
      c, getoond_tip_082, kabel.afgeschermd == 0 && kabel.gearmeerd == 1,
      {.met_onderwerp = false,
       .nl1 = "Ter informatie: de ingestelde kabel heeft een stalen wapening, maar geen koperband onder de "
              "wapening "
              "en is ook niet afgeschermd om een kortsluitstroom af te voeren.",
       .nl2 = "Deze keuze maakt de kortsluitlengte erg kort, omdat staal een slechte geleider is. Als er een "
              "koperband onder de wapening zit, kiest u afgeschermd.",
       .en1 = "For your information that the cable set has a steel armature but is not equipped with a "
              "copper strip "
              "under the armature and is also not shielded to dissipate a short-circuit current.",
       .en2 = "This choice results in the short circuit length being very short because steel is a poor "
              "conductor. "
              "If there is a copper strip under the arming you choose shielded.",
       .de1 =
           "Zur Information: Das eingestellte Kabel hat eine Stahlbewehrung, aber kein Kupferband unter der "
           "Bewehrung und ist auch nicht abgeschirmt, um einen Kurzschlussstrom abzuleiten.",
       .de2 = "Diese Wahl macht die Kurzschlusslänge sehr kurz, weil Stahl ein schlechter Leiter ist. Liegt "
              "unter "
              "der Bewehrung ein Kupferband, wählen Sie abgeschirmt.",
       .knoppen = {"OK", "niet meer tonen", "open help"},
       .focus = 2,
       .help = QStringLiteral("Edit_kabelgegevens_al.CbB_gearmeerd")});
  // The range is closed on both sides: afgeschermd 1 and 29 qualify, 0 and 30 do not. A
  // single-core cable at 3000 V with afgeschermd 5 gets this advice, the same cable at 2999 V does
  // not.
  toon_advies(
      c, getoond_tip_021,
      kabel.een_aderig && k.Unet > 2999 && kabel.afgeschermd >= 1 && kabel.afgeschermd <= 29,
      {.soort = melding_tip,
       .met_onderwerp = false,
       .nl1 =
           "Let op: de doorsnede van de afscherming van enkeladerige hoogspanningskabels is vaak dunner dan "
           "verwacht.",
       .nl2 = geen_vaste_nl,
       .en1 =
           "Please note that the cross-sectional area of the shielding of single-core high-voltage cables is "
           "often thinner than expected.",
       .en2 = geen_vaste_en,
       .de1 = "Beachten Sie, dass der Querschnitt der Abschirmung einadriger Hochspannungskabel oft dünner "
              "ist als "
              "erwartet.",
       .de2 = geen_vaste_de,
       .knoppen = {"OK", "niet meer tonen", "open help"},
       .focus = 2,
       .help = QStringLiteral("kabelu1.CbB_afscherming")});
  // The counterpart for multicore cables; because of een_aderig this one and the previous advice
  // exclude each other. The exception needs both numbers to match: part 31 of module_trafo is
  // skipped, while other parts of that module and a part 31 elsewhere are still checked.
  toon_advies(
      c, getoond_tip_022,
      !kabel.een_aderig && is_kabel_afgeschermd(kabel) && k.Unet > 2999 &&
          !(c.modulenummer == module_trafo && c.deelnummer == 31),
      [&] {
        // The text contains the voltage, so it is handed over as a function and not as a finished
        // message. The strings are then put together only when toon_advies calls it.
        return Controlebericht{
            .soort = melding_tip,
            .nl1 = "U heeft een hogere spanning ingesteld (" + u() +
                   " V), maar deze kabeltypen worden soms geleverd met een dunnere doorsnede van de "
                   "afscherming/wapening, en dat heeft u niet ingesteld.",
            .nl2 = geen_vaste_nl,
            .en1 = "You have set a higher voltage (" + u() +
                   " V), but these cable types are sometimes furnished with a thinner cross section of the "
                   "screen/armour, and you didn't set thus.",
            .en2 = geen_vaste_en,
            .de1 = "Sie haben eine höhere Spannung eingestellt (" + u() +
                   " V), diese Kabeltypen werden aber manchmal mit einem dünneren Querschnitt der "
                   "Abschirmung/Bewehrung geliefert, und das haben Sie nicht eingestellt.",
            .de2 = geen_vaste_de,
            .knoppen = {"OK", "niet meer tonen"},
            .focus = 2};
      });
  // A contradiction between type and setting: the catalogue says free overhead cable, the user
  // says screened. The type wins. The message goes straight to toon_bericht without a counter, so
  // no earlier "niet meer tonen" can hold it back.
  if (type_toepassing(kabel) == toepassing_bovenlijn && is_kabel_afgeschermd(kabel)) {
    // Affects the wording only: for module_netwerk the part of the sentence that announces the
    // change is left out. The assignment after the message does not depend on it.
    const bool netwerk = c.modulenummer == module_netwerk;
    toon_bericht(
        c,
        {.soort = melding_fout,
         .nl1 =
             "Opmerking: het gekozen kabeltype is een vrije enkeladerige kabel aan een elektriciteitsmast.",
         .nl2 = "Deze kabel kan dus niet afgeschermd zijn" +
                (netwerk ? QString() : QStringLiteral(", en wordt daarom nu op onafgeschermd gezet")) + ".",
         .en1 = "Remark: The type of cable you chosed is a free single core cable on a electricity post.",
         .en2 = "This cable thus cannot be screened" +
                (netwerk ? QString() : QStringLiteral(", and thus will be set to unscreened now")) + ".",
         .de1 = "Hinweis: Der gewählte Kabeltyp ist ein freies einadriges Kabel an einem Strommast.",
         .de2 =
             "Dieses Kabel kann also nicht abgeschirmt sein" +
             (netwerk ? QString() : QStringLiteral(" und wird deshalb jetzt auf nicht abgeschirmt gesetzt")) +
             "."});
    // Done before the later groups run, because hoogspanning tests afgeschermd >= 1 for its advice
    // on screens and on cross bonding. With 0 in place neither can apply to an overhead cable.
    kabel.afgeschermd = 0;
  }
  // Touches the value 3 only, and only when BS 7671 is chosen; 0, 1 and 2 pass unchanged. The user
  // is told about the change but is not asked.
  if (kabel.is_BS7671 && kabel.nul == 3) {
    toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .met_onderwerp = false,
         .nl1 = "U heeft ingesteld dat aan de BS 7671 voldaan moet worden; daarbij wordt ook aangehouden dat "
                "aan "
                "IEC 61439 voor schakelkasten wordt voldaan.",
         .nl2 =
             "De nulgeleider moet daarom minimaal 50% van de doorsnede hebben, en dat wordt nu zo ingesteld.",
         .en1 = "You have set that the BS 7671 must be complied with, however, it is also maintained that an "
                "IEC "
                "61439 for switch panels will be complied with.",
         .en2 = "It is therefore mandatory that the neutral conductor has a minimum cross section of 50% and "
                "this "
                "is now being changed to.",
         .de1 = "Sie haben eingestellt, dass die BS 7671 eingehalten werden muss; dabei wird auch "
                "angenommen, dass "
                "die IEC 61439 für Schaltanlagen eingehalten wird.",
         .de2 = "Der Neutralleiter muss deshalb mindestens 50% des Querschnitts haben, und das wird jetzt so "
                "eingestellt."});
    // The value 2 is still above 1, so for a direct current or single-phase circuit the question
    // about a thin neutral can follow in the same run. Example: nul goes from 3 to 2 here, and
    // then to 1 if the user picks the second button there.
    kabel.nul = 2;
  }
  // A circuit that is not three-phase needs a neutral as return conductor, so 0 becomes 1 without
  // a message. It has to come before the next test only in the sense that both act on nul: the new
  // value 1 is not above 1 and raises no question.
  if (!k.fasen_is_3 && kabel.nul == 0) kabel.nul = 1;
  // Calls toon_bericht directly because the answer is needed here, and so has to test the counter
  // itself. The counter's address goes along so that "niet meer tonen" can be stored. Direct
  // current counts as well, even when fasen_is_3 is set.
  if (getoond_melding_118 == 0 && (!k.acdc_is_ac || !k.fasen_is_3) && kabel.nul > 1) {
    const int antwoord = toon_bericht(
        c,
        {.nl1 =
             "U heeft een dunnere nulgeleider ingesteld dan de fasegeleider, wat vrij ongebruikelijk is voor "
             "een enkelfasige kabel.",
         .en1 = "You set a thinner neutral conductor than the phase conductor, which is rather unsual for a "
                "single phase cable.",
         .de1 = "Sie haben einen dünneren Neutralleiter als den Phasenleiter eingestellt, was für ein "
                "einphasiges "
                "Kabel eher ungewöhnlich ist.",
         .knoppen = {"OK", Meldingknop("corrigeren", "correct", "korrigieren"), "niet meer tonen"}},
        &getoond_melding_118);
    // Tied to the order of the buttons above: "corrigeren" is the second one. If a button is put
    // in front of it, this test must change too. Any other answer leaves the thinner neutral as
    // the user chose it.
    if (antwoord == melding_knop2) kabel.nul = 1;
  }
}

// The first two pieces of advice use een_aderig as the user set it. Only then is the setting
// compared with the catalogue and possibly changed, and the tip about the screen at the end works
// with the corrected value.
void enkeladerig(const Controleblok& c) {
  lijst1& k = c.circuit;
  lijst2& kabel = c.kabel;
  // Needs the exact pair naast_elkaar 1 and legwijze 7. One cable looks as if spacing is
  // irrelevant, but for single-core cables the distance still counts in this case, which a user
  // would easily miss.
  toon_advies(
      c, getoond_melding_036, kabel.een_aderig && kabel.naast_elkaar == 1 && kabel.legwijze == 7,
      {.soort = melding_tip,
       .nl1 = "Let op: ook als er geen andere kabels naast deze kabel liggen, geldt in dit geval toch de "
              "instelling "
              "van de onderlinge afstand voor enkeladerige kabels!",
       .en1 =
           "Note that even, if there are no more cables next to this cable, the mutual distance setting for "
           "single-core cables applies anyway in this case!",
       .de1 = "Beachten Sie: Auch wenn keine weiteren Kabel neben diesem Kabel liegen, gilt in diesem Fall "
              "trotzdem "
              "die Einstellung des gegenseitigen Abstands für einadrige Kabel!",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // A hint about a more favourable choice only: legwijze keeps the value 4, and it is up to the
  // user to select the other method.
  toon_advies(
      c, getoond_melding_141, kabel.een_aderig && kabel.legwijze == 4,
      {.soort = melding_tip,
       .nl1 = "Let op: voor enkeladerige kabel mag in plaats van legwijze B2 de legwijze B1 gekozen worden. "
              "(zie "
              "tabel 52.B.1 in de norm).",
       .en1 =
           "Please note that for single-core cable, instead of laying method B2, the laying method B1 may be "
           "chosen. (see table 52.B.1 in the standard).",
       .de1 = "Beachten Sie: Für einadrige Kabel darf statt Verlegeart B2 die Verlegeart B1 gewählt werden. "
              "(siehe "
              "Tabelle 52.B.1 der Norm).",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // The type number is used as an index into the catalogue on the next line. Without this test an
  // unusable number would read outside the table.
  if (kabeltype_geldig(kabel)) {
    const int type_enkel = kabeltypen.enkeladerig[kabel.kabeltype_volgnr];
    // Only the catalogue values 0 and 1 are firm statements about the type. Any other value
    // matches neither side, and then the user's own setting stands.
    if ((type_enkel == 0 && kabel.een_aderig) || (type_enkel == 1 && !kabel.een_aderig)) {
      // Inside this branch type_enkel is 0 or 1 and differs from the setting, so aan is the
      // opposite of the present een_aderig. Example: catalogue 1 with the setting off gives true,
      // catalogue 0 with the setting on gives false.
      const bool aan = type_enkel == 1;
      toon_bericht(c,
                   {.soort = melding_waarschuwing,
                    .nl1 = "Uw instelling voor enkeladerige kabel komt niet overeen met het kabeltype.",
                    .nl2 = aan ? "De instelling enkeladerig wordt nu aangezet"
                               : "De instelling enkeladerig wordt teruggezet.",
                    .en1 = "Your setting for single core cable does not correspond with the type of cable.",
                    .en2 = aan ? "The setting for single core will now be set"
                               : "The setting for single core will be reset.",
                    .de1 = "Ihre Einstellung für einadriges Kabel entspricht nicht dem Kabeltyp.",
                    .de2 = aan ? "Die Einstellung einadrig wird jetzt eingeschaltet"
                               : "Die Einstellung einadrig wird zurückgesetzt."});
      // The catalogue overrules the user here. This must stay ahead of the screen tip below, which
      // would otherwise be decided on a setting that does not suit the type.
      kabel.een_aderig = aan;
    }
  }
  // Shown at every run while getoond_tip_039 is 0; the counter only remembers "niet meer tonen" (1).
  if (kabel.een_aderig && is_kabel_afgeschermd(kabel) && (getoond_tip_023 == 0 || getoond_tip_023 >= 2) &&
      k.Unet < 2999) {
    // This condition covers the message alone. The switch after it also runs when getoond_tip_039
    // is not 0, so the counter moves on even in runs where nothing is displayed.
    if (getoond_tip_039 == 0)
      toon_bericht(
          c,
          {.soort = melding_tip,
           .met_onderwerp = false,
           .nl1 = "Let op: de doorsnede van de afscherming van een enkeladerige kabel kan afwijken van wat "
                  "gebruikelijk "
                  "is bij meeraderige kabels.",
           .nl2 = geen_vaste_nl,
           .en1 = "Note that the cross-sectional area of the shielding of a single-core cable may differ "
                  "from what is "
                  "usual for multicore cables.",
           .en2 = geen_vaste_en,
           .de1 = "Beachten Sie: Der Querschnitt der Abschirmung eines einadrigen Kabels kann von dem "
                  "abweichen, was "
                  "bei mehradrigen Kabeln üblich ist.",
           .de2 = geen_vaste_de,
           .knoppen = {"OK", "niet meer tonen", "open help"},
           .focus = 2,
           .help = QStringLiteral("kabelu1.CbB_een_aderig")},
          &getoond_tip_023);
    // Moves the counter through a ring: 0, 2, 3, 4 and back to 0. The value 1 is outside the ring
    // on purpose of the test above, which accepts 0 and everything from 2 up but not 1.
    switch (getoond_tip_023) {
      case 0:
        getoond_tip_023 = 2;
        break;
      case 2:
        getoond_tip_023 = 3;
        break;
      case 3:
        getoond_tip_023 = 4;
        break;
      // Must keep its own empty case. If 1 fell through to default it would become 0, and a
      // message the user had switched off would come back.
      case 1:
        break;
      default:
        // Reached with 4, the last step of the ring, and it also brings an unexpected value back
        // to the start.
        getoond_tip_023 = 0;
    }
  }
}

// Gives advice only and assigns nothing to the circuit or the cable. It relies on scherm_en_nul
// having run before it, because afgeschermd may have been cleared there.
void hoogspanning(const Controleblok& c) {
  lijst1& k = c.circuit;
  lijst2& kabel = c.kabel;
  // The length limit is 59.999 so that a length of 60 with a small rounding error still counts.
  // Length and current must both reach their limits: 60 with 80 A qualifies, 60 with 79 A does
  // not.
  toon_advies(
      c, getoond_tip_024, kabel.afgeschermd >= 1 && kabel.lengte >= 59.999 && k.nom_stroom >= 80,
      {.soort = melding_tip,
       .nl1 =
           "Info: uw kabel is van het type energiekabel. Let op: de afscherming van deze kabels is niet goed "
           "genormeerd.",
       .nl2 = "\r(de doorsnede van de afscherming staat achter de / in het berekeningsresultaat).",
       .en1 = "Info: Your cable is of type power cable. Notice that the screen of these cables are not good "
              "normalized.",
       .en2 = "\r(the cross section of the screen is noted after the / in the calcaulation result).",
       .de1 =
           "Info: Ihr Kabel ist ein Energiekabel. Beachten Sie, dass die Abschirmung dieser Kabel nicht gut "
           "genormt ist.",
       .de2 = "\r(der Querschnitt der Abschirmung steht hinter dem / im Berechnungsergebnis).",
       .knoppen = {"Ok", "Niet meer tonen"},
       .focus = 2});
  // Unlike u in scherm_en_nul this one adds the kind of voltage, so the texts below must not put a
  // V after it. For alternating current the number is followed by VAC, otherwise by VDC.
  const auto v = [&] { return formatteer_geheel_getal(k.Unet) + (k.acdc_is_ac ? " VAC" : " VDC"); };
  // Here any afgeschermd from 1 up counts, without the upper limit of 29 that the single-core
  // advice uses. The cross bonding setting itself is left alone.
  toon_advies(
      c, getoond_melding_131,
      k.Unet > 2999 && kabel.afgeschermd >= 1 && kabel.MS_afgeschermd_nietcrossbonding, [&] {
        return Controlebericht{
            .soort = melding_waarschuwing,
            .nl1 = "U heeft een hoge spanning (" + v() +
                   ") ingesteld voor een afgeschermde kabel, maar niet gekozen of voor de afscherming cross "
                   "bonding wordt "
                   "toegepast.",
            .nl2 =
                "Bij de grote doorsneden leidt het niet toepassen van cross bonding tot een dikkere kabel.",
            .en1 = "You have set a high voltage (" + v() +
                   ") for a screened cable, but did not opt whether for the screening cross bonding will be "
                   "applied.",
            .en2 = "For the large cross sections, not applying cross bonding leads to a thicker cable.",
            .de1 = "Sie haben eine hohe Spannung (" + v() +
                   ") für ein abgeschirmtes Kabel eingestellt, aber nicht gewählt, ob für die Abschirmung "
                   "Cross-Bonding "
                   "angewendet wird.",
            .de2 =
                "Bei großen Querschnitten führt das Nichtanwenden von Cross-Bonding zu einem dickeren Kabel.",
            .knoppen = {"OK", "niet meer tonen", "open help"},
            .focus = 2,
            .help = QStringLiteral("kabelu1.CB_MS_afgeschermd_nietcrossbonding")};
      });
  // Fetched once, because the application is compared with four values in the next statement.
  const int t = type_toepassing(kabel);
  // Leaves out four applications for which a hint about extra cable insulation is not given. A new
  // application in the catalogue is included by default and has to be added here if the hint does
  // not suit it.
  const bool kabel_voor_spanning =
      t != toepassing_rail && t != toepassing_bovenlijn && t != toepassing_Z && t != toepassing_liggend;
  // The limit is lower than the 2999 used for the screens: at 2500 V a cable without extra
  // insulation meets this condition, while the advice on cross bonding does not yet apply.
  toon_advies(c, getoond_melding_130, k.Unet > 2499 && !kabel.isolatie_extra && kabel_voor_spanning, [&] {
    return Controlebericht{
        .soort = melding_waarschuwing,
        .nl1 = "U heeft een hoge spanning (" + v() +
               ") ingesteld, maar niet gekozen voor extra isolatie, wat het geval is bij kabels voor hogere "
               "spanningen.",
        .en1 =
            "You have set a high voltage (" + v() +
            "), but did not opt for the check for extra isolation, which is the case for cables for higher "
            "voltages.",
        .de1 = "Sie haben eine hohe Spannung (" + v() +
               ") eingestellt, aber keine zusätzliche Isolierung gewählt, was bei Kabeln für höhere "
               "Spannungen der "
               "Fall ist.",
        .knoppen = {"OK", "niet meer tonen", "open help"},
        .help = QStringLiteral("kabelu1.CB_isolatie_extra")};
  });
  // The reverse of the previous case. The two cannot both hold in one run, since one needs
  // isolatie_extra off and the other needs it on. The type's application plays no part here, so
  // the four excluded ones are checked as well.
  toon_advies(c, getoond_melding_133, k.Unet < 2499 && kabel.isolatie_extra, [&] {
    return Controlebericht{
        .soort = melding_waarschuwing,
        .nl1 = "U heeft een lage spanning (" + v() +
               ") ingesteld, maar ook gekozen voor extra isolatie, wat alleen het geval is bij kabels voor "
               "hogere "
               "spanningen.",
        .en1 =
            "You have set a low voltage (" + v() +
            "), but also opted for extra isolation, which is only the case for cables for higher voltages.",
        .de1 = "Sie haben eine niedrige Spannung (" + v() +
               ") eingestellt, aber auch eine zusätzliche Isolierung gewählt, was nur bei Kabeln für höhere "
               "Spannungen der Fall ist.",
        .knoppen = {"OK", "niet meer tonen", "open help"},
        .help = QStringLiteral("kabelu1.CB_isolatie_extra")};
  });
}

// Runs after the corrections of the other groups and only gives advice; no setting is changed.
// Several of its conditions can hold together, and each has its own counter, so silencing one
// message leaves the others active.
void temperatuur_en_levensduur(const Controleblok& c) {
  lijst2& kabel = c.kabel;
  // Applies to every way of laying. A cable in the ground with a shorter life also meets the
  // condition for getoond_melding_070 in controleer_grondkabel, which adds the effect on the soil
  // and is silenced separately.
  toon_advies(
      c, getoond_melding_069, kabel.korterelevensduur >= 1,
      {.nl1 = "U heeft gekozen voor een kortere levensduur van de kabel. Denk eraan dat de "
              "bedrijfstemperatuur van "
              "de kabel onverwacht hoog kan zijn.",
       .nl2 = "(Opmerking: de berekende bedrijfstemperatuur van de kabel ziet u in de hint van het veld "
              "omgevingstemperatuur en in de grafiek).",
       .en1 = "You have opted for a shorter cable life. Please remember that the operating temperature of "
              "the cable "
              "can be unexpectedly high.",
       .en2 = "(Note: The cable's calculated operating temperature can be seen in the hint of the ambient "
              "temperature field and in the graph).",
       .de1 = "Sie haben eine kürzere Lebensdauer des Kabels gewählt. Denken Sie daran, dass die "
              "Betriebstemperatur "
              "des Kabels unerwartet hoch sein kann.",
       .de2 = "(Hinweis: Die berechnete Betriebstemperatur des Kabels sehen Sie im Hinweis des Felds "
              "Umgebungstemperatur und in der Grafik).",
       .knoppen = {"OK", "niet meer tonen", "open help"},
       .focus = 2,
       .help = QStringLiteral("kabelu1.CB_korterelevensduur")});
  // For an unusable type number the helper returns false, so no claim about exceeding the type's
  // temperature is made when there is no type to compare with.
  toon_advies(
      c, getoond_melding_068, boven_type_temperatuur(kabel),
      {.nl1 = "U heeft een hogere maximale bedrijfstemperatuur voor de kabel ingesteld. Dit verkort de "
              "levensduur!",
       .nl2 = "(voor het geval u het over het hoofd heeft gezien).",
       .en1 =
           "You have set an higher maximum operating temperature for the cable. This shortens the lifespan!",
       .en2 = "(just in case you overlooked it).",
       .de1 = "Sie haben eine höhere maximale Betriebstemperatur für das Kabel eingestellt. Das verkürzt die "
              "Lebensdauer!",
       .de2 = "(nur für den Fall, dass Sie es übersehen haben).",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // A stricter form of the previous condition: whenever this one holds, that one does too. It is a
  // warning because continuous full load leaves no cooler periods to make up for the higher
  // temperature.
  toon_advies(
      c, getoond_melding_138, kabel.kontinuebelasting_enmaximaal >= 1 && boven_type_temperatuur(kabel),
      {.soort = melding_waarschuwing,
       .nl1 =
           "U heeft een hogere toelaatbare maximale bedrijfstemperatuur voor de kabel ingesteld, en tegelijk "
           "ingesteld dat de kabel continu en maximaal belast wordt.",
       .nl2 = "Dit lijkt geen praktische instelling.",
       .en1 = "You have set an higher permissible maximum operating temperature afor the cable, and at the "
              "same time "
              "set that the cable is loaded kontinuously and at maximum load.",
       .en2 = "This does not seem to be a practical setting.",
       .de1 = "Sie haben eine höhere zulässige maximale Betriebstemperatur für das Kabel eingestellt und "
              "gleichzeitig, dass das Kabel dauernd und mit maximaler Last belastet wird.",
       .de2 = "Das scheint keine praktische Einstellung zu sein.",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // Two counters can hold this advice back. With getoond_melding_104 at 1 and getoond_melding_105
  // at 0 the call is skipped, although its own counter would still allow it.
  if (getoond_melding_104 == 0)
    toon_advies(
        c, getoond_melding_105, kabel.manteleigenschappen.manteluitvoering == 2,
        {.nl1 = "Let op: u heeft ingesteld dat het materiaal van de mantel een hogere stroombelastbaarheid "
                "geeft.",
         .en1 =
             "Note that you have set that the material of the sheath gives rise to a higher current carrying "
             "capacity.",
         .de1 = "Beachten Sie: Sie haben eingestellt, dass das Material des Mantels eine höhere "
                "Strombelastbarkeit "
                "ergibt.",
         .knoppen = {"OK", "niet meer tonen", "open help"},
         .focus = 2,
         .help = QStringLiteral("Edit_mantelparameters_al.CbB_manteluitvoering")});
}
}  // namespace

// Works through the groups in a fixed order and returns true whatever they find. A caller cannot
// tell from the result that something was reported or corrected; the corrected values are in
// c.kabel.
bool controleer_geleiders_en_grond(Controleblok& c) {
  // The first check that reads the catalogue: an unusable type number is repaired here, with its message.
  if (!kabeltype_geldig(c.kabel))
    check_kabeltype_volgnr(c.modulenummer, c.deelnummer, c.onderdeelnaam, c.kabel);
  // Goes first because it can clear the screen that both following groups look at.
  scherm_en_nul(c);
  enkeladerig(c);
  hoogspanning(c);
  // Only legwijze 6 leads to the ground checks. For other methods an impossible depth or soil
  // resistivity stays in the cable untouched, since those values are repaired nowhere else in this
  // sequence.
  if (c.kabel.legwijze == 6) controleer_grondkabel(c);
  // Placed after the corrections, so the combinations are judged on the repaired cable and not on
  // the raw input.
  meld_verhoogde_belasting_combinaties(c.modulenummer, c.deelnummer, c.onderdeelnaam, c.kabel);
  temperatuur_en_levensduur(c);
  return true;
}
