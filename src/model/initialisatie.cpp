#include "model/initialisatie.h"

#include <exception>

#include "common/csv_instellingen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/shell.h"
#include "model/gedeelde_waarden.h"
#include "model/ingebouwde_tabellen.h"
#include "model/initialisatie_koppelingen.h"
#include "model/kabeldef.h"
#include "model/kabeldef_parameters.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"
#include "model/setters.h"

QString dataalg_map;
void (*initialisatie_stap_melder)(int stap) = nullptr;
bool initialisatie_voortgang_zonder_wachten = false;

namespace {
constexpr int voortgang_stappen = 10;
constexpr int sluit_wachttijd_ms = 500;

// Conductor constants until the defaults file gives its own [ohm.mm2/m, 1/K].
constexpr double rho_cu_start = 0.0183;
constexpr double alpha_cu_start = 0.00393;
constexpr double rho_al_start = 0.0283;
constexpr double alpha_al_start = 0.00403;

constexpr double stamkabel_cos_start = 0.87;
constexpr int stamkabel_aftakkingen = 55;

void stap(int nr) {
  if (initialisatie_stap_melder) initialisatie_stap_melder(nr);
}

// A loader of another part that fails in an unexpected way is reported and the initialisation goes
// on with the next step, so the program never stops halfway through with half a data model.
void meld_uitzondering(int nr, const std::exception& e) {
  const QString w = QString::fromLocal8Bit(e.what());
  toon_melding(melding_fout, QString(), QStringLiteral("Fout bij het initialiseren (stap %1): ").arg(nr) + w,
               QString(), QStringLiteral("Error while initialising (step %1): ").arg(nr) + w, QString(),
               QStringLiteral("Fehler beim Initialisieren (Schritt %1): ").arg(nr) + w, QString());
}

template <class F>
void voer_uit(int nr, F&& f) {
  stap(nr);
  try {
    f();
  } catch (const std::exception& e) {
    meld_uitzondering(nr, e);
  }
}

class Voortgang {
 public:
  explicit Voortgang(double fractie) : zichtbaar_(fractie >= 0) {
    if (zichtbaar_)
      init_toon_voortgang(QStringLiteral("Initialiseren variabelen"),
                          QStringLiteral("Initializing variables"),
                          QStringLiteral("Initialisieren Variablen"), voortgang_stappen, fractie);
  }
  void stap() {
    if (zichtbaar_) init_stap_voortgang();
  }
  // The window stays half a second on its last step.
  void sluit() {
    if (!zichtbaar_) return;
    if (initialisatie_voortgang_zonder_wachten) {
      init_sluit_voortgang_na(sluit_wachttijd_ms);
      return;
    }
    wacht_ms(sluit_wachttijd_ms);
    init_sluit_voortgang();
  }

 private:
  bool zichtbaar_;
};

void reset_stamkabel(lijst41& s) {
  for (int j = 1; j <= stamkabel_aftakkingen; ++j) {
    s.main_kw[j] = 0;
    s.main_stroom[j] = 0;
    s.main_lengte[j] = 0;
    s.sub_kw[j] = 0;
    s.sub_stroom[j] = 0;
    s.sub_zekering[j] = 0;
    s.sub_lengte[j] = 0;
    s.sub_restartL123[j] = false;
    s.sub_fuse_plus[j] = 0;
    s.sub_stamkabelnr_aftakking[j] = 0;
    s.sub_doorsnedenr[j] = 0;
    s.sub_parallel[j] = 0;
    for (int k = 1; k <= 2; ++k) {
      s.main_doorsnedenr[k][j] = 0;
      s.main_parallel[k][j] = 0;
    }
    s.sub_circuit[j] = circuit_statisch_kw;
    s.sub_omschr[j].clear();
  }
  s.sub_cos_ingestelde_waarde = stamkabel_cos_start;
  s.main_zekering = 0;
  s.grootsteplus1 = true;
  s.subsallestegelijkin = false;
  s.main_lengte[56] = 0;
  s.sub_lengte[56] = 1.0;
}

bool heeft_afscherming_nodig(const lijst2& kabel, const lijst5& veiligheid) {
  return kabel.legwijze == legwijze_D_grond || init_is_circuit_freqomv_primair(veiligheid);
}

void zet_afscherming_als_nodig(lijst2& kabel, const lijst5& veiligheid) {
  if (heeft_afscherming_nodig(kabel, veiligheid)) zet_afscherming_default(kabel);
}

// The same for every row of a table pair, through the rows' defaults where they are untouched.
template <int N>
void zet_afscherming_als_nodig(rijtabel<lijst2, N>& kabels, const rijtabel<lijst5, N>& veiligheden, int van) {
  kabels.bewerk(van, N, zet_afscherming_default,
                [&](int i) { return heeft_afscherming_nodig(kabels.lees(i), veiligheden.lees(i)); });
}
}  // namespace

