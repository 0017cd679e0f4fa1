#include "model/bereikcontrole.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/shell.h"
#include "model/doorsneden.h"
#include "model/referentie_hulp.h"
#include "model/veiligheidstypen.h"

std::array<QString, 2> locatie_teksten;
int locatie_gezet = 0;

namespace {
QString nr(int n) {
  return QString::number(n);
}

void meld_fout(const QString& onderwerp, const QString& nl1, const QString& nl2, const QString& en1,
               const QString& en2, const QString& de1, const QString& de2) {
  toon_melding(melding_fout, onderwerp, nl1, nl2, en1, en2, de1, de2);
}

// After a located message: the location goes to the clipboard and becomes the last location.
void onthoud_locatie(const QString& naam) {
  kopieer_naar_klembord(naam);
  locatie_teksten[1] = naam;
  locatie_gezet = 1;
}

struct CodeBereik {
  int hoogste;
  const char* nl;
  const char* en;
  const char* de;
};

bool check_code(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr, bool meld,
                const CodeBereik& b) {
  if (code >= 0 && code <= b.hoogste) return true;
  if (meld) {
    const QString k = nr(aanroepnr);
    const QString c = nr(code);
    meld_fout(geef_locatie_omschrijving(modulenummer, deelnummer, naam),
              QStringLiteral("Fout ") + k + QString::fromUtf8(b.nl) + c, QString(),
              QStringLiteral("Error ") + k + QString::fromUtf8(b.en) + c, QString(),
              QStringLiteral("Fehler  ") + k + QString::fromUtf8(b.de) + c, QString());
  }
  code = 1;
  return false;
}
}  // namespace

void check_ophogen(int modulenummer, int deelnummer, const QString& naam, int& volgnr, int stap, int maximum,
                   const QString& naam_nl, const QString& naam_en, const QString& naam_de, bool& opgehoogd,
                   bool& begrensd) {
  const auto onderwerp = [&] { return geef_locatie_omschrijving(modulenummer, deelnummer, naam); };
  if (volgnr + stap > maximum) {
    meld_fout(onderwerp(),
              QStringLiteral("De ") + naam_nl + QStringLiteral(" kon niet meer worden opgehoogd"), QString(),
              QStringLiteral("The ") + naam_en + QStringLiteral(" could not be increased in size any more"),
              QString(),
              QStringLiteral("Die ") + naam_de + QStringLiteral(" konnte nicht mehr erhöht werden in Größe"),
              QString());
  } else if (volgnr + stap > 0) {
    volgnr += stap;
    opgehoogd = true;
  } else {
    meld_fout(
        onderwerp(),
        QStringLiteral("Programma fout: de ") + naam_nl + QStringLiteral(" heeft een negatieve volgnummer."),
        QString(),
        QStringLiteral("Program error: the ") + naam_en + QStringLiteral(" has a negative index number."),
        QString(),
        QStringLiteral("Programmfehler: Die ") + naam_de + QStringLiteral(" hat eine negative Folgenummer."),
        QString());
  }
  if (volgnr < 1) {
    volgnr = 1;
    begrensd = true;
  }
  if (volgnr > maximum) {
    volgnr = maximum;
    begrensd = true;
  }
}

bool check_afscherming_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr,
                          bool meld) {
  static const CodeBereik b{50, ", afscherming nr niet gedefinieerd fout, ", ", shield number not defined, ",
                            ", Abschirmungsnummer nicht definiert, "};
  return check_code(modulenummer, deelnummer, naam, code, aanroepnr, meld, b);
}

bool check_aarde_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr,
                    bool meld) {
  static const CodeBereik b{5, ", aarde nr niet gedefinieerd fout, ", ", PE number not defined, ",
                            ", erdenummer nicht definiert, "};
  return check_code(modulenummer, deelnummer, naam, code, aanroepnr, meld, b);
}

bool check_nul_nr(int modulenummer, int deelnummer, const QString& naam, int& code, int aanroepnr,
                  bool meld) {
  static const CodeBereik b{5, ", nul nr niet gedefinieerd fout, ", ", neutral number not defined, ",
                            ", Null-Nummer nicht definiert, "};
  return check_code(modulenummer, deelnummer, naam, code, aanroepnr, meld, b);
}

