#pragma once
// The field hints of the calculation form: one builder per field writes the whole hint of its controls
// from the records of the single-cable module, after every accepted input (the results on show are then
// stale) and at the end of every calculation run. The builders only read: the records, the catalogues
// and the settings. What they build is handed back by control name; the form puts it on its controls.
//
// Hints separate their lines with a carriage return ("\r"); two in a row make an empty line. Texts are
// chosen by taal_index. A builder that has no text for the language leaves the hint it found, unless
// the field says otherwise.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// What the builders hand back.
struct Veldhints {
  std::map<QString, QString> hint;   // the hints built, by control name
  std::map<QString, QString> tekst;  // captions and field texts by control name
  std::optional<bool> CB_is_fb;      // the fire-retention box follows the record
  // CbB_kabel_naast_elkaar shows the parallel cables the calculation added, in the result colours.
  std::optional<bool> naast_elkaar_als_resultaat;
};

// Everything the builders read besides the global settings and catalogues.
struct Hintbron {
  Hintbron(const lijst1& c, const lijst2& k, const lijst2& k2, const lijst5& v, const lijst5& vs)
      : circuit(c), kabel(k), kabel2(k2), veiligheid(v), serie(vs) {}

  const lijst1& circuit;
  const lijst2& kabel;
  const lijst2& kabel2;
  const lijst5& veiligheid;
  const lijst5& serie;
  double I_cap = 0;  // design current with the capacitive charging current of the last run; 0 = none [A]
  bool CB_is_fb_zichtbaar = true;
  bool CbB_temp_panel_zichtbaar = true;
  QStringList naast_elkaar_lijst;  // the entries of CbB_kabel_naast_elkaar
  // The hint a control shows at the start of the refresh.
  std::function<QString(const QString& naam)> getoonde_hint;
  Veldhints uit;

  // The hint of a control as it stands now: built in this refresh, or as it was shown.
  QString hint_van(const QString& naam) const;
  void zet_hint(const QString& naam, const QString& tekst) { uit.hint[naam] = tekst; }
  void zet_tekst(const QString& naam, const QString& tekst) { uit.tekst[naam] = tekst; }
};

// The single-cable module's records (enkel_circuit, enkel_kabel, ...), with nothing else filled in.
Hintbron hintbron_enkel();

// Every builder the form does not own, in the order of the refresh: the length field (step 1) and
// the supply-strength label (step 5) are the form's own displays and come before these.
void bouw_veldhints(Hintbron& h, bool resultaten_geldig);

// Load (power, current, starting method) and motor start.
void toon_info_vermogen(Hintbron& h, bool resultaten_geldig);
void toon_info_nom_stroom(Hintbron& h, bool resultaten_geldig);
void toon_info_wijze_van_aanloop(Hintbron& h);
void toon_info_aanloopstroom(Hintbron& h, bool resultaten_geldig);
void toon_info_spanningsdaling_aanloop(Hintbron& h, bool resultaten_geldig);

// Cable: screen, fire retention, temperatures, sheath, type and cross-section.
void toon_info_afscherming(Hintbron& h, bool resultaten_geldig);
void toon_info_functiebehoud(Hintbron& h);
void toon_info_bargraaf(Hintbron& h, bool resultaten_geldig);
void toon_info_max_core_temp(Hintbron& h, bool resultaten_geldig);
void kopieer_info_omg_temp(Hintbron& h);
void toon_info_mantel(Hintbron& h);
void toon_info_type_kabel(Hintbron& h, bool resultaten_geldig);
void toon_info_doorsnede(Hintbron& h, bool resultaten_geldig);

// Laying, environment and voltage drop.
void toon_kabel_naast_elkaar(Hintbron& h, bool resultaten_geldig);
void toon_info_spanningsverlies(Hintbron& h, bool resultaten_geldig);
void toon_info_aantalbanen(Hintbron& h);
void toon_info_vertikaalgelegd(Hintbron& h);
void toon_info_windzonstof(Hintbron& h);
void toon_info_hoge_bedrijfstemp(Hintbron& h, bool resultaten_geldig);
void toon_info_grondweerstand(Hintbron& h, bool resultaten_geldig);
void toon_info_schip_intermittend(Hintbron& h, bool resultaten_geldig);
void toon_info_levensduur(Hintbron& h);
void toon_info_naast_elkaar_factor(Hintbron& h, bool resultaten_geldig);
void toon_info_parallel_naast_elkaar(Hintbron& h);

// Protective device, touch safety and supply.
void toon_info_aanraakveilig(Hintbron& h, bool resultaten_geldig);
void kopieer_info_eindgroep(Hintbron& h);
void toon_info_temp_panel(Hintbron& h);
void toon_info_type_veiligheid(Hintbron& h, bool resultaten_geldig);
void toon_info_limiterend(Hintbron& h);
void toon_info_DC_geschikt(Hintbron& h, bool resultaten_geldig);
void toon_info_n50Hz_geschikt(Hintbron& h, bool resultaten_geldig);
void toon_info_asymmetrie(Hintbron& h, bool resultaten_geldig);
void toon_info_harmonischen(Hintbron& h, bool resultaten_geldig);
void toon_info_voedingskracht(Hintbron& h, bool resultaten_geldig);
void zet_undo_hint(Hintbron& h);