QString geef_dataalg_map() {
  return referentie_dataalg_map();
}

QString geef_kabeldef_naam() {
  return geef_dataalg_map() + QStringLiteral("/kabel.def");
}

void zet_startwaarden_zonder_kabeldef() {
  projectvlag_a = false;
  voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
  stamkabels.bewerk_alle(reset_stamkabel);
  for (int* d : {&doorsnedetabel_mm2_1, &doorsnedetabel_mm2_2, &doorsnedetabel_mm2_3, &doorsnedetabel_mm2_4,
                 &doorsnedetabel_mm2_5, &doorsnedetabel_mm2_6, &doorsnedetabel_mm2_7, &doorsnedetabel_mm2_8})
    *d = 0;
  verdeelnet_tabel_a.wis();
  verdeelnet_tabel_b.wis();
  verdeelnet_tabel_c.wis();
  zet_projectblokken_cde_start();
  zet_module_vlaggen(0);
  huidig_scherm = 0;
  kastbedrading = 0;
  projectwaarde_b = 0;
  projectwaarde_a = 0;
  trafo_koppeling_aan = 1;
  projectwaarde_c = 0;
  gids_actief = 1;
}

// Cables in the ground, and cables of a converter in the panel, get the default screen; route 1 only.
void zet_afscherming_defaults() {
  zet_afscherming_als_nodig(enkel_kabel, enkel_veiligheid);
  zet_afscherming_als_nodig(trafo_kabel, trafo_veiligheid);
  zet_afscherming_als_nodig(generator_kabels[1], generator_veiligheden[1]);
  zet_afscherming_als_nodig(trafo_reserve_kabel, trafo_reserve_veiligheid);
  zet_afscherming_als_nodig(trafo_hs_kabel, trafo_hs_veiligheid);
  zet_afscherming_als_nodig(stamkabel_blok40_kabels, stamkabel_blok40_veiligheden, 0);
  zet_afscherming_als_nodig(stamkabel_blok41_kabels, stamkabel_blok41_veiligheden, 0);
  zet_afscherming_als_nodig(verdeelnet_voeding_kabel, verdeelnet_voeding_veiligheid);
  zet_afscherming_als_nodig(verdeelnet_kabels, verdeelnet_veiligheden, 1);
  zet_afscherming_als_nodig(pv_blok80_kabel, pv_blok80_veiligheid);
  zet_afscherming_als_nodig(pv_blok81_kabel, pv_blok81_veiligheid);
}

