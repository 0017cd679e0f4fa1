#include "engine/vervolgvragen_brand.h"

#include "common/getallen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "common/woorden.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/setters.h"

namespace {
constexpr int fb_niet_van_toepassing = 99;
constexpr int fb_minimum_min = 30;
constexpr int fb_maximum_min = 120;

// The refused fire duration, per language (nl, en, de): the text before and after the value.
const QString duur_fout[3][2] = {
    {QStringLiteral("De tijdsduur van de brandbestendigheid moet 0 (geen) of 30 tot 120 minuten zijn, niet "),
     QStringLiteral(" minuten. De instelling blijft zoals ze was.")},
    {QStringLiteral("The time of the fire resistance must be 0 (none) or 30 to 120 minutes, not "),
     QStringLiteral(" minutes. The setting stays as it was.")},
    {QStringLiteral("Die Zeit des Feuerwiderstands muss 0 (keine) oder 30 bis 120 Minuten sein, nicht "),
     QStringLiteral(" Minuten. Die Einstellung bleibt wie sie war.")}};
constexpr int aantal_temperatuurklassen = 6;
constexpr int kleur_soort_kabel = 21;
constexpr int kleur_soort_legwijze = 22;

bool is_type_functiebehoud(const lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  if (!is_geldig_kabeltype_volgnr(type)) return false;
  const int fb = kabeltypen.functiebehoud[type];
  return fb >= fb_minimum_min && fb != fb_niet_van_toepassing;
}

void vul_ja_nee(Keuzeveld& box, bool ja) {
  box.wis();
  box.voeg_toe(QLatin1Char(' ') + geef_ja_nee(true));
  box.voeg_toe(QLatin1Char(' ') + geef_ja_nee(false));
  box.text = box.items[ja ? 0 : 1];
}

// The query texts of the fire-function preservation settings; `x` is the voltage-drop limit shown in
// row 3.
WaardeopvragenArgs functiebehoud_teksten(int modulenummer, const QString& x) {
  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Instellingen kabel met functiebehoud"),
                   QStringLiteral("Adjustments cable with functional preservation"),
                   QStringLiteral("Einstellungen für Kabel mit funktioneller Erhaltung"));
  zet_queryteksten(a.links[1], QStringLiteral("Tijdsduur van de brandbestendigheid"),
                   QStringLiteral("Time of the fire resistance"), QStringLiteral("Zeit von Feuerwiderstand"));
  zet_queryteksten(a.rechts[1], QStringLiteral("[minuten]   (E30-E90 volgens DIN 4102-12)"),
                   QStringLiteral("[minutes]   (E30-E90 according DIN 4102-12)"),
                   QStringLiteral("[Minuten]   (E30-E90 nach DIN 4102-12)"));
  zet_queryteksten(a.hint[1], QStringLiteral("De tijd van de hoge temperatuur  (bijv. E30 is 30 minuten)."),
                   QStringLiteral("The time of the high temperature (e.g. E30 is 30 mimutes)."),
                   QStringLiteral("Die Zeit von höher Temperatur (z.B. E30 is 30 Minuten)."));
  zet_queryteksten(a.links[2], QStringLiteral("Deel van de kabel in brandcompartiment"),
                   QStringLiteral("Part of cable in fire compartment"),
                   QStringLiteral("Teil des Kabels im Feuer Kompartiment"));
  zet_queryteksten(a.rechts[2], QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%"));
  zet_queryteksten(a.hint[2], QStringLiteral("Gedeelte van de kabel die onder hoge temperatuur komt."),
                   QStringLiteral("Part of the cable that lays in high temperature cable routes."),
                   QStringLiteral("Teil vom Kabel die unter höhe Temperatur zu liegen kommt während Feuer"));
  zet_queryteksten(
      a.links[3],
      QStringLiteral("ook spanningsverlies (=max ") + x + QStringLiteral("%) tijdens brand controleren"),
      QStringLiteral("Also preserve voltageloss (=max ") + x + QStringLiteral("%) during fire"),
      QStringLiteral("Spannungsverlust (=max ") + x + QStringLiteral("%) beaufsichtigen während Feuer"));
  zet_queryteksten(a.rechts[3], QStringLiteral("(spanningsverlies tijdens aanlopen blijft wel bewaakt)"),
                   QStringLiteral("(Voltageloss during motorstart still checked)"),
                   QStringLiteral("(Spannungsverlust bei Anlauf bleibt jedoch kontrolliert)"));
  zet_queryteksten(
      a.hint[3],
      QStringLiteral(
          "Nee = Alleen spanningsverlies tijdens de aanloopstroom bewaken\r (de motor moet wel genoeg "
          "koppel hebben om de machine te kunnen aanlopen),\r of ook spanningsverlies bij de nominale "
          "stroom beschouwen."),
      QStringLiteral(
          "No = Just check voltage loss during motorstarting\r (the motor should have enough torque for to "
          "start the machine),\r or also check the voltage loss for the nominal current."),
      QStringLiteral(
          "Nein = Nur Spannungsverlust während Motoranlass überwachen\r (der Motor soll genugend "
          "Drehmoment haben beim Anlauf der Machine),\r oder auch den Spannungsverlust beim Nennstrom "
          "betrachten."));
  zet_queryteksten(a.links[4], QStringLiteral("ook kortsluitlengte tijdens brand controleren"),
                   QStringLiteral("Also control shortcircuit length during fire"),
                   QStringLiteral("Kurzschlusslänge beaufsichtigen während Feuer"));
  zet_queryteksten(
      a.hint[4],
      QStringLiteral(
          "Kortsluitlengte ook controleren rekening houdend met dat een deel in hoge temperatuur ligt.\r(men "
          "kan bedenken dat bij brand een kortsluiting niet meer interessant is)"),
      QStringLiteral(
          "Check the short ciruit length als considering the part of the cable that lays in high "
          "temperature\r(one can argue that in case of fire, the shut-off of a short-ircuit is not of "
          "interest any more)"),
      QStringLiteral(
          "Kurzschlussläng auch kontrollieren fur das Teil welche im höhrere Temperatur liegt\r(Man kann "
          "argumentieren das während Feuer, das richtig abschalten von einem Kurzschluss nicht interessant "
          "mehr ist)"));
  vul_ontbrekende_talen_aan(a);
  for (int rij = 1; rij <= 4; ++rij) a.rij_zichtbaar[rij] = true;
  a.kleur = geef_invulform_kleur(modulenummer, kleur_soort_kabel);
  a.helpsleutel = QStringLiteral("u11.opvragen_kabel_voor_functiebehoud");
  a.focus = 1;
  return a;
}

// Tip X: an unscreened cable in an EX zone is usually screened; the third button sets the default screen.
void toon_ex_tip(int modulenummer, lijst2& kabel) {
  const bool netwerk = modulenummer == module_netwerk;
  const QString tweede_nl = netwerk ? QString() : QStringLiteral("Zal Ampora dat nu instellen?");
  const QString tweede_en = netwerk ? QString() : QStringLiteral("Shall Ampora set this?");
  const QString tweede_de = netwerk ? QString() : QStringLiteral("Soll Ampora das jetzt einstellen?");
  const int antwoord = toon_melding(maak_vervolgmelding(
      melding_tip, geef_locatie_omschrijving(modulenummer, 0, QString()),
      {QStringLiteral(
           "U heeft ingesteld dat de kabel door een EX zone loopt. Voor de kabel wordt dan vaak een "
           "afgeschermde kabel gekozen."),
       tweede_nl},
      {QStringLiteral(
           "You have set that the cable runs in an Ex zone. For the cable will mostly be a screened cable "
           "type applied."),
       tweede_en},
      {QStringLiteral(
           "Sie haben eingestellt, dass das Kabel durch eine Ex Zone läuft. Für das Kabel wird dann oft ein "
           "abschirmdes Kabel gewählt."),
       tweede_de},
      {QStringLiteral("gezien"), QStringLiteral("Niet meer tonen"),
       netwerk ? QString() : QStringLiteral("instellen")},
      {QString(), QString(), netwerk ? QString() : QStringLiteral("set")},
      {QString(), QString(), netwerk ? QString() : QStringLiteral("Einstellen")}, 2));
  if (antwoord == melding_knop2) getoond_tip_009 = 1;
  if (antwoord == melding_knop3 && !netwerk) geef_afscherming_default(kabel.afgeschermd);
}
}  // namespace

