// The user's own protective devices and cable constructions (catalogue entries 1..8) and the state of
// the row calculator.
#include <array>
#include <type_traits>
#include <utility>

#include "projectfile/catalogi.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {
// The user's own types are rows 1..8 of the catalogue tables, which hold megabytes: a trial reads them
// into these rows alone, where a scratch copy of a whole table was made and cleared at every load.
static_assert(aantal_user_kabeltypen == 8 && aantal_user_veiligheidtypen == 8);
template <class Kolom>
using user_rijen = std::array<std::remove_cvref_t<decltype(std::declval<Kolom>()[0])>, 9>;
#define AMPORA_USER_RIJEN(tabel, veld) user_rijen<decltype((std::declval<tabel&>().veld))> veld

struct UserBeveiligingRijen {
  AMPORA_USER_RIJEN(lijst7, omschr);
  AMPORA_USER_RIJEN(lijst7, user_punt_stroom);
  AMPORA_USER_RIJEN(lijst7, user_punt_tijd);
  AMPORA_USER_RIJEN(lijst7, user_soort);
  AMPORA_USER_RIJEN(lijst7, limiterend);
  AMPORA_USER_RIJEN(lijst7, instantaneous);
  AMPORA_USER_RIJEN(lijst7, arceren);
};

struct UserKabelRijen {
  AMPORA_USER_RIJEN(lijst11, omschr);
  AMPORA_USER_RIJEN(lijst11, doorsneden_max);
  AMPORA_USER_RIJEN(lijst11, toepassing);
  AMPORA_USER_RIJEN(lijst11, kern_materiaal);
  AMPORA_USER_RIJEN(lijst11, kern_doorsnede);
  AMPORA_USER_RIJEN(lijst11, isolatie_materiaal);
  AMPORA_USER_RIJEN(lijst11, isolatie_extra);
  AMPORA_USER_RIJEN(lijst11, aarde_aanwezig);
  AMPORA_USER_RIJEN(lijst11, aarde_materiaal);
  AMPORA_USER_RIJEN(lijst11, aarde_doorsnede);
  AMPORA_USER_RIJEN(lijst11, nul_aanwezig);
  AMPORA_USER_RIJEN(lijst11, nul_materiaal);
  AMPORA_USER_RIJEN(lijst11, nul_doorsnede);
  AMPORA_USER_RIJEN(lijst11, enkeladerig);
  AMPORA_USER_RIJEN(lijst11, afscherming_aanwezig);
  AMPORA_USER_RIJEN(lijst11, afscherming_materiaal);
  AMPORA_USER_RIJEN(lijst11, afscherming_doorsnede);
  AMPORA_USER_RIJEN(lijst11, mantelmateriaal);
  AMPORA_USER_RIJEN(lijst11, functiebehoud);
  AMPORA_USER_RIJEN(lijst11, buitendiameter);
  AMPORA_USER_RIJEN(lijst11, gewicht);
  AMPORA_USER_RIJEN(lijst11, prijs);
  AMPORA_USER_RIJEN(lijst11, bron_warmtegeleidingscoefficient);
  AMPORA_USER_RIJEN(lijst11, warmtegeleidingscoefficient);
  AMPORA_USER_RIJEN(lijst11, warmtegeleiding_relatievedikte);
};
#undef AMPORA_USER_RIJEN

template <class V, class Typen>
void user_beveiligingen(V& v, Typen& c) {
  for (int n = 1; n <= 8; ++n) {
    for (int taal = 0; taal <= 5; ++taal) v.tekst(c.omschr[n][taal]);
    for (int deel = 0; deel < 2; ++deel) {
      for (int p = 1; p <= 10; ++p) v.reeel(c.user_punt_stroom[n][deel * 10 + p]);
      for (int p = 1; p <= 10; ++p) v.reeel(c.user_punt_tijd[n][deel * 10 + p]);
    }
    v.geheel(c.user_soort[n]);
    v.geheel(c.limiterend[n]);
    v.geheel(c.instantaneous[n]);
    v.geheel(c.arceren[n]);
  }
}

