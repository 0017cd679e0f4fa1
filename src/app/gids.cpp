#include "app/gids.h"

#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"

Gidsgegevens geef_gidsgegevens(const lijst1& c, const lijst2& k, const lijst5& v) {
  Gidsgegevens g;
  g.dc = !c.acdc_is_ac;
  g.motor = is_circuit_motor(v);
  g.magnetisch = is_magnetisch_98(1, 0, QString(), v);
  g.legwijze = k.legwijze;
  g.supergeleidend = k.supergeleidend.is_supergeleidend;
  g.naast_elkaar = k.naast_elkaar;
  return g;
}

Gidsstand bepaal_gidsstand(const Gidsvinkjes& v, const Gidsgegevens& g) {
  using S = Gidsstap;
  Gidsstand s;
  auto zet = [&s](S stap, bool aan) { s.zichtbaar[static_cast<int>(stap)] = aan; };
  const bool grond = g.legwijze == 6;
  // The main steps always show.
  for (S stap : {S::belastingtype, S::kortsluitvermogen, S::eindgroep, S::type_kabel, S::type_veiligheid,
                 S::kabel_lengte, S::maxspanningsverlies, S::kabel_legwijze, S::saveas})
    zet(stap, true);
  zet(S::fase3, v[S::belastingtype]);
  zet(S::kw_of_nom_stroom, v[S::belastingtype] && (v[S::fase3] || g.dc));
  zet(S::harmonischen, v[S::belastingtype]);
  zet(S::wijze_van_aanlopen, v[S::belastingtype] && g.motor);
  zet(S::kabel_configuratie, v[S::kabel_legwijze] && !grond && !g.supergeleidend);
  zet(S::kabel_naast_elkaar, v[S::kabel_legwijze]);
  zet(S::fuse_magnetisch, v[S::type_veiligheid] && g.magnetisch);
  zet(S::ibipvi2, v[S::type_veiligheid]);
  zet(S::onderlinge_afstand, v[S::kabel_legwijze] && g.naast_elkaar >= 2);
  zet(S::grondweerstand, v[S::kabel_legwijze] && grond);

  // Grouping is settled: one cable in the bunch, or the spacing of a larger bunch given.
  const bool groepering = !grond && v[S::kabel_legwijze] &&
                          ((v[S::kabel_naast_elkaar] && g.naast_elkaar == 1) ||
                           (g.naast_elkaar >= 2 && v[S::onderlinge_afstand]));

  // The bar reaches the lowest box that is ticked (a settled grouping counts as the soil step).
  for (int i = gidsstappen - 1; i >= 0; --i) {
    const S stap = static_cast<S>(i);
    if (v[stap] || (stap == S::grondweerstand && groepering)) {
      s.referentie = stap;
      break;
    }
  }

  s.klaar = v[S::saveas] && (v[S::grondweerstand] || groepering) &&
            (v[S::onderlinge_afstand] || g.naast_elkaar == 1) && v[S::kabel_naast_elkaar] &&
            (v[S::kabel_configuratie] || grond);
  for (S stap : {S::kabel_legwijze, S::maxspanningsverlies, S::kabel_lengte, S::ibipvi2, S::type_veiligheid,
                 S::type_kabel, S::eindgroep, S::kortsluitvermogen, S::harmonischen, S::kw_of_nom_stroom,
                 S::belastingtype})
    s.klaar = s.klaar && v[stap];
  s.klaar = s.klaar && (v[S::fuse_magnetisch] || !g.magnetisch) && (v[S::wijze_van_aanlopen] || !g.motor);
  return s;
}
