#include "app/print_kabel.h"

#include "app/berekening.h"
#include "app/kabelu1_aanloop.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/presenter.h"
#include "common/printen.h"
#include "common/register.h"
#include "common/taakbalk.h"
#include "common/woorden.h"
#include "engine/impedantie.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "report/printerinfo.h"

namespace {

PrintKabelDiensten standaard_diensten() {
  PrintKabelDiensten d;
  d.berekening = [](bool printen) { return do_berekening(true, QString(), printen, false, true); };
  d.printer_kiezen = [] { return presenter().printer_kiezen(); };
  d.zet_menu_enabled = [](bool) {};
  d.zet_resultaatknoppen_enabled = [](bool) {};
  d.zet_captions = [] {};
  d.focus_op_berekenen = [] {};
  d.voor_achter_FO = [] { return fo_kabeldeel == 2 ? 1 : 0; };
  d.bewaar_kabel_voor_FO = bewaar_kabel_voor_FO;
  d.bewaar_kabel_achter_FO = bewaar_kabel_achter_FO;
  d.herstel_kabel_voor_FO = herstel_kabel_voor_FO;
  d.herstel_kabel_achter_FO = herstel_kabel_achter_FO;
  return d;
}

PrintKabelDiensten diensten = standaard_diensten();

// Everything a print run may change: the printing runs calculate other cables of a converter
// circuit and change the shared circuit record, so the user's records are put back afterwards.
struct Momentopname {
  lijst1 circuit;
  lijst2 kabel, kabel_route2, voor_FO, voor_FO_route2, achter_FO, achter_FO_route2;
  lijst5 veiligheid, veiligheid_serie;
  int kabeldeel = 0, th_voor = 0, th_achter = 0;
  double fo_a = 0, fo_b = 0, fo_c = 0, fo_d = 0;

  void neem() {
    circuit = enkel_circuit;
    kabel = enkel_kabel;
    kabel_route2 = enkel_kabel_route2;
    veiligheid = enkel_veiligheid;
    veiligheid_serie = enkel_veiligheid_serie;
    voor_FO = kabel_voor_FO;
    voor_FO_route2 = kabel_voor_FO_route2;
    achter_FO = kabel_achter_FO;
    achter_FO_route2 = kabel_achter_FO_route2;
    kabeldeel = fo_kabeldeel;
    th_voor = th_bev_kabel_voor_FO;
    th_achter = th_bev_kabel_achter_FO;
    fo_a = fo_capacitieve_stroom_a;
    fo_b = fo_capacitieve_stroom_b;
    fo_c = fo_waarde_c;
    fo_d = fo_waarde_d;
  }
  void zet_terug() const {
    enkel_circuit = circuit;
    enkel_kabel = kabel;
    enkel_kabel_route2 = kabel_route2;
    enkel_veiligheid = veiligheid;
    enkel_veiligheid_serie = veiligheid_serie;
    kabel_voor_FO = voor_FO;
    kabel_voor_FO_route2 = voor_FO_route2;
    kabel_achter_FO = achter_FO;
    kabel_achter_FO_route2 = achter_FO_route2;
    fo_kabeldeel = kabeldeel;
    th_bev_kabel_voor_FO = th_voor;
    th_bev_kabel_achter_FO = th_achter;
    fo_capacitieve_stroom_a = fo_a;
    fo_capacitieve_stroom_b = fo_b;
    fo_waarde_c = fo_c;
    fo_waarde_d = fo_d;
  }
};

PrinterinfoVraag kabelvraag() {
  PrinterinfoVraag v;
  v.modulenummer = 1;
  v.titel = {QStringLiteral("afdruk instellingen: Kabel "), QStringLiteral("print adjustments: Cable"),
             QStringLiteral("Drückereinrichtung: Kabel"), QStringLiteral("Imprimer: Câble"), QString(), QString()};
  v.toelichting1 = v.toelichting2 = v.kosten = true;
  v.omschrijvingen = false;
  v.omschrijving_rij = v.projectgegevens = v.pdf_naam = v.pdf_openen = true;
  v.soort = 1;
  v.talen = {true, true, true, true, true, true};
  return v;
}

// Both cables of a converter circuit, the one before the converter first. False when one failed.
bool print_omvormerkabels(PrintKabelDiensten& d) {
  if (fo_kabeldeel == 2) d.bewaar_kabel_achter_FO();
  d.herstel_kabel_voor_FO();
  if (!d.berekening(true)) return false;
  // The cable after the converter is sized with the impedance of the one before it.
  bool fout = false;
  const lijst2& k = enkel_kabel;
  bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, k.parallel, k.lengte, k.kbl_adertemp,
                          fo_capacitieve_stroom_a, fo_capacitieve_stroom_b, fo_waarde_c, fo_waarde_d, k,
                          enkel_circuit, 93000, fout);
  d.herstel_kabel_achter_FO();
  const bool gelukt = d.berekening(true);
  d.herstel_kabel_voor_FO();
  return gelukt;
}

}  // namespace

