#include "dialogs/supply/spanningsstelsel.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "model/bereikcontrole.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"

SpanningsstelselVenster spanningsstelsel_venster;
lijst1 spanningsstelsel_circuit;
AfschakeltijdVenster afschakeltijd_venster;

namespace {

SpanningsstelselScherm* stelsel_scherm = nullptr;
AfschakeltijdScherm* afschakeltijd_scherm = nullptr;
lijst1 afschakeltijd_circuit;
lijst2 afschakeltijd_kabel;
lijst5 afschakeltijd_veiligheid;

// The cable's own contact resistance per connection, else the general one.
double kontaktweerstand_van(const lijst2& kabel) {
  return kabel.kontaktweerstand > 0 ? kabel.kontaktweerstand : kontaktweerstand;
}

QString getoond_aardverspreiding, getoond_extra_aarde;

// A typed resistance: the text as shown keeps the unrounded value; anything that is not a number, or a
// negative one, is refused with a message and the record keeps its value (an Ra of 0 would pass every TT
// circuit, a negative resistance lowers the fault loop).
void neem_weerstand(const QString& tekst, const QString& getoond, double& waarde, const char* nl, const char* en,
                    const char* de) {
  if (tekst == getoond) return;
  double x = 0;
  const bool getal = lees_weerstand(tekst, x);
  if (getal && x >= 0.0) {
    waarde = x;
    return;
  }
  const QString oud = formatteer_waarde(waarde);
  if (getal) {
    toon_melding(melding_waarschuwing, QString(),
                 QStringLiteral("De %1 kan niet negatief zijn (%2).").arg(QString::fromUtf8(nl), tekst),
                 QStringLiteral("De vorige waarde %1 ohm blijft staan.").arg(oud),
                 QStringLiteral("The %1 cannot be negative (%2).").arg(QString::fromUtf8(en), tekst),
                 QStringLiteral("The previous value %1 ohm is kept.").arg(oud),
                 QStringLiteral("Ein negativer Wert (%1) ist für den %2 nicht möglich.")
                     .arg(tekst, QString::fromUtf8(de)),
                 QStringLiteral("Der vorherige Wert %1 Ohm bleibt stehen.").arg(oud));
    return;
  }
  toon_melding(melding_waarschuwing, QString(),
               QStringLiteral("\"%1\" is geen getal voor de %2.").arg(tekst, QString::fromUtf8(nl)),
               QStringLiteral("De vorige waarde %1 ohm blijft staan.").arg(oud),
               QStringLiteral("\"%1\" is not a number for the %2.").arg(tekst, QString::fromUtf8(en)),
               QStringLiteral("The previous value %1 ohm is kept.").arg(oud),
               QStringLiteral("\"%1\" ist keine Zahl für den %2.").arg(tekst, QString::fromUtf8(de)),
               QStringLiteral("Der vorherige Wert %1 Ohm bleibt stehen.").arg(oud));
}

}  // namespace

bool lees_weerstand(const QString& tekst, double& waarde) {
  double x = 0;
  if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x)) return false;
  waarde = x;
  return true;
}

void installeer_spanningsstelsel_scherm(SpanningsstelselScherm* scherm) {
  stelsel_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_spanningsstelsel"), scherm != nullptr);
}

void toon_stelsel_plaatje() {
  SpanningsstelselVenster& v = spanningsstelsel_venster;
  v.TN_zichtbaar = v.RG_spanningsstelsel == 0;
  v.CB_zichtbaar = v.RG_spanningsstelsel == 1 || v.RG_spanningsstelsel == 2;
  v.lichaam_zichtbaar = v.RG_aanraakveilig >= 1;
  v.aardverspreiding_zichtbaar = v.RG_spanningsstelsel == 1;
  QString bestand;
  switch (v.RG_spanningsstelsel) {
    case 1: bestand = QStringLiteral("TT.png"); break;
    case 2: bestand = QStringLiteral("IT.png"); break;
    default: bestand = v.RG_spanningsstelsel_TN == 1 ? QStringLiteral("TN-S.png") : QStringLiteral("TN-C.png");
  }
  v.schema = plaatjesmap + QLatin1Char('/') + bestand;
}

void spanningsstelsel_RG_spanningsstelselClick() {
  SpanningsstelselVenster& v = spanningsstelsel_venster;
  if (v.RG_spanningsstelsel == 1) v.CB_TT_IT_vreemde_delengeaard = spanningsstelsel_circuit.TT_IT_vreemde_delengeaard_default_TT;
  if (v.RG_spanningsstelsel == 2) v.CB_TT_IT_vreemde_delengeaard = spanningsstelsel_circuit.TT_IT_vreemde_delengeaard_default_IT;
  toon_stelsel_plaatje();
}

