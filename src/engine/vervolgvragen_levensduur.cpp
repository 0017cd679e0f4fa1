#include "engine/vervolgvragen_levensduur.h"

#include "common/getallen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"

namespace {
constexpr int levensduur_korter = 1;
constexpr int levensduur_langer = 2;
constexpr int langste_servicetijd_min = 60;
// Ship rules (IEC 60092-352) rate cables at 45 °C ambient.
constexpr int scheepsomgevingstemp = 45;
constexpr int kleur_soort_omgeving = 23;

bool is_temperatuur_verhoogd(const lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  return is_geldig_kabeltype_volgnr(type) &&
         kabel.temp_core_maxbedrijfstemp > kabeltypen.kabelmaxbedrijfstemp[type];
}

struct Combinatie {
  int* vlag;
  bool geldt;
  int soort;
  int focus;
  Tweeregels nl, en, de;
};

Combinatie te_heet(int* vlag, bool geldt, int focus, const QString& nl, const QString& en,
                   const QString& de) {
  return {
      vlag,
      geldt,
      melding_waarschuwing,
      focus,
      {nl, QStringLiteral(
               "Beide tegelijk is niet de bedoeling en kan leiden tot een te hoge bedrijfstemperatuur.")},
      {en, QStringLiteral(
               "Both at the same time is not intended and may lead to too high an operating temperature.")},
      {de, QStringLiteral(
               "Beides gleichzeitig ist nicht vorgesehen und kann zu einer zu hohen Betriebstemperatur "
               "führen.")}};
}
}  // namespace

void zet_korterelevensduur(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst2& kabel,
                           bool aan) {
  if (!aan) {
    kabel.korterelevensduur = 0;
    return;
  }

  const int antwoord = toon_melding(maak_vervolgmelding(
      melding_vraag, QString(),
      {QStringLiteral("U kunt kiezen voor een kortere of langere levensduur van de kabel:"), QString()},
      {QStringLiteral("You can choose for a shorter of longer life span of the cable:"), QString()},
      {QStringLiteral("Sie können eine kürzere oder längere Lebensdauer des Kabels wählen:"), QString()},
      {QStringLiteral("korter"), QStringLiteral("langer"), QStringLiteral("annuleren")},
      {QStringLiteral("shorter"), QStringLiteral("longer"), QString()},
      {QStringLiteral("kürzere"), QStringLiteral("längere"), QString()}, 1));
  if (antwoord == melding_knop1) kabel.korterelevensduur = levensduur_korter;
  if (antwoord == melding_knop2) kabel.korterelevensduur = levensduur_langer;
  if (antwoord == melding_knop3) kabel.korterelevensduur = 0;

  if (kabel.korterelevensduur == levensduur_korter && getoond_melding_069 == 0) {
    const int a = toon_melding(
        melding_info, QString(),
        QStringLiteral(
            "Houd er rekening mee dat de bedrijfstemperatuur van de kabel onverwacht hoog kan worden."),
        QStringLiteral("(Let op: de berekende bedrijfstemperatuur van de kabel staat in de hint van het veld "
                       "omgevingstemperatuur en in de grafiek)."),
        QStringLiteral(
            "Please remember that the operating temperature of the cable can be unexpectedly high."),
        QStringLiteral(
            "(Note: The cable's calculated operating temperature can be seen in the hint of the ambient "
            "temperature field and in the graph)."),
        QStringLiteral(
            "Denken Sie daran, dass die Betriebstemperatur des Kabels unerwartet hoch werden kann."),
        QStringLiteral("(Hinweis: Die berechnete Betriebstemperatur des Kabels steht im Hinweis des Feldes "
                       "Umgebungstemperatur und in der Grafik)."),
        QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 2);
    if (a == melding_knop2) getoond_melding_069 = 1;
  }

  if (kabel.korterelevensduur == levensduur_korter && is_temperatuur_verhoogd(kabel)) {
    toon_melding(
        melding_waarschuwing, QString(),
        QStringLiteral("Omdat een kortere levensduur tot een hogere bedrijfstemperatuur leidt, gaat dit niet "
                       "samen met de instelling voor een hoger toegestane bedrijfstemperatuur."),
        QStringLiteral("De maximale bedrijfstemperatuur wordt daarom op de standaardwaarde gezet."),
        QStringLiteral("Since a shorter service life gives rise to a higher operating temperature, this does "
                       "not go together with the setting for a higher operating temperature allowed."),
        QStringLiteral("The maximum operating temperature is therefore set to default."),
        QStringLiteral("Da eine kürzere Lebensdauer zu einer höheren Betriebstemperatur führt, passt dies "
                       "nicht zur Einstellung einer höheren zulässigen Betriebstemperatur."),
        QStringLiteral("Die maximale Betriebstemperatur wird daher auf den Standardwert gesetzt."),
        QStringLiteral("OK"));
    kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
  }

  meld_verhoogde_belasting_combinaties(modulenummer, deelnummer, onderdeelnaam, kabel);
}

