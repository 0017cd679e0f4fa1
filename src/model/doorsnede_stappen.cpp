#include "doorsnede_stappen.h"

#include <QFileInfo>
#include <vector>

#include "common/tekstbestand.h"
#include "referentie_hulp.h"

std::array<doorsnede_stappen_systeem, aantal_doorsnede_systemen> doorsnede_stappen{};

stappentabel& crosssection_mm2_EarthNeutral_half = doorsnede_stappen[0].EarthNeutral_half;
stappentabel& crosssection_mm2_EarthNeutral_Cu_thinnest = doorsnede_stappen[0].EarthNeutral_Cu_thinnest;
stappentabel& crosssection_mm2_EarthNeutral_Al_thinnest = doorsnede_stappen[0].EarthNeutral_Al_thinnest;
stappentabel& crosssection_mm2_nul_half_1 = doorsnede_stappen[0].nul_half_1;
stappentabel& crosssection_mm2_nul_thinnest_1 = doorsnede_stappen[0].nul_thinnest_1;
stappentabel& crosssection_mm2_nul_thinnest_2 = doorsnede_stappen[0].nul_thinnest_2;
stappentabel& crosssection_mm2_screen_CuCu_HD604 = doorsnede_stappen[0].screen_CuCu_HD604;
stappentabel& crosssection_mm2_screen_AlCu = doorsnede_stappen[0].screen_AlCu;
stappentabel& crosssection_mm2_screen_AlAl = doorsnede_stappen[0].screen_AlAl;

namespace {

using Tabel = stappentabel doorsnede_stappen_systeem::*;
using D = doorsnede_stappen_systeem;

// One file name: role, material, variant and the "_sc" suffix of the HD variants.
struct Cel {
  const char* rol = nullptr;  // nullptr: this system has no file for the table
  const char* materiaal = "";
  const char* variant = "";
  int sc = 0;
};

// Target table, the neutral table that copies it, and the file of the mm², AWG and SWG groups.
struct Rij {
  Tabel doel;
  Tabel nul;
  std::array<Cel, 3> cel;
};

Cel alle(const char* rol, const char* mat, const char* var, int sc = 0) {
  return {rol, mat, var, sc};
}

std::vector<Rij> rijen() {
  const Cel geen{};
  auto drie = [](Cel c) { return std::array<Cel, 3>{c, c, c}; };
  std::vector<Rij> r = {
      {&D::EarthNeutral_Cu_thinnest, &D::nul_thinnest_1, drie(alle("EarthNeutral", "Cu", "thinnest"))},
      {&D::EarthNeutral_Al_thinnest, &D::nul_thinnest_2, drie(alle("EarthNeutral", "Al", "thinnest"))},
      {&D::EarthNeutral_half, &D::nul_half_1, drie(alle("EarthNeutral", "", "half"))},
      {&D::EarthNeutral_by3, &D::nul_by3_1, drie(alle("EarthNeutral", "", "by3"))},
      {&D::screen_CuCu_HD604, nullptr, drie(alle("screen", "CuCu", "HD604"))},
      {&D::screen_CuCu_HD603, nullptr, {alle("screen", "CuCu", "HD603"), geen, geen}},
      {&D::screen_CuCu_HD604_sc, nullptr, {alle("screen", "CuCu", "HD604", 1), geen, geen}},
      {&D::screen_CuCu_HD603_sc, nullptr, {alle("screen", "CuCu", "HD603", 1), geen, geen}},
      {&D::screen_CuCu_thinner, nullptr, drie(alle("screen", "CuCu", "thinner"))},
      {&D::screen_CuCu_thinnest, nullptr, drie(alle("screen", "CuCu", "thinnest"))},
      {&D::screen_CuCu_thinnest_sc,
       nullptr,
       {alle("screen", "CuCu", "thinnest_sc"), alle("screen", "CuCu", "thinnest"),
        alle("screen", "CuCu", "thinnest")}},
  };
  struct Paar {
    const char* naam;
    Tabel geen_variant, thinner, thinnest, thinnest_sc;
    bool eigen_sc;  // the mm² group has a thinnest_sc file of its own
  };
  const Paar paren[] = {
      {"CuAl", &D::screen_CuAl, &D::screen_CuAl_thinner, &D::screen_CuAl_thinnest,
       &D::screen_CuAl_thinnest_sc, false},
      {"AlCu", &D::screen_AlCu, &D::screen_AlCu_thinner, &D::screen_AlCu_thinnest,
       &D::screen_AlCu_thinnest_sc, true},
      {"AlAl", &D::screen_AlAl, &D::screen_AlAl_thinner, &D::screen_AlAl_thinnest,
       &D::screen_AlAl_thinnest_sc, false},
      {"CuSt", &D::screen_CuSt, &D::screen_CuSt_thinner, &D::screen_CuSt_thinnest,
       &D::screen_CuSt_thinnest_sc, false},
      {"AlSt", &D::screen_AlSt, &D::screen_AlSt_thinner, &D::screen_AlSt_thinnest,
       &D::screen_AlSt_thinnest_sc, false},
  };
  for (const Paar& p : paren) {
    r.push_back({p.geen_variant, nullptr, drie(alle("screen", p.naam, ""))});
    r.push_back({p.thinner, nullptr, drie(alle("screen", p.naam, "thinner"))});
    r.push_back({p.thinnest, nullptr, drie(alle("screen", p.naam, "thinnest"))});
    const Cel thinnest = alle("screen", p.naam, "thinnest");
    r.push_back({p.thinnest_sc,
                 nullptr,
                 {p.eigen_sc ? alle("screen", p.naam, "thinnest_sc") : thinnest, thinnest, thinnest}});
  }
  r.push_back({&D::armour_CuSt, nullptr, drie(alle("armour", "CuSt", ""))});
  r.push_back({&D::armour_AlSt, nullptr, drie(alle("armour", "AlSt", ""))});
  return r;
}

QString bestandsnaam(const QString& systeem, const QString& rol, const QString& materiaal,
                     const QString& variant, int sc) {
  QString naam =
      referentie_dataalg_map() + QStringLiteral("/Crosssection_") + systeem + QLatin1Char('_') + rol;
  if (!materiaal.isEmpty()) naam += QLatin1Char('_') + materiaal;
  if (!variant.isEmpty()) naam += QLatin1Char('_') + variant;
  if (sc != 0) naam += QStringLiteral("_sc");
  return naam + QStringLiteral(".dat");
}

}  // namespace

