// The rules that decide whether a fault may take 5 s or 1 s to disconnect.
#include "model/predicaten.h"

namespace {
// IEC 60364-4-41 (2005 + A1 2017), 411.3.2.2: the times of Table 41.1 hold for final circuits up to
// 63 A with socket-outlets and up to 32 A supplying only fixed equipment. Above those ratings, or
// for a circuit that is not a final circuit, the longer distribution-circuit times apply.
bool mag_langer_als_eindgroep(const lijst5& v) {
  switch (v.is_eindgroep) {
    case eindgroep_niet:
      return true;
    case eindgroep_los:
      return v.zekering >= 63.0001;
    case eindgroep_vast:
      return v.zekering >= 32.0001;
    default:
      return false;
  }
}

bool is_laagspanning(const lijst1& c, const lijst5& v, double afwijkend_vanaf) {
  return (c.acdc_is_ac && c.Unet <= 1000) || (!c.acdc_is_ac && c.Unet <= 1500) ||
         v.afwijkende_max_kortsluittijd_doorgebruikeringesteld > afwijkend_vanaf;
}

bool is_zeer_lage_spanning(const lijst1& c) {
  return (c.acdc_is_ac && c.Unet <= 50) || (!c.acdc_is_ac && c.Unet <= 120);
}

bool is_boven_laagspanning(const lijst1& c) {
  return (c.acdc_is_ac && c.Unet >= 1001) || (!c.acdc_is_ac && c.Unet >= 1501);
}

// The last step of both rules: a circuit that need not be touch-safe, or whose short circuit may last
// at least the time asked.
bool langere_tijd_toegestaan(const lijst1& c, int tijd_s) {
  return c.aanraak_veilig == 0 ||
         (c.kortsluitingmaglangerduren && c.kortsluitingmaglangerduren_tijd >= tijd_s);
}

// No medical location, no explosive atmosphere, not superconducting and not set touch-safe.
bool geen_bijzondere_omstandigheid(const lijst1& c, const lijst2& k) {
  return !c.medisch && !k.EX_ja && !k.supergeleidend.is_supergeleidend && c.aanraak_veilig != 1;
}
}  // namespace

bool is_afschakeltijd_5s_toegestaan(const lijst1& c, const lijst2& k, const lijst5& v) {
  if (is_stelsel_TN(c) || (is_stelsel_IT(c) && c.TT_IT_vreemde_delengeaard)) {
    const bool verder =
        (mag_langer_als_eindgroep(v) && is_laagspanning(c, v, 1e-5) && c.aanraak_veilig != 1) ||
        is_zeer_lage_spanning(c);
    if (verder && geen_bijzondere_omstandigheid(c, k)) return true;
  }
  return langere_tijd_toegestaan(c, 5);
}

bool is_afschakeltijd_1s_toegestaan(const lijst1& c, const lijst2& k, const lijst5& v) {
  if (is_stelsel_TN(c) || is_stelsel_TT(c) || (is_stelsel_IT(c) && c.TT_IT_vreemde_delengeaard)) {
    const bool verder =
        (mag_langer_als_eindgroep(v) && is_laagspanning(c, v, 1e-6) && c.aanraak_veilig != 1) ||
        is_zeer_lage_spanning(c) || is_boven_laagspanning(c);
    if (verder && geen_bijzondere_omstandigheid(c, k)) return true;
  }
  return langere_tijd_toegestaan(c, 1);
}