void spanningsstelsel_RG_spanningsstelsel_TNClick(bool zichtbaar) {
  toon_stelsel_plaatje();
  if (!zichtbaar || getoond_melding_067 != 0) return;
  const int antwoord = toon_melding(
      melding_info, QString(),
      QStringLiteral("De keuze voor TN-C of TN-S is hier enkel voor het grafisch plaatje rechts."),
      QStringLiteral("Het onderscheidt in -C of -S wordt bepaald door wat u insteld voor het aanwezig zijn van een "
                     "nul en of een aarde."),
      QStringLiteral("The choice for TN-C or TN-S here is only for the graphic image on the right."),
      QStringLiteral("the distinguish between -C or -S is determined by what you set for the presence of a neutral "
                     "and/or an earth."),
      QStringLiteral("Die Option für TN-C oder TN-S bezieht sich hier nur auf dem Grafikbild rechts. "),
      QStringLiteral("Die Unterscheidung in -C und -S hängt davon ab, was Sie für das Vorhandensein einer Null "
                     "und/oder einer Erde einstellen."),
      QString(), QStringLiteral("niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_melding_067 = 1;
}

void spanningsstelsel_RG_aanraakveiligClick() {
  toon_stelsel_plaatje();
}

void edit_spanningsstelsel(int nummer, int stelsel_index, lijst1& circuit, lijst2& kabel) {
  if (stelsel_index < 0 || stelsel_index > 2) return;
  if (!stelsel_scherm) {
    circuit.stelsel = stelsel_index + 1;
    return;
  }
  lijst1& c = spanningsstelsel_circuit;
  c = circuit;
  const int vorig = c.stelsel;
  c.stelsel = stelsel_index + 1;

  SpanningsstelselVenster& v = spanningsstelsel_venster;
  v.RG_spanningsstelsel = c.stelsel - 1;
  v.RG_aanraakveilig = c.aanraak_veilig;
  v.RG_lichaamsvochtigheid = c.lichaamsvochtigheid;
  v.RG_medischeruimte = c.medisch ? 1 : 0;
  if (c.stelsel == vorig)
    v.CB_TT_IT_vreemde_delengeaard = c.TT_IT_vreemde_delengeaard;
  else
    v.CB_TT_IT_vreemde_delengeaard =
        c.stelsel == 3 ? c.TT_IT_vreemde_delengeaard_default_IT : c.TT_IT_vreemde_delengeaard_default_TT;
  v.E_aardverspreidingsweerstand = getoond_aardverspreiding = formatteer_waarde(kabel.aardverspreidingsweerstand);
  int volgnr = kabel.doorsnedenr;
  v.kontaktweerstand_zichtbaar =
      nummer == 1 && check_doorsnede_volgnr(nummer, 0, QString(), 0, 0, 0, volgnr, false);
  v.E_kontaktweerstand = v.kontaktweerstand_zichtbaar ? formatteer_waarde(kontaktweerstand_van(kabel) * 1000) : QString();
  v.E_extraAardedraadweerstand_R = getoond_extra_aarde = formatteer_waarde(kabel.extraAardedraadweerstand_R);
  const bool met_aarde = kabel.aarde >= 1 || kabel.afgeschermd >= 1;
  v.RG_spanningsstelsel_TN = (c.stelsel == 1 && met_aarde && kabel.nul >= 1) ? 1 : 0;
  v.kleur = geef_invulform_kleur(nummer, 1);
  toon_stelsel_plaatje();

  stelsel_scherm->toon(v);

  c.stelsel = v.RG_spanningsstelsel + 1;
  c.aanraak_veilig = v.RG_aanraakveilig;
  c.lichaamsvochtigheid = v.RG_lichaamsvochtigheid;
  c.medisch = v.RG_medischeruimte == 1;
  c.TT_IT_vreemde_delengeaard = v.CB_TT_IT_vreemde_delengeaard;
  neem_weerstand(v.E_aardverspreidingsweerstand, getoond_aardverspreiding, kabel.aardverspreidingsweerstand,
                 "aardverspreidingsweerstand (Ra+Rb)", "total grounding resistance (Ra+Rb)",
                 "Gesamterdungswiderstand (Ra+Rb)");
  neem_weerstand(v.E_extraAardedraadweerstand_R, getoond_extra_aarde, kabel.extraAardedraadweerstand_R,
                 "additionele aardings weerstand", "additional earth resistance",
                 "zusätzlichen Widerstand Schutzleiter");

  if (c.stelsel == 1 && v.RG_spanningsstelsel_TN == 1 &&
      (kabel.nul == 0 || (kabel.aarde == 0 && kabel.afgeschermd == 0))) {
    toon_melding(melding_waarschuwing, QString(),
                 QStringLiteral("In een TN-S stelsel moeten zowel de aarde als de nul aanwezig zijn in de kabel."),
                 QStringLiteral("Dat wordt nu ingesteld."),
                 QStringLiteral("In a TN-S system should as well as an earth core as a neutral core be present."),
                 QStringLiteral("This will now be done."),
                 QStringLiteral("In einem TN-S System sollen so wie ein Erde als einen Null vorhanden sein im Kabel."),
                 QStringLiteral("Das wird jetzt so eingestellt."));
    if (kabel.aarde == 0 && kabel.afgeschermd == 0) kabel.aarde = 1;
    if (kabel.nul == 0) kabel.nul = 1;
  }
  if (c.stelsel == 3 && kabel.nul >= 1 && c.fasen_is_3) {
    toon_melding(melding_info, QString(),
                 QStringLiteral("Aandacht voor dat in een IT-stelsel vaak geen nul wordt toegepast."), QString(),
                 QStringLiteral("Notice that in an IT-system mostly no neutral will be applied."), QString(),
                 QStringLiteral("Achtung das in einem IT-System oft keinen Null angewend wird."), QString());
  }
  if (land_index == 11 && c.aanraak_veilig != 1) {
    MeldingArgs a;
    a.soort = melding_waarschuwing;
    a.tekst[0][0] = QStringLiteral(
        "U heeft aanraak veilig niet meer op 'Ja' staan. Volgens AREI:2020 afd. 4.2.3.4. b. b2 is dat niet "
        "toegestaan!");
    a.tekst[1][0] = QStringLiteral(
        "You no longer have touch safe set to 'Yes'. According to AREI:2020 afd. 4.2.3.4. b. b2 this is not "
        "allowed!");
    a.tekst[2][0] = QStringLiteral(
        "Sie haben die Berührungssicherheit nicht mehr auf 'Ja' eingestellt stehen. Gemäß AREI:2020 afd. "
        "4.2.3.4. b. b2 ist dies nicht erlaubt!");
    for (int t = 3; t < aantal_talen; ++t) a.tekst[t][0] = a.tekst[1][0];
    for (int t = 0; t < aantal_talen; ++t) {
      a.knop[t][0] = QStringLiteral("Gezien");
      a.knop[t][2] = QStringLiteral("open help");
    }
    a.knop[0][1] = QStringLiteral("weer op ja zetten");
    a.knop[1][1] = QStringLiteral("reset to yes");
    a.knop[2][1] = QStringLiteral("wieder auf Ja");
    for (int t = 3; t < aantal_talen; ++t) a.knop[t][1] = a.knop[1][1];
    a.focus = 1;
    vertaal_standaardknoppen(a);
    for (;;) {
      const int antwoord = toon_melding(a);
      if (antwoord == melding_knop2) c.aanraak_veilig = 1;
      if (antwoord != melding_knop3) break;
      wis_helpinfo();
      helpinfo.item_tag = QStringLiteral("kabelu1.CbB_aanraakveilig");
      check_helptoets(112);
    }
  }
  circuit = c;
}

void installeer_afschakeltijd_scherm(AfschakeltijdScherm* scherm) {
  afschakeltijd_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_alleswatmetafs_tijd_temakenheeft"), scherm != nullptr);
}

void toon_keuze_vreemde_delen() {
  AfschakeltijdVenster& v = afschakeltijd_venster;
  v.CB_zichtbaar = v.RG_spanningsstelsel == 1 || v.RG_spanningsstelsel == 2;
}

void afschakeltijd_RG_spanningsstelselClick() {
  AfschakeltijdVenster& v = afschakeltijd_venster;
  lijst1& c = afschakeltijd_circuit;
  toon_keuze_vreemde_delen();
  const int vorig = c.stelsel;
  c.stelsel = v.RG_spanningsstelsel + 1;
  if (c.stelsel == vorig)
    v.CB_TT_IT_vreemde_delengeaard = c.TT_IT_vreemde_delengeaard;
  else
    v.CB_TT_IT_vreemde_delengeaard =
        c.stelsel == 3 ? c.TT_IT_vreemde_delengeaard_default_IT : c.TT_IT_vreemde_delengeaard_default_TT;
}

void edit_alleswatmetafs_tijd_temakenheeft(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid) {
  afschakeltijd_circuit = circuit;
  afschakeltijd_kabel = kabel;
  afschakeltijd_veiligheid = veiligheid;
  AfschakeltijdVenster& v = afschakeltijd_venster;
  v.RG_spanningsstelsel = circuit.stelsel - 1;
  v.CB_TT_IT_vreemde_delengeaard = circuit.TT_IT_vreemde_delengeaard;
  v.CbB_aanraakveilig1 = circuit.aanraak_veilig;
  v.CbB_is_eindgroep1 = veiligheid.is_eindgroep;
  v.kleur = geef_invulform_kleur(nummer, 1);
  toon_keuze_vreemde_delen();
  if (!afschakeltijd_scherm || afschakeltijd_scherm->toon(v) != 1) return;
  afschakeltijd_circuit.stelsel = v.RG_spanningsstelsel + 1;
  afschakeltijd_circuit.TT_IT_vreemde_delengeaard = v.CB_TT_IT_vreemde_delengeaard;
  afschakeltijd_circuit.aanraak_veilig = v.CbB_aanraakveilig1;
  afschakeltijd_veiligheid.is_eindgroep = v.CbB_is_eindgroep1;
  circuit = afschakeltijd_circuit;
  kabel = afschakeltijd_kabel;
  veiligheid = afschakeltijd_veiligheid;
}