namespace {
// Steps 16 to 29, after the defaults file; the progress steps through `v` (may be null).
bool tabellen_en_startwaarden(Voortgang* v) {
  auto stap_voortgang = [v] {
    if (v) v->stap();
  };
  voer_uit(16, [] {
    usertypen_gewijzigd = false;
    zet_projectblok_a_start();
  });
  stap_voortgang();
  voer_uit(18, vul_ingebouwde_tabellen_eerste_blok);
  stap_voortgang();
  voer_uit(20, vul_ingebouwde_tabellen_tweede_blok);
  stap_voortgang();
  bool stappen_ok = true;
  voer_uit(22, [&stappen_ok] { stappen_ok = init_laad_doorsnede_stappen(); });
  if (!stappen_ok) return false;
  voer_uit(23, [] { init_vul_doorsneden_tabel(enkel_kabel.is_awg); });
  voer_uit(24, vul_groeperingstabellen_b_en_c);
  stap_voortgang();
  voer_uit(26, vul_groeperingstabel_a);
  voer_uit(27, [] {
    zet_startwaarden_zonder_kabeldef();
    zet_afscherming_defaults();
  });
  stap_voortgang();
  voer_uit(29, laad_csv_instellingen);
  return true;
}

// Steps 10 to 14: false when the file could not be used (the program is being ended).
bool lees_kabeldef(const QString& naam, Voortgang& v) {
  KabeldefLezer f;
  stap(10);
  if (!f.open(naam)) return false;
  v.stap();
  stap(12);
  if (!lees_kabeldef_kop(f)) return false;
  lees_algemene_parameters(f);
  lees_basis_vermogen_sectie(f);
  lees_kabel_sectie(f);
  lees_circuit_sectie(f);
  lees_rekenparameters(f);
  lees_parameters_tot_voedingskabels(f);
  verzoen_na_voedingskabels();
  lees_project_en_netwerknamen(f);
  lees_motorconstanten(f);
  lees_prijzen(f);
  verzoen_prijzen();
  lees_verdere_instellingen(f);
  lees_ventilatie(f);
  lees_verlichting_en_sil(f);
  v.stap();
  stap(14);
  lees_verlichtingsparameters_en_pv(f);
  lees_user_veiligheden(f);
  lees_user_kabels(f);
  f.sla_regel_over();
  f.meld_fouten();
  f.sluit();
  return true;
}
}  // namespace

bool initialiseer_tabellen_en_startwaarden() {
  return tabellen_en_startwaarden(nullptr);
}

void initialiseer_variabelen(const QString& kabeldef_naam, double fractie) {
  Voortgang v(fractie);
  stap(1);
  voer_uit(2, [] {
    // The defaults file names only part of these; a project file holds all of them.
    wis_alle_modulerecords();
    rekenparameters = Rekenparameters{};
    kastventilatie = Kastventilatie{};
    trafoventilatie = Trafoventilatie{};
    verversdebiet = Verversdebiet{};
    verlichting_parameters = VerlichtingParameters{};
    vlamboog_gegevens = {};
    projectblok_a = ProjectblokA{};
    projectblok_b = ProjectblokB{};
    projectblok_c = ProjectblokC{};
    projectblok_d = ProjectblokD{};
    projectblok_e = ProjectblokE{};
    projectblok_f = ProjectblokF{};
    bestand_naam = QStringLiteral("noname");
    init_wis_projektinfo();
  });
  voer_uit(3, [] {
    trafo_gekoppeld_enkel = false;
    trafo_gekoppeld_stamkabel.fill(false);
    trafo_gekoppeld_verdeelnet = false;
  });
  voer_uit(4, init_laad_reeksen);
  v.stap();
  voer_uit(6, init_laad_veiligheidtypen);
  voer_uit(7, [] {
    rho_cu = rho_cu_start;
    alpha_cu = alpha_cu_start;
    rho_al = rho_al_start;
    alpha_al = alpha_al_start;
    weerstand_corrigeren_iec60228 = true;
  });
  voer_uit(8, init_laad_kabeltypen);
  v.stap();
  bool kabeldef_gelezen = false;
  try {
    kabeldef_gelezen = lees_kabeldef(kabeldef_naam, v);
  } catch (const std::exception& e) {
    meld_uitzondering(12, e);
  }
  if (kabeldef_gelezen) {
    v.stap();
    tabellen_en_startwaarden(&v);
  }
  stap(30);
  v.sluit();
}