void meld_verhoogde_belasting_combinaties(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                          const lijst2& kabel) {
  const bool schip_of_boeg = kabel.schip_intermittend || kabel.isboegschroef;
  const bool korter = kabel.korterelevensduur == levensduur_korter;
  const bool verhoogd = is_temperatuur_verhoogd(kabel);
  const bool grond_cyclisch = kabel.legwijze == legwijze_D_grond && kabel.grond_intermittend_keuze >= 1;

  const Combinatie gevallen[] = {
      te_heet(
          &getoond_melding_120, kabel.schip_intermittend && kabel.isboegschroef, 2,
          QStringLiteral(
              "U heeft ingesteld dat de kabel zwaarder belast mag worden vanwege intermitterend bedrijf "
              "en tegelijk gebruikt wordt voor een kortstondig werkende machine"),
          QStringLiteral(
              "You have set the cable to be more heavily loaded because of intermittent operation and "
              "at the same time to be used for a short time machine"),
          QStringLiteral("Sie haben eingestellt, dass das Kabel wegen aussetzenden Betriebs stärker belastet "
                         "werden darf und gleichzeitig für eine Kurzzeitmaschine verwendet wird")),
      te_heet(
          &getoond_melding_124, schip_of_boeg && korter, 2,
          QStringLiteral("U heeft ingesteld dat de kabel zwaarder belast mag worden vanwege intermitterend "
                         "scheepsbedrijf of een korte bedrijfstijd, maar tegelijk is een kortere levensduur "
                         "toegestaan."),
          QStringLiteral(
              "You have set that the cable may be subjected to a heavier load due to intermittent ship "
              "operation or short operating time, but at the same time a shorter life span is allowed."),
          QStringLiteral(
              "Sie haben eingestellt, dass das Kabel wegen aussetzenden Schiffsbetriebs oder kurzer "
              "Betriebszeit stärker belastet werden darf, aber gleichzeitig ist eine kürzere "
              "Lebensdauer zugelassen.")),
      te_heet(
          &getoond_melding_121, schip_of_boeg && verhoogd, 2,
          QStringLiteral("U heeft ingesteld dat de kabel zwaarder belast mag worden vanwege intermitterend "
                         "scheepsbedrijf of een korte bedrijfstijd, maar tegelijk is een hogere "
                         "bedrijfstemperatuur toegestaan."),
          QStringLiteral(
              "You have set that the cable may be subjected to a heavier load due to intermittent ship "
              "operation or short operating time, but at the same time a higher operating temperature "
              "allowed."),
          QStringLiteral(
              "Sie haben eingestellt, dass das Kabel wegen aussetzenden Schiffsbetriebs oder kurzer "
              "Betriebszeit stärker belastet werden darf, aber gleichzeitig ist eine höhere "
              "Betriebstemperatur zugelassen.")),
      te_heet(
          &getoond_melding_125, grond_cyclisch && verhoogd, 1,
          QStringLiteral("U heeft ingesteld dat de kabel in de grond ligt, berekend mag worden op een hogere "
                         "bedrijfstemperatuur en tegelijk cyclisch belast wordt."),
          QStringLiteral("You have set the cable to lie in the ground, and may be calculated for a higher "
                         "operating temperature and which is simultaneously cyclically loaded."),
          QStringLiteral(
              "Sie haben eingestellt, dass das Kabel in der Erde liegt, für eine höhere "
              "Betriebstemperatur berechnet werden darf und gleichzeitig zyklisch belastet wird.")),
      te_heet(&getoond_melding_072, grond_cyclisch && korter, 1,
              QStringLiteral(
                  "U heeft ingesteld dat de kabel in de grond ligt, berekend mag worden op een kortere "
                  "levensduur en tegelijk cyclisch belast wordt."),
              QStringLiteral(
                  "You have set the cable to lie in the ground, and may be calculated for a shorter life "
                  "span and which is simultaneously cyclically loaded."),
              QStringLiteral(
                  "Sie haben eingestellt, dass das Kabel in der Erde liegt, für eine kürzere Lebensdauer "
                  "berechnet werden darf und gleichzeitig zyklisch belastet wird.")),
      te_heet(&getoond_melding_123, grond_cyclisch && kabel.isboegschroef, 1,
              QStringLiteral(
                  "Let op dat u heeft ingesteld dat de kabel in de grond ligt, tegelijk berekend voor een "
                  "korte bedrijfstijd en cyclische belasting."),
              QStringLiteral(
                  "Notice that you have set the cable to be in the ground, calculated for short operating "
                  "time and cyclic load at the same time."),
              QStringLiteral(
                  "Beachten Sie, dass Sie eingestellt haben, dass das Kabel in der Erde liegt, gleichzeitig "
                  "berechnet für kurze Betriebszeit und zyklische Belastung.")),
      te_heet(
          &getoond_melding_122, korter && verhoogd, 1,
          QStringLiteral(
              "U heeft een hogere maximale bedrijfstemperatuur voor de kabel ingesteld, samen met een "
              "toegestane kortere levensduur."),
          QStringLiteral("You have set a higher maximum operating temperature for the cable, together with a "
                         "shorter service life allowed."),
          QStringLiteral(
              "Sie haben eine höhere maximale Betriebstemperatur für das Kabel eingestellt, zusammen "
              "mit einer zugelassenen kürzeren Lebensdauer.")),
      {&getoond_melding_071,
       grond_cyclisch && kabel.corrigerenvoorhogebedrijfstemp,
       melding_info,
       2,
       {QStringLiteral(
            "U heeft ingesteld dat de kabel in de grond ligt en geen te hoge grondtemperatuur mag bereiken, "
            "maar ook intermitterend bedrijf is ingesteld."),
        QStringLiteral(
            "Bewaken dat een te hoge grondtemperatuur wordt bereikt is misschien niet nodig, omdat de "
            "kabel kan afkoelen in de periode met lage belasting.")},
       {QStringLiteral(
            "You have set the cable to lie in the ground, not to reach too high a ground temperature, but "
            "also intermittent operation has been set."),
        QStringLiteral(
            "It may not be necessary to monitor that a too high ground temperature is reached, because the "
            "cable may cool down during the low load period.")},
       {QStringLiteral(
            "Sie haben eingestellt, dass das Kabel in der Erde liegt und keine zu hohe Bodentemperatur "
            "erreichen darf, aber auch aussetzender Betrieb ist eingestellt."),
        QStringLiteral(
            "Eine Überwachung auf zu hohe Bodentemperatur ist vielleicht nicht nötig, weil das Kabel in der "
            "Zeit mit niedriger Last abkühlen kann.")}},
  };

  const QString onderwerp = geef_locatie_omschrijving(modulenummer, deelnummer, onderdeelnaam);
  for (const Combinatie& c : gevallen) {
    if (*c.vlag != 0 || !c.geldt) continue;
    const int antwoord = toon_melding(maak_vervolgmelding(
        c.soort, onderwerp, c.nl, c.en, c.de,
        {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString()}, {}, {}, c.focus));
    if (antwoord == melding_knop2) *c.vlag = 1;
  }
}