void meld_afdrukken_gestopt() {
  platform().zet_wachtcursor(false);
  zet_taakbalk_foutstatus();
  toon_melding(melding_fout, QString(),
               QStringLiteral("Afdrukken is gestopt in verband met een fout in een berekening, of u heeft op de "
                              "escape toets drukt."),
               QString(), QStringLiteral("Printing is stopped due to a calculation error, or you pressed escape"),
               QString(),
               QStringLiteral("Drucken wurde unterbrochen, aufgrund eines Berechnungsfehlers, oder Sie haben die "
                              "Esc Taste gedrückt."),
               QString());
}

PrintKabelDiensten& print_kabel_diensten() {
  return diensten;
}

void herstel_print_kabel_diensten() {
  diensten = standaard_diensten();
}

void do_print_kabel() {
  PrintKabelDiensten& d = diensten;
  start_taakbalk_voortgang(0, 1, 0);
  const int schermtaal = taal_index;
  d.zet_resultaatknoppen_enabled(false);
  platform().zet_wachtcursor(true);
  if (fo_kabeldeel >= 1) {
    if (d.voor_achter_FO() == 0)
      d.bewaar_kabel_voor_FO();
    else
      d.bewaar_kabel_achter_FO();
  }

  Momentopname opname;
  bool afgedrukt = false, gelukt = false;
  [&] {
    berekeningsfout = 0;
    if (fo_kabeldeel == 0 && !d.berekening(false)) return;
    if (berekeningsfout > 0) {
      meld_afdrukken_gestopt();
      return;
    }
    opname.neem();
    lijst1& c = enkel_circuit;
    if (maak_hoofdletters(projektinfo.omschrijving) == QStringLiteral("NONAME") && !c.tag_nr.isEmpty())
      projektinfo.omschrijving = c.tag_nr;
    const bool verder = opvragen_printerinfo(kabelvraag(), c.tag_nr, c.kast_naam);
    // The names edited in the dialog are the user's, whatever happens to the print run.
    opname.circuit.tag_nr = c.tag_nr;
    opname.circuit.kast_naam = c.kast_naam;
    if (!verder) return;
    d.zet_captions();
    if (!d.printer_kiezen()) return;
    d.zet_menu_enabled(false);
    check_printerfont();
    if (!start_printen(true, 10, 1.1, lees_registry_string(registersleutel, QStringLiteral("printerletterfont")))) {
      d.zet_menu_enabled(true);
      return;
    }
    afgedrukt = true;
    enkel_kabel.max_afstand = 1;
    gelukt = fo_kabeldeel == 0 ? d.berekening(true) : print_omvormerkabels(d);
    stop_printen();
    open_pdf_na_printen();
    d.zet_menu_enabled(true);
  }();

  // The screen shows the user's own cable again, in the user's language.
  taal_index = schermtaal;
  if (afgedrukt) {
    opname.zet_terug();
    if (gelukt) d.berekening(false);
  }
  d.zet_resultaatknoppen_enabled(true);
  d.focus_op_berekenen();
  platform().zet_wachtcursor(false);
}