bool laad_doorsnede_stappen(const QString& systeem, const QString& rol, const QString& materiaal,
                            const QString& variant, int sc, stappentabel& doel) {
  const QString pad = bestandsnaam(systeem, rol, materiaal, variant, sc);
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, pad, false, 886)) return false;
  f.lees_regel();  // title
  GetalLezer lezer(f);
  f.sluit();
  int n = 0;
  do {
    ++n;
    double volgnummer = 0;
    double waarde = 0;
    if (!lezer.lees(volgnummer) || !lezer.lees(waarde)) {
      meld_ongeldig_getal(pad);
      break;
    }
    doel[n] = waarde;
    lezer.volgende_regel();
  } while (n < 31 && !lezer.eof());
  return true;
}

void leid_stappen_af(const stappentabel& mm2_tabel, const stappentabel& mm2_waarden,
                     const stappentabel& waarden, stappentabel& doel) {
  for (int k = 1; k <= 31; ++k) {
    const double a = waarden[k];
    if (a <= 0) continue;
    if (a <= mm2_waarden[1]) {
      doel[k] = mm2_waarden[1] > 0 ? mm2_tabel[1] * a / mm2_waarden[1] : 0;
      continue;
    }
    if (a >= mm2_waarden[31]) {
      doel[k] = mm2_tabel[31];
      continue;
    }
    int j = 1;
    while (j < 30 && mm2_waarden[j + 1] < a) ++j;
    const double breedte = mm2_waarden[j + 1] - mm2_waarden[j];
    const double t = breedte > 0 ? (a - mm2_waarden[j]) / breedte : 0;
    doel[k] = mm2_tabel[j] + t * (mm2_tabel[j + 1] - mm2_tabel[j]);
  }
}

bool laad_alle_doorsnede_stappen(const std::array<stappentabel, aantal_doorsnede_systemen>& waarden) {
  static const std::vector<Rij> tabel = rijen();
  static const QString systemen[3] = {QStringLiteral("mm2"), QStringLiteral("AWG"), QStringLiteral("SWG")};
  bool alles = true;
  doorsnede_stappen_systeem& mm2 = doorsnede_stappen[0];
  for (int s = 0; s < 3; ++s) {
    for (const Rij& r : tabel) {
      stappentabel& doel = doorsnede_stappen[s].*r.doel;
      const Cel& c = r.cel[s];
      bool gelezen = false;
      if (c.rol) {
        gelezen =
            laad_doorsnede_stappen(systemen[s], QString::fromLatin1(c.rol), QString::fromLatin1(c.materiaal),
                                   QString::fromLatin1(c.variant), c.sc, doel);
        alles = alles && gelezen;
      }
      if (!gelezen && s != 0) leid_stappen_af(mm2.*r.doel, waarden[0], waarden[s], doel);
      if (r.nul) doorsnede_stappen[s].*r.nul = doel;
    }
  }
  // The Japanese series has sizes of its own: its own files where they exist, else the mm² tables
  // by area.
  for (const Rij& r : tabel) {
    stappentabel& doel = doorsnede_stappen[3].*r.doel;
    const Cel& c = r.cel[0];
    const QString rol = QString::fromLatin1(c.rol);
    const QString mat = QString::fromLatin1(c.materiaal);
    const QString var = QString::fromLatin1(c.variant);
    const QString sys3 = QStringLiteral("sys3");
    if (!QFileInfo::exists(bestandsnaam(sys3, rol, mat, var, c.sc)) ||
        !laad_doorsnede_stappen(sys3, rol, mat, var, c.sc, doel))
      leid_stappen_af(mm2.*r.doel, waarden[0], waarden[3], doel);
    if (r.nul) doorsnede_stappen[3].*r.nul = doel;
  }
  return alles;
}
