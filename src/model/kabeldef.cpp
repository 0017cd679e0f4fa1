#include "model/kabeldef.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie_koppelingen.h"
#include "model/modules.h"

bool toon_about_bij_start = false;
std::array<int, 12> invulform_kleuren{};
std::array<UserVeiligheidDefault, aantal_user_typen + 1> kabeldef_user_veiligheden;
std::array<UserKabelDefault, aantal_user_typen + 1> kabeldef_user_kabels;

namespace {
// A user curve starts at 0.01 s or less and ends at 100000 s or more.
constexpr double curve_begin_s = 0.01;
constexpr double curve_einde_s = 100000.0;

constexpr int omschr_lengte = 45;
constexpr int kernmateriaal_lengte = 16;
constexpr int materiaal_lengte = 20;

void toon_versiemelding(const QString& naam, const QString& gelezen) {
  const QString q = QStringLiteral("\"") + naam + QStringLiteral("\",   (") + gelezen;
  const QString slot = versietekst + QStringLiteral(" in Ampora(x).exe), ");
  toon_melding(
      melding_fout, QString(),
      QStringLiteral("Verkeerde versie van het definitie bestand ") + q +
          QStringLiteral(" in Kabel.def versus ") + slot,
      QStringLiteral("  of u heb op een ander account aangemeld in (administrator/UAC)!"),
      QStringLiteral("Wrong version of the defintionfile ") + q +
          QStringLiteral(" in Kabel.def instead of ") + slot,
      QStringLiteral("  or you changed in the  account level (administrator/UAC)!"),
      QStringLiteral("Falscher Version von der Definitiondatei ") + q + QStringLiteral(" Kabel.def statt ") +
          slot,
      QStringLiteral("  oder Sie haben sich auf ein anderes Account angemeldet (administrator/UAC)!"));
}

void lees_afgekapt(KabeldefLezer& f, QString& doel, int lengte) {
  f.lees(doel);
  doel.truncate(lengte);
}

void lees_punten(KabeldefLezer& f, std::array<double, aantal_user_punten + 1>& punten, int van) {
  for (int p = van; p < van + 10; ++p) f.lees(punten[p]);
}
}  // namespace

bool lees_kabeldef_kop(KabeldefLezer& f) {
  f.sla_regel_over();
  QString versie;
  f.lees(versie);
  if (versie == versietekst) return true;
  if (taal_index > 5) taal_index = 1;
  toon_versiemelding(f.naam(), versie);
  f.sluit();
  // The defaults of another version cannot be trusted: the program ends, as for a missing file.
  platform().programma_stoppen(3);
  return false;
}

void lees_algemene_parameters(KabeldefLezer& f) {
  f.begin_sectie(1);
  f.lees(toon_about_bij_start);
  bool ongebruikt = false;
  f.lees(ongebruikt);
  f.lees(hints_aan);
  f.lees(kabeldef_teken_3);
  f.sla_waarde_over();  // two colours that lines 7 and 8 replace
  f.sla_waarde_over();
  f.lees(kleur_invoer_accent);
  f.lees(kleur_invoer_accent_font);
  // Result fields and highlighted fields share the accent colour.
  resultaatveld_kleur = kleur_invoer_accent;
  resultaatveld_fontkleur = kleur_invoer_accent_font;
  kleur_tweede_route = kleur_tweede_route_vast;
  kleur_tweede_route_font = 0;
  for (int i = 1; i <= 11; ++i) f.lees(invulform_kleuren[i]);
  invulform_kleuren[4] = kleur_invulform_algemeen_vast;
  kleur_invulform_algemeen = invulform_kleuren[4];
  kleur_invulform_voeding = invulform_kleuren[5];
  kleur_invulform_kabel = invulform_kleuren[6];
  kleur_invulform_legwijze = invulform_kleuren[7];
  kleur_invulform_omgeving = invulform_kleuren[8];
  kleur_invulform_veiligheid = invulform_kleuren[9];
  kleur_invulform_veiligheid2 = invulform_kleuren[10];
  kleur_invulform_8 = invulform_kleuren[11];
  f.lees(kleur_invulform_eenvoudig);
  f.lees(munteenheid);
  f.check_einde_sectie(1);
}

void lees_user_veiligheden(KabeldefLezer& f) {
  f.begin_sectie(23);
  f.sla_regel_over();
  for (int i = 1; i <= aantal_user_typen; ++i) {
    UserVeiligheidDefault& d = kabeldef_user_veiligheden[i];
    f.sla_regel_over();
    for (QString& t : d.omschr) f.lees(t);
    lees_punten(f, d.user_punt_stroom, 1);
    lees_punten(f, d.user_punt_tijd, 1);
    lees_punten(f, d.user_punt_stroom, 11);
    lees_punten(f, d.user_punt_tijd, 11);
    f.lees(d.user_soort);
    for (int p : {1, 11})
      if (d.user_punt_tijd[p] > curve_begin_s) d.user_punt_tijd[p] = curve_begin_s;
    for (int p : {10, 20})
      if (d.user_punt_tijd[p] < curve_einde_s) d.user_punt_tijd[p] = curve_einde_s;
    init_zet_user_veiligheid(i, d);
  }
}

void lees_user_kabels(KabeldefLezer& f) {
  f.begin_sectie(24);
  f.sla_regel_over();
  for (int i = 1; i <= aantal_user_typen; ++i) {
    UserKabelDefault& d = kabeldef_user_kabels[i];
    f.sla_regel_over();
    for (QString& t : d.omschr) lees_afgekapt(f, t, omschr_lengte);
    f.sla_regel_over();
    lees_afgekapt(f, d.kern_materiaal, kernmateriaal_lengte);
    d.doorsneden_max = f.lees_lijst(d.kern_doorsnede);
    for (QString& t : d.isolatie_materiaal) lees_afgekapt(f, t, materiaal_lengte);
    f.lees(d.isolatie_extra);
    f.lees(d.bron_warmtegeleidingscoefficient);
    f.lees(d.warmtegeleidingscoefficient);
    f.lees(d.warmtegeleiding_relatievedikte);
    f.lees(d.aarde_aanwezig);
    lees_afgekapt(f, d.aarde_materiaal, kernmateriaal_lengte);
    d.aarde_aantal = f.lees_lijst(d.aarde_doorsnede);
    f.lees(d.nul_aanwezig);
    lees_afgekapt(f, d.nul_materiaal, kernmateriaal_lengte);
    d.nul_aantal = f.lees_lijst(d.nul_doorsnede);
    f.lees(d.enkeladerig);
    f.lees(d.afscherming_aanwezig);
    lees_afgekapt(f, d.afscherming_materiaal, materiaal_lengte);
    d.afscherming_aantal = f.lees_lijst(d.afscherming_doorsnede);
    f.lees(d.armering_aanwezig);
    lees_afgekapt(f, d.armering_materiaal, materiaal_lengte);
    d.armering_aantal = f.lees_lijst(d.armering_doorsnede);
    for (QString& t : d.mantelmateriaal) lees_afgekapt(f, t, materiaal_lengte);
    f.lees(d.functiebehoud);
    f.lees(d.kabelmaxbedrijfstemp);
    f.lees(d.tan_d);
    f.lees_rij(d.buitendiameter);
    f.lees_rij(d.gewicht);
    f.lees_rij(d.prijs);
    init_zet_user_kabel(i, d);
  }
}
