#pragma once
// The help references whose list or tag depends on the records the calling form shows. They read the
// records, so they live above the model, beside the forms that call them.
#include "help/helpverwijzingen.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/predicaten.h"

inline HelpOmstandigheden helpomstandigheden(const lijst1& circuit, const lijst2& kabel,
                                             const lijst5& veiligheid) {
  return {.motor = is_circuit_motor(veiligheid),
          .generator = is_circuit_generator(veiligheid),
          .keuze_kortsluitvermogen_voeding = circuit.keuze_kortsluitvermogen_voeding,
          .een_aderig = kabel.een_aderig};
}

inline void zet_helpinfo_kabelu1_e_zekeringsterkte(const lijst5& veiligheid) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_e_zekeringsterkte"),
                     {.motor = is_circuit_motor(veiligheid)});
}

inline void zet_helpinfo_edit_voedingskracht_al_e_kortsluit_spanningsdaling_generator(
    const lijst1& circuit, const lijst5& veiligheid) {
  zet_helpverwijzing(
      QStringLiteral("zet_helpinfo_edit_voedingskracht_al_e_kortsluit_spanningsdaling_generator"),
      {.generator = is_circuit_generator(veiligheid),
       .keuze_kortsluitvermogen_voeding = circuit.keuze_kortsluitvermogen_voeding});
}

inline void zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder(const lijst2& kabel) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder"),
                     {.een_aderig = kabel.een_aderig});
}

inline void zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast(const lijst2& kabel) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast"),
                     {.een_aderig = kabel.een_aderig});
}

inline void zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder(const lijst2& kabel) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder"),
                     {.een_aderig = kabel.een_aderig});
}

// `plaatje` 0 to 5: the arrangement picture under the mouse, which gives the tag; any other value none.
inline void zet_helpinfo_wizard_enkeladerig_al_image0(const lijst2& kabel, int plaatje) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_wizard_enkeladerig_al_image0"),
                     {.een_aderig = kabel.een_aderig, .keuze = plaatje});
}

inline void zet_helpinfo_kabelu1_b_wizard_enkeladerig(const lijst2& kabel) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_b_wizard_enkeladerig"),
                     {.een_aderig = kabel.een_aderig, .keuze = 99});
}