void opvragen_kabel_voor_functiebehoud(int modulenummer, lijst2& kabel, bool aan) {
  if (!aan) {
    kabel.is_fb = 0;
    return;
  }
  const int is_fb_voor = kabel.is_fb;
  if (kabel.is_fb == fb_niet_van_toepassing) kabel.is_fb = 0;

  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit1.wis();
  for (const char* item : {" 0", " 30", " 60", " 90"}) v.CbB_edit1.voeg_toe(QString::fromLatin1(item));
  v.CbB_edit1.text = formatteer_geheel_getal(kabel.is_fb, 0, 1);
  v.CbB_edit2.wis();
  for (const char* item : {" 5", " 10", " 20", " 40", " 60", " 80"})
    v.CbB_edit2.voeg_toe(QString::fromLatin1(item));
  v.CbB_edit2.text = formatteer_geheel_getal(kabel.fb_deel, 0, 1);
  // Every language gets its yes and no, so that OK keeps what the boxes show in any language.
  vul_ja_nee(v.CbB_edit3, kabel.fb_spanningsverlieshandhaventijdensbrand);
  vul_ja_nee(v.CbB_edit4, kabel.fb_kortsluitlengtehandhaventijdensbrand);

  if (opvragen_waarde(
          functiebehoud_teksten(modulenummer, formatteer_waarde(kabel.dumax, false, false, 0, 0)))) {
    // A rating below E30 is none (the switch would read off while the run still heated a part of the
    // cable, a negative time at the ambient, cooler than in use), and the rated classes end at E120.
    int duur = 0;
    lees_geheel_uit_invoer(maak_invoer_numeriek(v.CbB_edit1.text), duur);
    if (duur == 0 || (duur >= fb_minimum_min && duur <= fb_maximum_min) || duur == fb_niet_van_toepassing) {
      kabel.is_fb = duur;
    } else {
      kabel.is_fb = is_fb_voor;
      const QString w = QString::number(duur);
      toon_melding(melding_fout, QString(), duur_fout[0][0] + w + duur_fout[0][1], QString(),
                   duur_fout[1][0] + w + duur_fout[1][1], QString(), duur_fout[2][0] + w + duur_fout[2][1],
                   QString());
    }
    // Beyond 0 to 100 % the part in the fire would be longer than the cable (or negative), and the drop and
    // the fault loop would be worked out over a length the cable does not have.
    int deel = 0;
    lees_geheel_uit_invoer(maak_invoer_numeriek(v.CbB_edit2.text), deel);
    if (deel >= 0 && deel <= 100) {
      kabel.fb_deel = deel;
    } else {
      const QString w = QString::number(deel);
      toon_melding(
          melding_fout, QString(),
          QStringLiteral("Het deel van de kabel in het brandcompartiment moet tussen 0 en 100 % liggen, "
                         "niet ") +
              w + QStringLiteral(" %. Het blijft ") + QString::number(kabel.fb_deel) + QStringLiteral(" %."),
          QString(),
          QStringLiteral("The part of the cable in the fire compartment must lie between 0 and 100 %, "
                         "not ") +
              w + QStringLiteral(" %. It stays ") + QString::number(kabel.fb_deel) + QStringLiteral(" %."),
          QString(),
          QStringLiteral("Der Teil des Kabels im Brandabschnitt muss zwischen 0 und 100 % liegen, "
                         "nicht ") +
              w + QStringLiteral(" %. Er bleibt ") + QString::number(kabel.fb_deel) + QStringLiteral(" %."),
          QString());
    }
    kabel.fb_spanningsverlieshandhaventijdensbrand = is_ja_antwoord(v.CbB_edit3.text);
    kabel.fb_kortsluitlengtehandhaventijdensbrand = is_ja_antwoord(v.CbB_edit4.text);
  } else {
    kabel.is_fb = is_fb_voor;
  }

  if (getoond_melding_035 == 0 && !is_kabel_functiebehoud(kabel) && is_type_functiebehoud(kabel)) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral(
            "Opmerking: u heeft functiebehoud uitgezet, maar het kabeltype is nog steeds van het type met "
            "functiebehoud!"),
        QString(),
        QStringLiteral(
            "Remark: You unselected for functional preservation, aber the cable type is still of type "
            "functional preservation!"),
        QString(),
        QStringLiteral(
            "Hinweis: Sie haben den Funktionserhalt abgewählt, aber der Kabeltyp ist immer noch ein Typ mit "
            "Funktionserhalt!"),
        QString(), QStringLiteral("gezien"), QStringLiteral("niet meer tonen"), QString(), 1);
    if (antwoord == melding_knop2) getoond_melding_035 = 1;
  }
}