bool check_vaste_doorsnede(int modulenummer, int deelnummer, const QString& naam, int soort, lijst2& kabel) {
  bool vast = false;
  int* volgnr = nullptr;
  switch (soort) {
    case vaste_doorsnede_scherm:
      vast = kabel.afgeschermd == afscherming_vaste_doorsnede;
      volgnr = &kabel.afgeschermdvastedoorsnedenr;
      break;
    case vaste_doorsnede_aarde:
      vast = kabel.aarde == 5;
      volgnr = &kabel.aardevastedoorsnedenr;
      break;
    case vaste_doorsnede_nul:
      vast = kabel.nul == 5;
      volgnr = &kabel.nulvastedoorsnedenr;
      break;
    default:
      meld_fout(QString(), QStringLiteral("Programma fout, aanroep test range verkeerd nummer"), QString(),
                QStringLiteral("Program error, call test range wrong number"), QString(),
                QStringLiteral("Programmfehler, Testbereich anrufen falsche Nummer"), QString());
      return true;
  }
  if (!vast || (*volgnr >= 1 && *volgnr <= hoogste_doorsnedenr())) return true;

  constexpr int vervangend_volgnr = 11;
  *volgnr = vervangend_volgnr;
  const QString maat = doorsnede_namen[vervangend_volgnr] + QLatin1Char(' ') + eenheid_doorsnede;
  meld_fout(
      geef_locatie_omschrijving(modulenummer, deelnummer, naam),
      QStringLiteral("Doorsnede volgnummer van de door u vast ingestelde doorsnede is buiten bereik."),
      QStringLiteral("Ingestelde doorsnede wordt nu ingesteld op ") + maat + QLatin1Char('.'),
      QStringLiteral("Ccross section number of the fixed netto cross section is out of range."),
      QStringLiteral("Set cross section is now set to ") + maat + QLatin1Char('.'),
      QStringLiteral("Querschnitt folgenummer von die durch Ihnen fest eingestellten netto Querschnitt ist "
                     "außerhalb des Bereichs."),
      QStringLiteral("Eingestellter Querschnitt wird jetzt auf ") + maat + QStringLiteral(" eingestellt."));
  onthoud_locatie(naam);
  return false;
}

void check_maximum_waarde(int modulenummer, int deelnummer, const QString& naam, const QString& tekst,
                          int& waarde) {
  constexpr int hoogste = 16;
  bool ok = false;
  waarde = tekst.trimmed().toInt(&ok);
  if (!ok) waarde = 0;
  const bool bijzonder = waarde == 106 || waarde == 110 || waarde == 116;
  if ((waarde > hoogste || waarde < 0) && !bijzonder) {
    const QString h = nr(hoogste);
    meld_fout(
        geef_locatie_omschrijving(modulenummer, deelnummer, naam),
        QStringLiteral("Maximum toegestane waarde is: +") + h + QStringLiteral(", de minimum waarde is 0."),
        QStringLiteral("(een waarde van 106, 110 of 116 kan ook, zie tevens in de help"),
        QStringLiteral("Maximum allowed setting is: +") + h + QStringLiteral(", the minimum setting is 0."),
        QStringLiteral("(A value of 106, 110 or 116 is of course also possible (see the help)"),
        QStringLiteral("Maximal zulässiger Wert ist: +") + h + QStringLiteral(", der Minimum Wert ist 0."),
        QStringLiteral("(Ein Wert von 106, 110 oder 116 kann naturlich auch (Siehe den Help)"));
    waarde = 0;
  }
  begrens_waarde(true, waarde, -1, 116);
}

