#include "model/module_defaults.h"

#include <algorithm>

#include "model/modules.h"

namespace {
// Copies of a default into a route-2 record get the length 1 m.
constexpr double route2_lengte_m = 1.0;

template <class T, std::size_t N>
void vul(std::array<T, N>& tabel, const T& bron, int van, int tot) {
  std::fill(tabel.begin() + van, tabel.begin() + tot + 1, bron);
}

template <class T, int N>
void vul(rijtabel<T, N>& tabel, const T& bron, int van, int tot) {
  tabel.vul(van, tot, bron);
}

void als_route2(lijst2& doel, const lijst2& bron) {
  doel = bron;
  doel.lengte = route2_lengte_m;
}

lijst2 route2_kopie(const lijst2& bron) {
  lijst2 k = bron;
  k.lengte = route2_lengte_m;
  return k;
}
}  // namespace

void verspreid_default_circuit(int nr) {
  switch (nr) {
    case 1:
      voorbeveiliging_circuit = enkel_circuit;
      fo_voor_circuit = enkel_circuit;
      fo_achter_circuit = enkel_circuit;
      omrekentool_circuit = enkel_circuit;
      break;
    case 3:
      vul(generator_circuits, generator_circuits[1], 2, aantal_generatoren_max);
      trafo_reserve_circuit = generator_circuits[1];
      break;
    case 5:
      vul(stamkabel_blok40_circuits, stamkabel_blok40_circuits[0], 1, stamkabel_max);
      break;
    case 6:
      vul(stamkabel_blok41_circuits, stamkabel_blok41_circuits[0], 1, stamkabel_max);
      break;
    case 8:
      vul(verdeelnet_circuits, verdeelnet_circuits[1], 2, verdeelnet_max);
      verdeelnet_werk_circuit = verdeelnet_circuits[1];
      verdeelnet_reserve_circuit = verdeelnet_circuits[1];
      break;
    case 9:
      pv_blok81_circuit = pv_blok80_circuit;
      break;
    default:  // 2, 4, 7 have no copies
      break;
  }
}

void verspreid_default_kabel(int nr) {
  switch (nr) {
    case 1: {
      const lijst2& k = enkel_kabel;
      als_route2(enkel_kabel_route2, k);
      kabel_vorig = k;
      kabel_vorig_route2 = k;
      kabel_voor_FO = k;
      kabel_voor_FO_route2 = k;
      kabel_achter_FO = k;
      kabel_achter_FO_route2 = k;
      voorbeveiliging_kabel = k;
      voorbeveiliging_kabel_route2 = k;
      break;
    }
    case 2:
      als_route2(trafo_kabel_route2, trafo_kabel);
      break;
    case 3:
      kopieer_default_kabels();
      generator_kabels_route2[1] = generator_kabels[1];
      trafo_reserve_kabel = generator_kabels[1];
      for (int g = 1; g <= aantal_generatoren_max; ++g) generator_kabels_route2[g].lengte = route2_lengte_m;
      break;
    case 4:
      als_route2(trafo_hs_kabel_route2, trafo_hs_kabel);
      break;
    case 5:
    case 6: {
      auto& kabels = nr == 5 ? stamkabel_blok40_kabels : stamkabel_blok41_kabels;
      auto& route2 = nr == 5 ? stamkabel_blok40_kabels_route2 : stamkabel_blok41_kabels_route2;
      vul(kabels, kabels.lees(0), 1, stamkabel_max);
      route2.vul(0, 0, kabels.lees(0));
      route2.vul(1, stamkabel_max, route2_kopie(kabels.lees(0)));
      break;
    }
    case 7:
      als_route2(verdeelnet_voeding_kabel_route2, verdeelnet_voeding_kabel);
      break;
    case 8:
      vul(verdeelnet_kabels, verdeelnet_kabels.lees(1), 2, verdeelnet_max);
      verdeelnet_kabels_route2.vul(1, verdeelnet_max, route2_kopie(verdeelnet_kabels.lees(1)));
      verdeelnet_reserve_kabel = verdeelnet_kabels[1];
      break;
    case 9:
      pv_blok81_kabel = pv_blok80_kabel;
      als_route2(pv_blok80_kabel_route2, pv_blok80_kabel);
      als_route2(pv_blok81_kabel_route2, pv_blok80_kabel);
      break;
    default:
      break;
  }
}