template <class V, class Typen>
void user_kabels(V& v, Typen& c) {
  auto doorsneden = [&](auto& reeks) {
    for (int j = 1; j <= 31; ++j) v.reeel(reeks[j]);
  };
  for (int n = 1; n <= 8; ++n) {
    for (int taal = 0; taal <= 5; ++taal) v.tekst(c.omschr[n][taal], kabeltype_omschr_lengte);
    v.geheel_bereik(c.doorsneden_max[n], 0, 31);  // the number of size positions in use
    v.geheel(c.toepassing[n]);
    v.tekst(c.kern_materiaal[n], kabeltype_kernmateriaal_lengte);
    doorsneden(c.kern_doorsnede[n]);
    for (int taal = 0; taal <= 5; ++taal) v.tekst(c.isolatie_materiaal[n][taal], kabeltype_materiaal_lengte);
    v.geheel(c.isolatie_extra[n]);
    v.geheel(c.aarde_aanwezig[n]);
    v.tekst(c.aarde_materiaal[n], kabeltype_kernmateriaal_lengte);
    doorsneden(c.aarde_doorsnede[n]);
    v.geheel(c.nul_aanwezig[n]);
    v.tekst(c.nul_materiaal[n], kabeltype_kernmateriaal_lengte);
    doorsneden(c.nul_doorsnede[n]);
    v.geheel(c.enkeladerig[n]);
    v.geheel(c.afscherming_aanwezig[n]);
    v.tekst(c.afscherming_materiaal[n], kabeltype_materiaal_lengte);
    doorsneden(c.afscherming_doorsnede[n]);
    for (int taal = 0; taal <= 5; ++taal) v.tekst(c.mantelmateriaal[n][taal], kabeltype_materiaal_lengte);
    v.geheel(c.functiebehoud[n]);
    doorsneden(c.buitendiameter[n]);
    doorsneden(c.gewicht[n]);
    doorsneden(c.prijs[n]);
    v.geheel(c.bron_warmtegeleidingscoefficient[n]);
    v.reeel(c.warmtegeleidingscoefficient[n]);
    v.reeel(c.warmtegeleiding_relatievedikte[n]);
  }
}
}  // namespace

template <class V>
void indeling_user_beveiligingen(V& v, Doelen& d) {
  if (!d.proef()) return user_beveiligingen(v, veiligheidstypen);
  UserBeveiligingRijen kladblok;
  user_beveiligingen(v, kladblok);
}

template <class V>
void indeling_user_kabels(V& v, Doelen& d) {
  if (!d.proef()) return user_kabels(v, kabeltypen);
  UserKabelRijen kladblok;
  user_kabels(v, kladblok);
}

namespace {
// The operand captions show π, which the code page lacks: the file holds "2p" for "2π".
template <class V>
void info_opschrift(V& v, QString& opschrift) {
  static const QString twee_pi = QStringLiteral("2π");
  QString t = opschrift == twee_pi ? QStringLiteral("2p") : opschrift;
  v.tekst(t);
  if constexpr (!V::schrijven)
    if (!v.fout()) opschrift = t == QLatin1String("2p") ? twee_pi : t;
}
}  // namespace

template <class V>
void indeling_rekenmachine(V& v, Doelen& d) {
  RekenmachineToestand& r = d(rekenmachine_toestand);
  for (QString* t : {&r.E_rekenmachine11, &r.E_rekenmachine12, &r.E_rekenmachine2, &r.E_rekenmachine3,
                     &r.E_rekenmachine4, &r.E_rekenmachine5})
    v.tekst(*t);
  for (int* i : {&r.CbB_operator1, &r.CbB_operator2, &r.CbB_operator3, &r.CbB_operator4, &r.CbB_operator5,
                 &r.CbB_achterdekomma, &r.CbB_wiskundigefunktie11, &r.CbB_wiskundigefunktie12,
                 &r.CbB_wiskundigefunktie2, &r.CbB_wiskundigefunktie3, &r.CbB_wiskundigefunktie4,
                 &r.CbB_wiskundigefunktie5, &r.CbB_specialsymbol11, &r.CbB_specialsymbol12,
                 &r.CbB_specialsymbol2, &r.CbB_specialsymbol3, &r.CbB_specialsymbol4, &r.CbB_specialsymbol5})
    v.geheel(*i);
  v.tekst(r.E_notitie);
  // The form's position is written but not restored.
  int top = r.top, left = r.left;
  v.geheel(top);
  v.geheel(left);
  v.boolean(r.CB_gebruiker_heeft_info_ingetypt);
  v.boolean(r.CB_haakjes1);
  v.boolean(r.CB_haakjes2);
  v.tekst(r.E_rekenmachine6);
  v.geheel(r.CbB_operator6);
  v.geheel(r.CbB_wiskundigefunktie6);
  v.geheel(r.CbB_specialsymbol6);
  v.boolean(r.CB_haakjes3);
  for (QString* t : {&r.L_info11, &r.L_info12, &r.L_info2, &r.L_info3, &r.L_info4, &r.L_info5, &r.L_info6})
    info_opschrift(v, *t);
  for (QString* t : {&r.L_inforesult1, &r.L_inforesult2, &r.L_inforesult3, &r.L_inforesult4, &r.L_inforesult5,
                     &r.L_inforesult6, &r.L_inforesult7})
    v.tekst(*t);
  v.tekst(r.E_rekenmachine7);
  v.geheel(r.CbB_operator7);
  v.geheel(r.CbB_wiskundigefunktie7);
  v.geheel(r.CbB_specialsymbol7);
  info_opschrift(v, r.L_info7);
  v.geheel(r.RG_grad_rad);
  v.boolean(r.RG_grad_rad_zichtbaar);
  v.geheel_bereik(d(aantal_doorsneden), 0, max_doorsneden);  // 0 before the first size table is filled
}

AMPORA_INDELING_VOOR_BEIDE(indeling_user_beveiligingen)
AMPORA_INDELING_VOOR_BEIDE(indeling_user_kabels)
AMPORA_INDELING_VOOR_BEIDE(indeling_rekenmachine)
