#include "engine/invoercontrole.h"

#include "common/instellingen.h"
#include "common/register.h"
#include "engine/checks_afhankelijk.h"
#include "engine/invoercontrole_intern.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/veiligheidstypen.h"

namespace {
// A Dutch caption as the dialog compares it: capitals, without "&".
QString vergelijkbaar(const QString& knop) {
  QString t = knop;
  t.remove(QLatin1Char('&'));
  return t.trimmed().toUpper();
}

constexpr int antwoord_van_knop[3] = {melding_knop1, melding_knop2, melding_knop3};

// The answer of the first button with this caption, 0 when there is none.
int antwoord_van(const Controlebericht& b, const char* knop) {
  for (int k = 0; k < 3; ++k)
    if (vergelijkbaar(b.knoppen[k].nl) == QLatin1String(knop)) return antwoord_van_knop[k];
  return 0;
}

MeldingArgs maak_args(const Controleblok& c, const Controlebericht& b) {
  MeldingArgs a;
  a.soort = b.soort;
  if (b.met_onderwerp) a.onderwerp = c.onderwerp();
  a.tekst[0] = {b.nl1, b.nl2};
  a.tekst[1] = {b.en1, b.en2};
  a.tekst[2] = {b.de1, b.de2};
  for (int k = 0; k < 3; ++k) {
    const Meldingknop& knop = b.knoppen[k];
    a.knop[0][k] = knop.nl;
    a.knop[1][k] = knop.en.isEmpty() ? knop.nl.tekst() : knop.en.tekst();
    a.knop[2][k] = knop.de.isEmpty() ? knop.nl.tekst() : knop.de.tekst();
  }
  a.focus = b.focus;
  return a;
}
}  // namespace

QString Controleblok::onderwerp() const {
  return geef_locatie_omschrijving(modulenummer, deelnummer, onderdeelnaam);
}

void Controleblok::geef_route_omschrijving(int route) {
  if (taal_index < 0 || taal_index > 2) return;
  if (route == 1 && !kabel.dubbele_legwijze) {
    route_label.clear();
    return;
  }
  static const char* const teksten[2][3] = {{"(eerste route)", "(first route)", "(erste Route)"},
                                            {"(tweede route)", "(second route)", "(zweite Route)"}};
  route_label = QString::fromUtf8(teksten[route == 1 ? 0 : 1][taal_index]);
}

void open_controlehelp(const QString& onderwerp) {
  if (!zet_helpverwijzing(onderwerp)) zet_helptag(onderwerp);
  check_helptoets(helptoets_f1);
}

int toon_bericht(const Controleblok& c, const Controlebericht& b, int* vlag) {
  const MeldingArgs args = maak_args(c, b);
  const int help_antwoord = b.help.isEmpty() ? 0 : antwoord_van(b, "OPEN HELP");
  int antwoord = toon_melding(args);
  while (help_antwoord != 0 && antwoord == help_antwoord) {
    open_controlehelp(b.help);
    antwoord = toon_melding(args);
  }
  if (vlag && antwoord == antwoord_van(b, "NIET MEER TONEN")) *vlag = 1;
  return antwoord;
}

void toon_advies(const Controleblok& c, int& vlag, bool geval, const Controlebericht& b) {
  if (vlag == 0 && geval) toon_bericht(c, b, &vlag);
}

bool om_en_om(int& vlag) {
  if (vlag == 0) {
    vlag = 2;
    return true;
  }
  if (vlag == 2) vlag = 0;
  return false;
}

bool kabeltype_geldig(const lijst2& kabel) {
  return is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr);
}

int type_maxbedrijfstemp(const lijst2& kabel) {
  return kabeltype_geldig(kabel) ? kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr] : 0;
}

int type_toepassing(const lijst2& kabel) {
  return kabeltype_geldig(kabel) ? kabeltypen.toepassing[kabel.kabeltype_volgnr] : 0;
}

QString type_isolatie(const lijst2& kabel) {
  if (!kabeltype_geldig(kabel) || taal_index < 0 || taal_index > 5) return QString();
  return kabeltypen.isolatie_materiaal[kabel.kabeltype_volgnr][taal_index];
}

QString veiligheidtype_omschrijving(int volgnr) {
  if (!is_geldig_veiligheidtype_volgnr(volgnr) || taal_index < 0 || taal_index > 6)
    return QStringLiteral("?");
  return veiligheidstypen.omschr[volgnr][taal_index];
}

bool tel_getoonde_tips(int& teller) {
  // Start-up writes "0" while tips are on; a value not written yet counts as on.
  const QString stand = lees_registry_string(registersleutel, QStringLiteral("getoond_tips")).trimmed();
  if (!stand.isEmpty() && stand != QLatin1String("0")) teller = 9;
  if (teller < 8) ++teller;
  return teller == 8;
}

bool check_invoer(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst1& circuit,
                  lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie,
                  bool trafo_gekoppeld, bool volledig) {
  Controleblok c{modulenummer, deelnummer,       onderdeelnaam,   circuit,  kabel,    kabel_route2,
                 veiligheid,   veiligheid_serie, trafo_gekoppeld, volledig, QString()};
  if (!controleer_voeding_en_belasting(c)) return false;
  if (!controleer_geleiders_en_grond(c)) return false;
  controleer_legging(c);
  if (!controleer_aders_en_kabeltype(c)) return false;
  if (!controleer_spanning_en_lengte(c)) return false;
  // Supplies of codes 56 and 57 have no device of their own to check.
  if (veiligheid.circuit != 56 && veiligheid.circuit != 57) {
    if (!controleer_beveiliging(c)) return false;
    controleer_bereiken(c);
  }
  controleer_stepup_en_ups(c);
  return true;
}