bool check_doorsnede_volgnr(int modulenummer, int deelnummer, const QString& naam, int foutnr,
                            int aanroepnr_1, int aanroepnr_2, int& volgnr, bool meld) {
  if (volgnr >= 1 && volgnr <= hoogste_doorsnedenr()) return true;
  if (!meld) return false;
  const QString nummers =
      nr(foutnr) + QLatin1Char('/') + nr(aanroepnr_1) + QLatin1Char('/') + nr(aanroepnr_2);
  const QString was = nr(volgnr);
  meld_fout(
      geef_locatie_omschrijving(modulenummer, deelnummer, naam),
      QStringLiteral("Fout nr ") + nummers + QStringLiteral(", doorsnede volgnummer is buiten bereik"),
      QStringLiteral("Doorsnede nr was: ") + was + QStringLiteral(" en wordt nu op 0,25 mm² ingesteld."),
      QStringLiteral("Error nr ") + nummers + QStringLiteral(", cross section number out of range"),
      QStringLiteral("Cross section nr was: ") + was + QStringLiteral(" and is now set to 0.25 mm²."),
      QStringLiteral("Fehler nr ") + nummers +
          QStringLiteral(", Querschnitt folgenummer außerhalb des Bereichs"),
      QStringLiteral("Querschnitt nr war: ") + was +
          QStringLiteral(" und wird jetzt auf 0,25 mm² umgestellt."));
  onthoud_locatie(naam);
  volgnr = 1;
  return false;
}

double check_veiligheid_index(const lijst5& veiligheid, bool display) {
  int index = veiligheid.th_bev;
  if (index == 0) {
    const int volgnr = veiligheid.veiligheidtype_volgnr;
    const int taal = taal_index >= 0 && taal_index < 7 ? taal_index : 1;
    const QString type =
        is_geldig_veiligheidtype_volgnr(volgnr) ? veiligheidstypen.omschr[volgnr][taal] : QString();
    const QString was = nr(index);
    meld_fout(QString(), QStringLiteral("Thermische instelling automaat onjuist."),
              QStringLiteral("(Was ingesteld op index= ") + was + QStringLiteral(", type = ") + type +
                  QStringLiteral(")."),
              QStringLiteral("Thermic adjust of circuit breaker not correct"),
              QStringLiteral("(Was set on index= ") + was + QStringLiteral(", type = ") + type +
                  QStringLiteral(")."),
              QStringLiteral("Sicherungsautomat falsche einstellung."),
              QStringLiteral("(War eingestellt auf Index= ") + was + QStringLiteral(", Typ = ") + type +
                  QStringLiteral(")."));
    index = 1;
  }
  // Multiples of the thermal setting by index; the first three steps carry 5 % in the calculation.
  static constexpr double veelvoud[15] = {1.0, 1.0, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4,
                                          1.5, 1.7, 2.0, 2.5, 3.0, 4.0, 5.0};
  if (index >= 1 && index <= 3) return display ? 1.0 : 1.05;
  if (index >= 4 && index <= 14) return veelvoud[index];
  return 1.0;
}

void bepaal_minimale_aardegeleider_doorsnede(double stroom_a, const lijst2& kabel, double& p_mm2) {
  const bool geldig = kabel.doorsnedenr >= 1 && kabel.doorsnedenr <= max_doorsneden;
  const double s_mm2 = geldig ? kabel.parallel * doorsneden[kabel.doorsnedenr] : 0.0;

  if (p_mm2 < 4) p_mm2 = 4;
  if (stroom_a >= 199.9999 && p_mm2 < 49.999) p_mm2 = 50;
  // IEC 60364-5-54 Table 54.2, protective conductor of the same material as the line conductor.
  if (s_mm2 <= 16.0001) {
    if (p_mm2 < s_mm2) p_mm2 = s_mm2;
  } else if (s_mm2 <= 35.0001) {
    if (p_mm2 < 16) p_mm2 = 16;
  } else if (p_mm2 < s_mm2 / 2) {
    p_mm2 = s_mm2 / 2;
  }
}

bool is_manteleigenschappen_ingesteld(const lijst270& mantel) {
  return mantel.manteluitvoering > 0 || mantel.mantelkleur > 0 || mantel.mantelgeribbeldoppervlak >= 1;
}

void wis_manteleigenschappen(lijst2& kabel) {
  kabel.manteleigenschappen.manteluitvoering = 0;
  kabel.manteleigenschappen.mantelkleur = 0;
  kabel.manteleigenschappen.mantelgeribbeldoppervlak = 0;
  kabel.manteleigenschappen.mantelgeribbeldoppervlak_faktor = 0.0;
}