bool opvragen_schip_intermittend(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                 const lijst1& circuit, lijst2& kabel) {
  (void)circuit;
  kabel.schip_intermittend = false;

  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit2.wis();
  v.CbB_edit3.wis();
  v.CbB_edit2.text = formatteer_geheel_getal(kabel.schip_intermittend_tp, 0, 1);
  v.CbB_edit3.text = formatteer_geheel_getal(kabel.schip_intermittend_ts, 0, 1);

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Opvragen looptijd en wachttijd van de belasting"),
                   QStringLiteral("Request service and load time of the load"),
                   QStringLiteral("Dauer und Wartezeit der Belasting anfordern"));
  zet_queryteksten(a.links[2], QStringLiteral("Wachttijd"), QStringLiteral("Waiting time"),
                   QStringLiteral("Wartezeit"));
  zet_queryteksten(a.links[3], QStringLiteral("Service tijd (1-60 min.)"),
                   QStringLiteral("Service time (1-60 min.)"), QStringLiteral("Dauerzeit (1-60 Min.)"));
  for (int rij : {2, 3})
    zet_queryteksten(a.rechts[rij], QStringLiteral("minuten"), QStringLiteral("minutes"),
                     QStringLiteral("Minuten"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[2] = a.rij_zichtbaar[3] = true;
  a.kleur = geef_invulform_kleur(modulenummer, kleur_soort_omgeving);
  a.helpsleutel = QStringLiteral("schip_intermittend");

  if (opvragen_waarde(a)) {
    // A time that is not a whole number leaves the stored times and the service off.
    int wachttijd = 0, servicetijd = 0;
    if (lees_geheel_uit_invoer(maak_invoer_numeriek(v.CbB_edit2.text), wachttijd)) {
      kabel.schip_intermittend_tp = wachttijd;
      if (lees_geheel_uit_invoer(maak_invoer_numeriek(v.CbB_edit3.text), servicetijd)) {
        kabel.schip_intermittend_ts = servicetijd;
        kabel.schip_intermittend = true;
      }
    }
    if (kabel.schip_intermittend && kabel.schip_intermittend_ts > langste_servicetijd_min) {
      const QString t = QString::number(kabel.schip_intermittend_ts);
      toon_melding(
          melding_waarschuwing, QString(),
          QStringLiteral("Let op: de tijd dat de kabel belast wordt is bedoeld voor maximaal een uur. Nu "
                         "ingesteld op ") +
              t + QStringLiteral(" minuten."),
          QString(),
          QStringLiteral("Beware that the time that the cable is loaded is intended to be a maximum of one "
                         "hour. Set os now ") +
              t + QStringLiteral(" minutes."),
          QString(),
          QStringLiteral("Beachten Sie, dass die Zeit, in der das Kabel belastet wird, höchstens eine Stunde "
                         "betragen soll. Jetzt eingestellt auf ") +
              t + QStringLiteral(" Minuten."),
          QString(), QStringLiteral("OK"));
    }
  }

  if (kabel.schip_intermittend && getoond_melding_048 == 0 && kabel.temp_amb < scheepsomgevingstemp) {
    const int antwoord = toon_melding(
        melding_vraag, geef_locatie_omschrijving(modulenummer, deelnummer, onderdeelnaam),
        QStringLiteral(
            "Let op dat op schepen voor de omgevingstemperatuur meestal 45 °C wordt aangenomen en dat de "
            "betreffende normen op deze temperatuur gebaseerd zijn"),
        QStringLiteral("Zal Ampora de omgevingstemperatuur nu aanpassen?"),
        QStringLiteral(
            "Note that on ships usually for the ambient temperature usually 45 °C is assumed and that the "
            "concerning standards are based on this temperature"),
        QStringLiteral("Shall Ampora adjust the ambient temperatur now?"),
        QStringLiteral(
            "Beachten Sie, dass auf Schiffen für die Umgebungstemperatur meistens 45 °C angenommen wird "
            "und die betreffenden Normen auf dieser Temperatur basieren"),
        QStringLiteral("Soll Ampora die Umgebungstemperatur jetzt anpassen?"), QStringLiteral("Gezien"),
        QStringLiteral("niet meer tonen"), QStringLiteral("Aanpassen"), 2);
    if (antwoord == melding_knop2) getoond_melding_048 = 1;
    if (antwoord == melding_knop3) kabel.temp_amb = scheepsomgevingstemp;
  }
  return kabel.schip_intermittend;
}
