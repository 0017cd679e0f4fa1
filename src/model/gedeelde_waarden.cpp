#include "model/gedeelde_waarden.h"

double nom_stroom_min = 0.0;
double nom_stroom_max = 0.0;
double factor_grond_intermitterend = 0.0;
double grondweerstand_default = 0.0;
int buitenkanttemp_grens = 0;
int max_adertemp_info = 0;
int bedrijfstemp_param = 0;
double factor_korterelevensduur = 0.0;
double levensduur_factor = 0.0;
int levensduur_referentietemp = 0;
double rho_cu = 0.0;
double alpha_cu = 0.0;
double rho_al = 0.0;
double alpha_al = 0.0;
int legfactor_procent_klein = 0;
int legfactor_procent_groot = 0;
double kontaktweerstand = 0.0;
int lusimpedantie_tolerantie = 0;
int kortsluitlengte_factor = 0;
double max_kortsluitvermogen_trafomodule = 0.0;
double Imax_bij_magnvertraagd = 0.0;
int spanningsgrens_kortsluiting = 0;
double dc_factor_1 = 0.0;
double dc_factor_2 = 0.0;
double dc_factor_3 = 0.0;
int frequentie_min = 0;
int frequentie_max = 0;
double harmonische_3 = 0.0, harmonische_5 = 0.0, harmonische_7 = 0.0, harmonische_9 = 0.0,
       harmonische_11 = 0.0;
double temperatuurfactor_beveiliging_a = 0.0;
double temperatuurfactor_beveiliging_b = 0.0;
double aanloopstroom_factor = 0.0;
double kortsluit_doorsnede_factor = 0.0;
double tabelstroom_procent = 0.0;
double aanloopstroom_default = 0.0;
double aanlooptijd_default = 0.0;
double factor_afscherming_al = 0.0;
double factor_afscherming_anders = 0.0;
int keuze_drie_twee_fasen_kortsluiting = 0;
bool weerstand_corrigeren_iec60228 = false;
double factor_I2 = 0.0;
double conventionele_tijd = 0.0;
int referentietemp_lucht = 0;
int referentietemp_grond = 0;
double terugwerking_factor = 0.0;
bool limiet_in_kortsluitlengte = false;
bool generatoren_op_hs_spanning = false;
double voeding_R = 0.0, voeding_X = 0.0, voeding_R_b = 0.0, voeding_X_b = 0.0;
double kwh_tarief = 0.0;
double prijsmontageuur = 0.0;
int prijskorting = 0;
QString koperprijs_link_1, koperprijs_link_2;
double prijs_kg_cu = 0.0, prijs_kg_al = 0.0, prijs_kg_p = 0.0;
double kapitalisatie_kabelprijs = 0.0, kapitalisatie_uurprijs = 0.0, kapitalisatie_energie = 0.0;
double co2_kg_per_kwh = 0.0;
double eco_dumax = 0.0;
double eco_dumax_default = 0.0;
bool projectvlag_a = false, projectvlag_b = false, projectvlag_c = false, projectvlag_d = false,
     projectvlag_e = false, projectvlag_g = false, projectvlag_h = false, projectvlag_i = false,
     projectvlag_j = false, projectvlag_k = false, projectvlag_l = false, projectvlag_m = false,
     projectvlag_n = false, projectvlag_o = false, projectvlag_p = false, projectvlag_q = false,
     projectvlag_s = false;
int projectwaarde_a = 0, projectwaarde_b = 0, projectwaarde_c = 0;
double projectwaarde_d = 0.0;
int doorsnedetabel_mm2_1 = 0, doorsnedetabel_mm2_2 = 0, doorsnedetabel_mm2_3 = 0, doorsnedetabel_mm2_4 = 0,
    doorsnedetabel_mm2_5 = 0, doorsnedetabel_mm2_6 = 0, doorsnedetabel_mm2_7 = 0, doorsnedetabel_mm2_8 = 0;
bool selectiviteit_afdrukken = false;
bool kastventilatie_afdrukken = false;
bool usertypen_gewijzigd = false;
int kastbedrading = 0;
int gekozen_toepassing = 0;
int huidig_scherm = 0;
double fo_capacitieve_stroom_a = 0.0, fo_capacitieve_stroom_b = 0.0, fo_waarde_c = 0.0, fo_waarde_d = 0.0;
int kabellijst_vlag = 0;
int tweederoute_modus = 0;
bool legwijze_wizard_toegepast = false;
bool hints_aan = false;
int kleur_invoer_accent = 0, kleur_invoer_accent_font = 0;
int kleur_tweede_route = 0, kleur_tweede_route_font = 0;
int resultaatveld_kleur = 0, resultaatveld_fontkleur = 0;
int tijdelijke_bestanden_aantal = 0;

int& doorsnede_grens_kortsluiting = spanningsgrens_kortsluiting;
double& terugwerkingsfactor = terugwerking_factor;

std::array<QString, tijdelijke_bestanden_max + 1>& tijdelijke_bestanden =
    *new std::array<QString, tijdelijke_bestanden_max + 1>();