void opvragen_kabel_voor_EX(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst2& kabel) {
  if (!kabel.EX_ja) return;

  Keuzeveld& box = tovuwaardeopvragen_form.CbB_edit1;
  box.wis();
  for (const char* item : {" T1 (>=450 °C)", " T2 (>=300 °C)", " T3 (>=200 °C)", " T4 (>=135 °C)",
                           " T5 (>=100 °C)", " T6 (>=85  °C)"})
    box.voeg_toe(QString::fromUtf8(item));
  box.zet_itemindex(kabel.EX_Tnr - 1);

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Instellingen kabel in EX zone"),
                   QStringLiteral("Adjustments cable in EX zone"),
                   QStringLiteral("Einstellungen für Kabel in EX Zone"));
  zet_queryteksten(a.links[1], QStringLiteral("Temperatuur klasse"), QStringLiteral("Temperature class"),
                   QStringLiteral("Temperatur Klasse"));
  zet_queryteksten(a.rechts[1], QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[1] = true;
  a.kleur = geef_invulform_kleur(modulenummer, kleur_soort_legwijze);
  a.helpsleutel = QStringLiteral("u11.opvragen_kabel_voor_EX");
  a.focus = 1;
  if (!opvragen_waarde(a)) {
    kabel.EX_ja = false;
    return;
  }

  const int klasse = static_cast<int>(box.items.indexOf(box.text)) + 1;
  kabel.EX_Tnr = klasse >= 1 && klasse <= aantal_temperatuurklassen ? klasse : 0;
  vraag_afscherming_bij_EX(modulenummer, deelnummer, onderdeelnaam, kabel);

  // Together with the shared question above this shows the tip once per confirmed query: a step that
  // finds the flag at 0 shows it and sets 2, a step that finds 2 resets it to 0.
  if (!kabel.EX_ja || kabel.afgeschermd != 0) return;
  if (getoond_tip_009 == 2) {
    getoond_tip_009 = 0;
  } else if (getoond_tip_009 == 0) {
    getoond_tip_009 = 2;
    toon_ex_tip(modulenummer, kabel);
  }
}

void vraag_vlamboog_printen(bool& printen) {
  if (getoond_melding_161 == 1) return;
  const int antwoord = toon_melding(
      melding_vraag, QString(),
      QStringLiteral("Moet de vlamboogberekening bij de berekeningsresultaten afgedrukt worden?"), QString(),
      QStringLiteral("Should the arc flash calculation be printed in the calculation results?"), QString(),
      QStringLiteral("Soll die Störlichtbogenberechnung mit den Berechnungsergebnissen gedruckt werden?"),
      QString(), QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("niet meer tonen"),
      printen ? 1 : 2);
  printen = antwoord == melding_knop1;
  if (antwoord == melding_knop3) getoond_melding_161 = 1;
}
