// The user's own protective devices and cable constructions (catalogue entries 1..8) and the state of
// the row calculator.
#include "projectfile/catalogi.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

template <class V>
void indeling_user_beveiligingen(V& v, Doelen& d) {
  lijst7& c = d.kladblok(veiligheidstypen);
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

template <class V>
void indeling_user_kabels(V& v, Doelen& d) {
  lijst11& c = d.kladblok(kabeltypen);
  auto doorsneden = [&](per_kabeldoorsnede& reeks) {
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
