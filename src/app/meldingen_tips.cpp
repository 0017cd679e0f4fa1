#include "app/meldingen_tips.h"

#include <initializer_list>

#include "app/hoofdvenster.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/woorden.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"

namespace {

struct AanUitTeksten {
  const char* vraag[3];
  const char* onthoud_uit[3];
  const char* onthoud_aan[3];
};

const AanUitTeksten meldingen_teksten = {
    {"a) Meldingen en waarschuwingen niet meer tonen\nb) Alle reeds weggedrukte Meldingen en waarschuwingen weer tonen",
     "a) do not show remarks and warnings any more\nb) show again all suppressed remarks and warnings",
     "a) Meldungen und Warnungen nicht mehr zeigen\nb) Alle bereits weggedruckten Meldungen und Warnungen wieder "
     "anzeigen"},
    {"Het niet meer tonen van meldingen en waarschuwingen onthouden voor de volgende keer dat u Ampora weer gebruikt?",
     "Remember not showing any more remarks and warnings the next time you use Ampora again?",
     "Dass nicht mehr zeigen von Meldungen und Warnungen das nächste Mal das Sie Ampora aufstarten, erinnern?"},
    {"Het tonen van alle meldingen en waarschuwingen onthouden voor de volgende keer dat u Ampora weer gebruikt?",
     "Remember showing all the remarks and warnings for the next time you use Ampora again?",
     "Dass zeigen von allen Meldungen und Warnungen das nächste Mal das Sie Ampora aufstarten, erinnern?"}};

const AanUitTeksten tips_teksten = {
    {"a) Tips en info niet meer tonen\nb) Alle reeds weggedrukte tips en info weer tonen",
     "a) do not show tips and info any more\nb) show again all suppressed tips and info",
     "a) Tips und Infos nicht mehr zeigen\nb) Alle bereits weggedruckten Tipps und Infos wieder anzeigen"},
    {"Het niet meer tonen van tips en informatie onthouden voor de volgende keer dat u Ampora weer gebruikt?",
     "Remember not showing any more tips and info the next time you use Ampora again?",
     "Dass nicht mehr zeigen von Tipp und Infos das nächste Mal das Sie Ampora aufstarten, erinnern?"},
    {"Het tonen van alle tips en informatie onthouden voor de volgende keer dat u Ampora weer gebruikt?",
     "Remember showing all the tips and info for the next time you use Ampora again?",
     "Dass zeigen von allen Tipps und Infos das nächste Mal das Sie Ampora aufstarten, erinnern?"}};

MeldingArgs vraag(const char* const (&tekst)[3]) {
  MeldingArgs m;
  m.soort = melding_vraag;
  for (int t = 0; t < 3; ++t) m.tekst[t][0] = QString::fromUtf8(tekst[t]);
  return m;
}

// The a) / b) question: 1 for a) (off), 2 for b) (on), 0 for Cancel.
int vraag_aan_uit(const AanUitTeksten& t) {
  MeldingArgs m = vraag(t.vraag);
  m.knop[0] = {QStringLiteral("a) niet meer tonen"), QStringLiteral("b) alle weer tonen"), QStringLiteral("Cancel")};
  m.knop[1] = {QStringLiteral("a) not show anymore"), QStringLiteral("b) show again"), QStringLiteral("Cancel")};
  m.knop[2] = {QStringLiteral("a) nicht mehr zeigen"), QStringLiteral("b) wieder mal zeigen"), QStringLiteral("Cancel")};
  m.focus = 1;
  const int antwoord = toon_melding(m);
  if (antwoord == melding_knop3) return 0;
  return antwoord == melding_knop1 ? 1 : 2;
}

// Whether the choice holds for the next start too: "Ja" writes 1 (off) or 0 (on) into the given values.
void onthoud(const AanUitTeksten& t, int keuze, std::initializer_list<const char*> waarden) {
  MeldingArgs m = vraag(keuze == 1 ? t.onthoud_uit : t.onthoud_aan);
  m.knop[0] = {QStringLiteral("Ja"), QStringLiteral("Nee"), QString()};
  m.focus = 1;
  if (toon_melding(m) != melding_knop1) return;
  for (const char* w : waarden)
    schrijf_registry_string(registersleutel, QLatin1String(w), keuze == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

void meldingen_aan_uit_vragen() {
  const int keuze = vraag_aan_uit(meldingen_teksten);
  if (keuze == 0) return;
  zet_meldingen_uit(keuze == 2);
  hoofdvenster().toon_vinkjes_meldingen(meldingen_tonen, tips_tonen);
  onthoud(meldingen_teksten, keuze, {"getoond_meldingen"});
}

void tips_aan_uit_vragen() {
  const int keuze = vraag_aan_uit(tips_teksten);
  if (keuze == 0) return;
  zet_tips_uit(keuze == 2);
  zet_meldingen_uit(keuze == 2);
  hoofdvenster().toon_vinkjes_meldingen(meldingen_tonen, tips_tonen);
  onthoud(tips_teksten, keuze, {"getoond_tips", "getoond_meldingen"});
}

void wissel_tips_aanuit() {
  tips_tonen = !tips_tonen;
  zet_tips_uit(tips_tonen);
  hoofdvenster().toon_vinkjes_meldingen(meldingen_tonen, tips_tonen);
}

void wissel_meldingen_aanuit() {
  meldingen_tonen = !meldingen_tonen;
  zet_meldingen_uit(meldingen_tonen);
  hoofdvenster().toon_vinkjes_meldingen(meldingen_tonen, tips_tonen);
}

void zet_hints_alle_forms(bool aan) {
  hoofdvenster().toon_hints(aan);
}

void wissel_hints() {
  hints_aan = !hints_aan;
  zet_hints_alle_forms(hints_aan);
}

void toon_help_op_item() {
  toon_melding(
      melding_info, QString(),
      QStringLiteral("Schuif de muis boven het component waarover u meer informatie wenst, klik op de component en druk "
                     "op toets F1."),
      QStringLiteral("De eerste keer moet wel een component in wijzigings mode gestaan hebben om het vrij te geven."),
      QStringLiteral("Move the mous above the field of which you want more information, click on that field and press "
                     "the F1 key."),
      QStringLiteral("The first time any component must have been in edit mode to release it."),
      QStringLiteral("Schiebe die Maus über die Komponente wovon Sie mehr Information wünschen, Klick auf die Komponente "
                     "und drück auf Taste F1."),
      QStringLiteral("Das erste Mal muss sich eine Komponente im Editiermodus befunden haben, um sie freizugeben."));
}

void zoek_in_help() {
  wis_helpinfo();
  helpinfo.item_tag = QStringLiteral("waitforall");
  check_helptoets(112);
}

QString geef_handleiding_pad() {
  static const char* const namen[3] = {"Manual-NL.pdf", "Manual-EN.pdf", "Manual-DE.pdf"};
  const QString naam = taal_index >= 0 && taal_index <= 2 ? QString::fromLatin1(namen[taal_index]) : QString();
  return programmamap + QStringLiteral("/Help/") + naam;
}

void open_handleiding() {
  open_document(geef_handleiding_pad(), false, false);
}

QString geef_website(int taal) {
  (void)taal;  // one address for every language, as the user set it
  const QString adres = lees_registry_string(registersleutel, QStringLiteral("website")).trimmed();
  // Only a web address is opened: the setting never starts a program or opens a local file.
  return is_webpagina(adres) ? adres : QString();
}

QString geef_website_hint() {
  return kies_taal(QStringLiteral("Geen website-adres ingesteld (instelling \"website\")"),
                   QStringLiteral("No website address set (setting \"website\")"),
                   QStringLiteral("Keine Website-Adresse eingestellt (Einstellung \"website\")"));
}

void open_website() {
  const QString adres = geef_website(taal_index);
  if (!adres.isEmpty()) open_document(adres, false, false);
}