void verspreid_default_veiligheid(int nr) {
  switch (nr) {
    case 1:
      veiligheid_vorig = enkel_veiligheid;
      enkel_veiligheid_serie = enkel_veiligheid;
      fo_voor_veiligheid = enkel_veiligheid;
      fo_achter_veiligheid = enkel_veiligheid;
      vul(pv_reserve_veiligheden, enkel_veiligheid, 1, pv_reserve_max);
      break;
    case 2:
      voorbeveiliging_serie = voorbeveiliging;
      break;
    case 3:
      trafo_veiligheid_serie = trafo_veiligheid;
      break;
    case 4:
      zet_default_stepups();
      trafo_reserve_veiligheid = generator_veiligheden[1];
      break;
    case 5:
      trafo_hs_veiligheid_serie = trafo_hs_veiligheid;
      break;
    case 6:
    case 7: {
      auto& veiligheden = nr == 6 ? stamkabel_blok40_veiligheden : stamkabel_blok41_veiligheden;
      auto& serie = nr == 6 ? stamkabel_blok40_veiligheden_serie : stamkabel_blok41_veiligheden_serie;
      vul(serie, veiligheden[0], 0, stamkabel_max);
      vul(veiligheden, veiligheden[0], 1, stamkabel_max);
      break;
    }
    case 8:
      verdeelnet_voeding_veiligheid_serie = verdeelnet_voeding_veiligheid;
      break;
    case 9: {
      const lijst5& v = verdeelnet_veiligheden[1];
      vul(verdeelnet_veiligheden_serie, v, 1, verdeelnet_max);
      vul(verdeelnet_veiligheden, v, 2, verdeelnet_max);
      verdeelnet_werk_veiligheid = v;
      verdeelnet_reserve_veiligheid = v;
      verdeelnet_werk_veiligheid_serie = v;
      break;
    }
    case 10:
      pv_blok80_veiligheid_serie = pv_blok80_veiligheid;
      pv_blok81_veiligheid = pv_blok80_veiligheid;
      pv_blok81_veiligheid_serie = pv_blok80_veiligheid;
      break;
    default:
      break;
  }
}

void vul_reserve_segmenten() {
  vul(reserve_segment_circuits_1, stamkabel_blok40_circuits[0], 0, stamkabel_max);
  vul(reserve_segment_kabels_1, stamkabel_blok40_kabels[0], 0, stamkabel_max);
  vul(reserve_segment_kabels_1_route2, stamkabel_blok40_kabels[0], 0, stamkabel_max);
  vul(reserve_segment_veiligheden_1, stamkabel_blok40_veiligheden[0], 0, stamkabel_max);
  vul(reserve_segment_veiligheden_1_serie, stamkabel_blok40_veiligheden[0], 0, stamkabel_max);
  vul(reserve_segment_circuits_2, stamkabel_blok41_circuits[0], 0, stamkabel_max);
  vul(reserve_segment_kabels_2, stamkabel_blok41_kabels[0], 0, stamkabel_max);
  vul(reserve_segment_kabels_2_route2, stamkabel_blok41_kabels[0], 0, stamkabel_max);
  vul(reserve_segment_veiligheden_2, stamkabel_blok41_veiligheden[0], 0, stamkabel_max);
  vul(reserve_segment_veiligheden_2_serie, stamkabel_blok41_veiligheden[0], 0, stamkabel_max);
}

void verspreid_alle_defaults() {
  for (int nr = 1; nr <= aantal_default_circuits; ++nr) verspreid_default_circuit(nr);
  for (int nr = 1; nr <= aantal_default_kabels; ++nr) verspreid_default_kabel(nr);
  for (int nr = 1; nr <= aantal_default_veiligheden; ++nr) verspreid_default_veiligheid(nr);
  vul_reserve_segmenten();
}
