// Input check, cables in the ground: depth and soil resistivity, ducts nearby, air flow settings
// that do not apply, and the risk of drying out the soil at a high operating temperature.
#include <cmath>

#include "common/getallen.h"
#include "engine/invoercontrole_intern.h"
#include "model/meldingvlaggen.h"

// Checks the settings of a cable in the ground, repairs values that cannot be used in a
// calculation and points out combinations that may dry out the soil. Depth and soil resistivity
// are brought within their limits first, because the drying-out advice further down reads both.
// The repairs are written into the caller's cable through c, while the rest is advice that changes
// nothing and can be silenced by its own counter. controleer_geleiders_en_grond calls this for
// legwijze 6 only, and the checks take that for granted without testing it again.
void controleer_grondkabel(const Controleblok& c) {
  lijst2& kabel = c.kabel;
  // The depth is kept in metres and the wizard's depth in centimetres. Rounding is needed before
  // they can be compared exactly: 0.57 * 100 gives slightly less than 57 in floating point and
  // would otherwise count as different from 57.
  const double diepte_cm = std::nearbyint(kabel.grondkabeldiepte * 100);
  // The wizard's depth matters only when its printen is set; otherwise a difference is ignored.
  // The user is told about it, but neither depth is adapted to the other.
  if (kabel.grondwaterwizard.printen && diepte_cm != kabel.grondwaterwizard.diepte_kabels) {
    // Each number keeps its own unit, because the text puts m after the first and cm after the
    // second. Example: 0.7 against 60 is reported as 0.7 m versus 60 cm. This d exists only in
    // this block and is not the depth used below.
    const QString d = QString::number(kabel.grondkabeldiepte),
                  w = QString::number(kabel.grondwaterwizard.diepte_kabels);
    toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .nl1 =
             "Let op: de diepte van de kabels wordt anders in de berekening meegenomen dan ingesteld in het "
             "formulier van de grondopbouw.",
         .nl2 = "(De berekening wordt namelijk gemaakt met  " + d + " m tegenover " + w + " cm).",
         .en1 = "Please note that the depth of the cables is included in the calculation differently than "
                "set in "
                "the ground cross-section settings form.",
         .en2 = "(Namely, the calculation will be made with  " + d + " m versus " + w + " cm).",
         .de1 = "Beachten Sie: Die Tiefe der Kabel geht anders in die Berechnung ein als im Formular des "
                "Bodenaufbaus eingestellt.",
         .de2 = "(Die Berechnung erfolgt nämlich mit  " + d + " m gegenüber " + w + " cm)."});
  }
  // Ducts nearby while the cable itself lies outside a duct is possible but unlikely, so it is
  // mentioned and both settings are kept.
  toon_advies(
      c, getoond_melding_063, kabel.meerderebuizenindegrond && !kabel.grondkabel_is_in_buis,
      {.nl1 =
           "Opvallend is dat u heeft aangegeven dat er buizen met kabels in de buurt liggen, maar dat de te "
           "berekenen kabel zelf niet in een buis ligt.",
       .en1 = "It is noteworthy that you have indicated that there are tubes with cables nearby, but the "
              "cable to be "
              "calculated itself is not in a tube.",
       .de1 = "Auffällig ist, dass Sie angegeben haben, dass Rohre mit Kabeln in der Nähe liegen, das zu "
              "berechnende "
              "Kabel selbst aber nicht in einem Rohr liegt.",
       .knoppen = {"OK", "niet meer tonen"}});
  // The limit is 0.001 although the text names 0.1: low resistivities from the groundwater wizard pass.
  if (kabel.grondweerstand_d < 0.001 || kabel.grondweerstand_d > 30) {
    toon_bericht(
        c,
        {.soort = melding_waarschuwing,
         .nl1 =
             "De warmteweerstand van de grond is onjuist. Die moet liggen tussen 0,1 en 30. De waarde wordt "
             "aangepast naar 2,5 K.m/W.",
         .en1 = "The thermal resistance of the ground is incorrect. It should be between 0.1 and 30. The "
                "value is "
                "adjusted to 2,5 K.m/W.",
         .de1 = "Der Wärmewiderstand des Bodens ist falsch. Er sollte zwischen 0,1 und 30 liegen. Der Wert "
                "wird auf "
                "2,5 K.m/W angepasst."});
    // Both bounds are accepted as they are, so 30 stays and 31 becomes 2.5. The new value is below
    // the 3.001 in the drying-out check, so a repaired cable at a small depth can still get that
    // advice.
    kabel.grondweerstand_d = 2.5;
  }
  // The lower bound is just under zero so that a depth of 0 with a small rounding error passes. A
  // depth of 0 is accepted here and gets special treatment in the drying-out check; -0.5 and 31
  // are both replaced.
  if (kabel.grondkabeldiepte < -0.001 || kabel.grondkabeldiepte > 30) {
    toon_bericht(
        c, {.soort = melding_waarschuwing,
            .nl1 = "De diepte in de grond is onjuist. Die moet liggen tussen 0,1 en 30 m. De waarde wordt "
                   "aangepast "
                   "naar 0,6 m.",
            .en1 = "The depth in the ground is incorrect. It should be between 0.1 and 30 m. The value is "
                   "adjusted to "
                   "0.6 m.",
            .de1 = "Die Tiefe im Boden ist falsch. Sie sollte zwischen 0,1 und 30 m liegen. Der Wert wird "
                   "auf 0,6 m "
                   "angepasst."});
    // Must be done before the depth is copied into d below. As 0.6 is above 0.27, a depth repaired
    // here does not lead to the advice about a shallow cable.
    kabel.grondkabeldiepte = 0.6;
  }
  // Applies from two cables side by side. It only explains that spacing and nearby ducts are
  // separate settings, so it does not look at whether the second one has been used.
  toon_advies(
      c, getoond_tip_025, kabel.naast_elkaar >= 2,
      {.soort = melding_tip,
       .nl1 = "Let op: er zijn twee instellingen voor de kabelafstand in de grond. Naast de afstand "
              "tussen de kabels "
              "kunt u ook aanvinken dat er kabelbuizen in de buurt liggen.",
       .en1 = "Note that there are two settings for cable spacing in the ground. Besides the distance "
              "between the "
              "cables, you can also check that there are cable tubes nearby.",
       .de1 = "Beachten Sie: Es gibt zwei Einstellungen für den Kabelabstand im Boden. Neben dem Abstand "
              "zwischen den "
              "Kabeln können Sie auch ankreuzen, dass Kabelrohre in der Nähe liegen.",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
  // Copied after the repair, so the check and its text work with the depth that remains in the
  // cable.
  const double d = kabel.grondkabeldiepte;
  // Rounds before the cast, since the cast alone cuts off the decimals: 0.256 m becomes 26 and not
  // 25.
  const auto cm = [&] { return formatteer_geheel_getal(static_cast<int>(std::nearbyint(d * 100))); };
  // A depth within 0.001 of zero is left out, so a cable at depth 0 gets no advice about being
  // shallow. The 3.001 lets a resistivity of 3 pass despite rounding. Example: 0.20 m with 2.5
  // qualifies and is shown as 20 cm; with 3.5 it does not, because a poorer soil conduction, as
  // the text suggests, has then already been chosen.
  toon_advies(c, getoond_melding_064,
              d < 0.27 && !(d >= -0.001 && d <= 0.001) && kabel.grondweerstand_d <= 3.001, [&] {
                return Controlebericht{
                    .nl1 = "U heeft een vrij kleine diepte van de kabel ingesteld (" + cm() +
                           " cm), waardoor de grond in de zomer dreigt uit te drogen.",
                    .nl2 = "Overweeg een slechtere warmtegeleiding van de grond te kiezen.",
                    .en1 = "You have set a rather small depth of the cable (" + cm() +
                           " cm), which threatens to dry out the ground in summer.",
                    .en2 = "Consider to choose a poorer ground heat conduction.",
                    .de1 = "Sie haben eine recht geringe Tiefe des Kabels eingestellt (" + cm() +
                           " cm), wodurch der Boden im Sommer auszutrocknen droht.",
                    .de2 = "Erwägen Sie, eine schlechtere Wärmeleitfähigkeit des Bodens zu wählen.",
                    .knoppen = {"OK", "niet meer tonen"},
                    .focus = 2};
              });
  // Air flow between cableways has no meaning for a buried cable. Any value other than 0 is a
  // leftover from another way of laying, whichever choice it stood for.
  if (kabel.aantalbanen_ernaastonder_welgeenluchtstroom != 0) {
    toon_bericht(
        c, {.soort = melding_waarschuwing,
            .nl1 = "U heeft nog ingesteld dat er wel of geen luchtstroom tussen kabelbanen is, terwijl de "
                   "kabel in de "
                   "grond ligt. Deze instelling wordt nu uitgezet",
            .en1 = "You still have the set that there is or is not an airflow between cableways in the "
                   "ground. This "
                   "setting is now turned off",
            .de1 = "Sie haben noch eingestellt, dass zwischen Kabelbahnen ein Luftstrom besteht oder nicht, "
                   "obwohl das "
                   "Kabel im Boden liegt. Diese Einstellung wird jetzt ausgeschaltet"});
    // Clearing the setting also keeps the message from returning at the next run, unless the user
    // sets it again.
    kabel.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  }
  // The closing sentence is shared by several messages below. Their lambdas capture these strings
  // by reference, so they have to be called before this function ends and must not be stored for
  // later.
  const QString controleer_nl = QStringLiteral("Controleer de berekende bedrijfstemperatuur!");
  const QString controleer_en = QStringLiteral("Please check the calculated operating temperature!");
  const QString controleer_de = QStringLiteral("Prüfen Sie die berechnete Betriebstemperatur!");
  // The same test as boven_type_temperatuur, which is local to the conductor checks and cannot be
  // called from here. A change to one has to be made in the other as well, or the general and the
  // ground advice will disagree.
  toon_advies(
      c, getoond_tip_026,
      kabeltype_geldig(kabel) && kabel.temp_core_maxbedrijfstemp > type_maxbedrijfstemp(kabel), [&] {
        return Controlebericht{
            .soort = melding_tip,
            .nl1 =
                "U heeft ingesteld dat de kabel in de grond ligt en voor een hogere bedrijfstemperatuur "
                "berekend mag "
                "worden.",
            .nl2 =
                "Let op: bij een hoge kabeltemperatuur kan de warmteweerstand van de grond toenemen en "
                "dreigt "
                "uitdroging! " +
                controleer_nl,
            .en1 =
                "You have set that the cable lies in the ground and may be calculated for a higher operating "
                "temperature.",
            .en2 =
                "Please note that at a high cable temperature, the heat resistance of the ground can "
                "increase "
                "and there "
                "is a danger of drying out! " +
                controleer_en,
            .de1 =
                "Sie haben eingestellt, dass das Kabel im Boden liegt und für eine höhere Betriebstemperatur "
                "berechnet "
                "werden darf.",
            .de2 =
                "Beachten Sie: Bei hoher Kabeltemperatur kann der Wärmewiderstand des Bodens steigen und es "
                "droht "
                "Austrocknung! " +
                controleer_de,
            .knoppen = {"OK", "niet meer tonen"},
            .focus = 2};
      });
  // Depends on the shorter life alone, not on the temperature the user set: a shorter permitted
  // life lets the cable run hotter even when its maximum was left as it was.
  toon_advies(c, getoond_melding_070, kabel.korterelevensduur >= 1, [&] {
    return Controlebericht{
        .soort = melding_waarschuwing,
        .nl1 =
            "U heeft ingesteld dat de kabel in de grond ligt en berekend wordt voor een kortere levensduur.",
        .nl2 =
            "De kabeltemperatuur kan echter vrij hoog worden, waardoor de warmteweerstand van de grond kan "
            "toenemen "
            "en de grond ook dreigt uit te drogen! " +
            controleer_nl,
        .en1 = "You have set the cable to be in the ground and calculated for a shorter service life.",
        .en2 =
            "However, the cable temperature can become quite high, which can increase the soil heat "
            "resistance and "
            "also threaten the ground to dry out! " +
            controleer_en,
        .de1 =
            "Sie haben eingestellt, dass das Kabel im Boden liegt und für eine kürzere Lebensdauer "
            "berechnet wird.",
        .de2 =
            "Die Kabeltemperatur kann jedoch recht hoch werden, wodurch der Wärmewiderstand des Bodens "
            "steigen kann "
            "und der Boden auszutrocknen droht! " +
            controleer_de,
        .knoppen = {"OK", "niet meer tonen"},
        .focus = 2};
  });
  // Narrower than the previous condition, so a cable that meets this one meets that one too and
  // both messages may appear. It concerns two choices that pull in opposite directions: a shorter
  // life accepts more heat, while the other setting aims at a soil that does not get too warm.
  toon_advies(
      c, getoond_melding_073, kabel.korterelevensduur >= 1 && kabel.corrigerenvoorhogebedrijfstemp, [&] {
        return Controlebericht{
            .soort = melding_waarschuwing,
            .nl1 =
                "U heeft ingesteld dat de kabel in de grond ligt en berekend wordt voor een kortere "
                "levensduur, maar "
                "tegelijk voor een niet te hoge grondtemperatuur.",
            .nl2 = "Dit samen kan leiden tot een te hoge bedrijfstemperatuur in de grond. " + controleer_nl,
            .en1 =
                "You have set the cable to be in the ground and calculated for a shorter service life, but "
                "simultanously for not too high soil temperature.",
            .en2 = "This together can lead to an excessively high operating temperature in the soil. " +
                   controleer_en,
            .de1 =
                "Sie haben eingestellt, dass das Kabel im Boden liegt und für eine kürzere Lebensdauer "
                "berechnet wird, "
                "gleichzeitig aber für eine nicht zu hohe Bodentemperatur.",
            .de2 =
                "Beides zusammen kann zu einer zu hohen Betriebstemperatur im Boden führen. " + controleer_de,
            .knoppen = {"OK", "niet meer tonen"},
            .focus = 2};
      });
}
