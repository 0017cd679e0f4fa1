#pragma once
// TEMPORARY: the catalogue fields and look-ups the project file needs, with the names of the
// catalogue loaders, used only while those are not in the tree (see catalogi.h).
#include <QString>
#include <array>

#include "model/lijst2.h"
#include "model/lijst5.h"

constexpr int max_kabeltypen = 2000;
constexpr int max_veiligheidtypen = 2000;
constexpr int kabeltype_omschr_lengte = 45;
constexpr int kabeltype_kernmateriaal_lengte = 16;
constexpr int kabeltype_materiaal_lengte = 20;

template <class T>
using per_kabeltype = std::array<T, max_kabeltypen + 1>;
using per_kabeldoorsnede = std::array<double, 32>;
using per_taal7 = std::array<QString, 7>;
using per_taal6 = std::array<QString, 6>;

struct lijst11 {
  per_kabeltype<per_taal7> omschr{};
  per_kabeltype<int> doorsneden_max{}, toepassing{};
  per_kabeltype<QString> kern_materiaal{};
  per_kabeltype<per_kabeldoorsnede> kern_doorsnede{};
  per_kabeltype<per_taal6> isolatie_materiaal{};
  per_kabeltype<int> isolatie_extra{}, aarde_aanwezig{};
  per_kabeltype<QString> aarde_materiaal{};
  per_kabeltype<per_kabeldoorsnede> aarde_doorsnede{};
  per_kabeltype<int> nul_aanwezig{};
  per_kabeltype<QString> nul_materiaal{};
  per_kabeltype<per_kabeldoorsnede> nul_doorsnede{};
  per_kabeltype<int> enkeladerig{}, afscherming_aanwezig{};
  per_kabeltype<QString> afscherming_materiaal{};
  per_kabeltype<per_kabeldoorsnede> afscherming_doorsnede{};
  per_kabeltype<per_taal6> mantelmateriaal{};
  per_kabeltype<int> functiebehoud{};
  per_kabeltype<per_kabeldoorsnede> buitendiameter{}, gewicht{}, prijs{};
  per_kabeltype<int> bron_warmtegeleidingscoefficient{};
  per_kabeltype<double> warmtegeleidingscoefficient{}, warmtegeleiding_relatievedikte{}, tan_d{};
  per_kabeltype<int> kabelmaxbedrijfstemp{};
};
extern lijst11 kabeltypen;

template <class T>
using per_veiligheidtype = std::array<T, max_veiligheidtypen + 1>;
using per_userpunt = std::array<double, 21>;
struct lijst7 {
  per_veiligheidtype<std::array<QString, 7>> omschr{};
  per_veiligheidtype<int> soort{};
  per_veiligheidtype<double> Tr_timeshift{};
  per_veiligheidtype<int> limiterend{}, instantaneous{}, arceren{};
  std::array<per_userpunt, 9> user_punt_stroom{}, user_punt_tijd{};
  std::array<int, 9> user_soort{};
};
extern lijst7 veiligheidstypen;

void wis_gemelde_kabeltypen();
void wis_gemelde_veiligheidtypen();
void meld_vervangend_kabeltype(int module, int deel, lijst2& kabel);
void meld_vervangend_veiligheidtype(int module, int deel, lijst5& veiligheid);
bool zet_kabeltype_eigenschappen(int volgnr, int aanroep_nr);
void zet_soortelijke_weerstanden(double rho_koper, double rho_aluminium);
void kabeltype_serienr_naar_volgnr(int module, int deel, const QString& tekst, lijst2& kabel, bool melden);
void veiligheidtype_serienr_naar_volgnr(int module, int deel, const QString& tekst, lijst5& veiligheid,
                                        bool melden);
bool is_magnetisch_98(int module, int deel, const QString& tekst, const lijst5& veiligheid);
