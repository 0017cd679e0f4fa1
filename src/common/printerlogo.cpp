#include "printerlogo.h"

#include "getallen.h"
#include "instellingen.h"
#include "melding.h"
#include "presenter.h"
#include "printen.h"
#include "register.h"
#include "schermmaat.h"
#include "tekstbestand.h"
#include "woorden.h"

QString bedrijfsnaam;

namespace {

struct LogoWaarde {
  const char* naam;
  const char* standaard;
};

constexpr LogoWaarde getallen[5] = {{"logo_hor_pos", "0.7"},
                                    {"logo_ver_pos", "0.06"},
                                    {"logo_hor_scale", "0.25"},
                                    {"logo_ver_scale", "0.3"},
                                    {"logo_hor_pos_land", "1.1"}};

QString* getal_veld(LogoInstellingen& l, int i) {
  QString* velden[5] = {&l.hor_pos, &l.ver_pos, &l.hor_scale, &l.ver_scale, &l.hor_land_pos};
  return velden[i];
}

QString r(const char* naam) {
  return lees_registry_string(registersleutel, QString::fromLatin1(naam));
}
void w(const char* naam, const QString& waarde) {
  schrijf_registry_string(registersleutel, QString::fromLatin1(naam), waarde);
}

int taal3() {
  return (taal_index >= 0 && taal_index <= 2) ? taal_index : 1;
}

QString kies(const char* nl, const char* en, const char* de) {
  const char* t[3] = {nl, en, de};
  return QString::fromUtf8(t[taal3()]);
}

}  // namespace

QString standaard_logo_bestandsnaam() {
  return programmamap + QStringLiteral("/Logo.jpg");
}

QString opvragen_logo_bestandsnaam() {
  const QString naam = r("logo_filename");
  return naam.isEmpty() ? standaard_logo_bestandsnaam() : naam;
}

LogoInstellingen laad_logo_instellingen() {
  LogoInstellingen l;
  for (int i = 0; i < 5; ++i) {
    const QString waarde = r(getallen[i].naam);
    *getal_veld(l, i) =
        waarde.isEmpty() ? zet_decimaalteken(QString::fromLatin1(getallen[i].standaard)) : waarde;
  }
  l.repeatlogo = r("logo_repeatlogo") == QStringLiteral("TRUE");
  l.emptylines = r("logo_emptylines") == QStringLiteral("TRUE");
  l.bestandsnaam = opvragen_logo_bestandsnaam();
  return l;
}

void bewaar_logo_instellingen(const LogoInstellingen& instellingen) {
  LogoInstellingen l = instellingen;
  for (int i = 0; i < 5; ++i) w(getallen[i].naam, *getal_veld(l, i));
  w("logo_repeatlogo", l.repeatlogo ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
  w("logo_emptylines", l.emptylines ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
  w("logo_filename", l.bestandsnaam);
}

void reset_logo_instellingen() {
  for (const LogoWaarde& g : getallen) w(g.naam, QString::fromLatin1(g.standaard));
  w("logo_repeatlogo", QStringLiteral("FALSE"));
  w("logo_emptylines", QStringLiteral("FALSE"));
  w("logo_filename", standaard_logo_bestandsnaam());
}

void edit_printerlogo(bool liggend) {
  toon_melding(melding_info, QString(),
               QStringLiteral("Let op dat de afmetingen van uw logo beperkt moeten zijn tot circa "
                              "3000x1000 pixels."),
               QString(),
               QStringLiteral("Please note that the dimensions of your logo must be limited to "
                              "approximately 3000x1000 pixels."),
               QString(),
               QStringLiteral("Bitte beachten Sie, dass die Abmessungen Ihres Logos auf ca. "
                              "3000x1000 Pixel begrenzt sein müssen."),
               QString());
  presenter().printerlogo_bewerken(liggend);
}

bool print_logo_testpagina(const LogoInstellingen& l, const LogoTestTeksten& teksten) {
  // The page goes to the printer chosen for it: a PDF name made up in the print information belongs to the
  // report it was made for, which it would otherwise overwrite.
  struct PdfNaamOpzij {
    bool bewaard = printer2pdf;
    PdfNaamOpzij() { printer2pdf = false; }
    ~PdfNaamOpzij() { printer2pdf = bewaard; }
  } opzij;
  check_printerfont();
  if (!start_printen(true, 10, 1.1,
                     lees_registry_string(registersleutel, QStringLiteral("printerletterfont"))))
    return false;
  bewaar_logo_instellingen(l);

  constexpr int k = 1;
  constexpr int breedte = 67;
  auto regel = [](const QString& tekst) { print_regel(k, true, tekst); };
  auto waarde = [&](const QString& label, const QString& w) {
    regel(vul_aan_met_spaties(label, breedte) + QStringLiteral(": ") + w);
  };

  for (int i = 0; i < 8; ++i) regel(QString());
  regel(QStringLiteral("Ampora"));
  waarde(kies("Datum", "Date", "Datum"), huidige_tijd(1));
  waarde(kies("Versie", "Version", "Version"), versietekst);
  regel(QString());
  regel(QString());
  regel(kies("Instellingen positie:", "Settings position:", "Einstellungen Position:"));
  LogoInstellingen kopie = l;
  for (int i = 0; i < 5; ++i) waarde(teksten.rij[i], *getal_veld(kopie, i));
  waarde(teksten.repeatlogo, geef_ja_nee(l.repeatlogo));
  waarde(teksten.emptylines, geef_ja_nee(l.emptylines));
  regel(QString());
  regel(QString());
  if (is_bestand_leesbaar(l.bestandsnaam)) {
    // A kilobyte of 1024 bytes, as file managers count.
    const int kbyte = rond_even(geef_bestandsgrootte(l.bestandsnaam) / 1024.0);
    waarde(kies("Logo bestandsgrootte", "Logo file size", "Logo Dateigröße"),
           QString::number(kbyte) + QStringLiteral(" kByte"));
  } else {
    regel(kies("Logo bestand niet aanwezig", "Logo file not found", "Logo Datei nicht gefunden"));
  }
  regel(QString());
  regel(teksten.bestandsnaam);
  regel(QLatin1Char(' ') + l.bestandsnaam);
  regel(QString());
  regel(kies("Gebruiker:", "User:", "Benutzer:"));
  regel(QLatin1Char(' ') + bedrijfsnaam);
  print_logo(true, true);
  stop_printen();
  open_pdf_na_printen();
  return true;
}
