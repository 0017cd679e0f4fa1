#include "veiligheidstypen.h"

#include <QStringList>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/tekstbestand.h"
#include "common/tijdelijke_map.h"
#include "common/woorden.h"
#include "referentie_hulp.h"

lijst7 veiligheidstypen;
int aantal_veiligheidtypen = aantal_user_veiligheidtypen;

namespace {

const QString cr = QStringLiteral("\r");

struct Teksten {
  QString nl, en, de;
};

// A field that must hold a number, by name: its message is only written when the field fails.
struct GeenGetal {
  const char* nl;
  const char* en;
  const char* de;
};

GeenGetal geen_getal(const char* nl, const char* en, const char* de) {
  return {nl, en, de};
}

Teksten teksten(const GeenGetal& veld) {
  return {QString::fromUtf8(veld.nl) + QStringLiteral(", getal verwacht maar is geen getal"),
          QString::fromUtf8(veld.en) + QStringLiteral(", Number expected but is no number"),
          QString::fromUtf8(veld.de) + QStringLiteral(", Zahl erwartet aber ist kein Zahl")};
}

Teksten markering_tekst(const QString& m, const QString& m_de) {
  return {QStringLiteral("regel met ") + m + QStringLiteral(" verwacht"),
          QStringLiteral("line with ") + m + QStringLiteral(" expected"),
          QStringLiteral("Zeile mit ") + m_de + QStringLiteral(" erwartet")};
}

struct Lader {
  QString pad;
  QString bestandsdatum;
  QStringList regels;
  int cursor = -1;
  int entry = aantal_user_veiligheidtypen;

  QString lees() {
    QString r;
    lees_volgende_regel(regels, r, cursor);
    return r;
  }

  // Shows a load error of the protection list and ends the program; always false.
  bool meld_fout_veiligheidtypen(const Teksten& t) {
    const int taal = (taal_index >= 0 && taal_index <= 6) ? taal_index : 1;
    const QString naam = veiligheidstypen.omschr[entry][taal];
    platform().naar_klembord(naam);
    const QString n = QString::number(entry - aantal_user_veiligheidtypen);
    const QString staart = QStringLiteral(".") + cr + QStringLiteral("(") + versietekst +
                           QStringLiteral(", datebase date: ") + bestandsdatum + QStringLiteral(")");
    const bool met_plek = taal_index <= 2;
    const QString plek_naam = naam + QStringLiteral(".");
    MeldingArgs m;
    m.soort = melding_fout;
    m.tekst[0] = {QStringLiteral("Fout in ") + pad + cr +
                      (met_plek ? QStringLiteral("Bij veiligheidtype: ") + plek_naam : QString()),
                  QStringLiteral("Veiligheidstypen definitie deel van het ") + n +
                      QStringLiteral("'ste type: ") + naam + QStringLiteral("    (kopie in klembord)") + cr +
                      t.nl + staart};
    m.tekst[1] = {QStringLiteral("Error in ") + pad + cr +
                      (met_plek ? QStringLiteral("At protection type: ") + plek_naam : QString()),
                  QStringLiteral("Protection types definition part on the ") + n +
                      QStringLiteral("'th type: ") + naam + QStringLiteral("    (copied in clipboard)") + cr +
                      t.en + staart};
    m.tekst[2] = {QStringLiteral("Fehler in ") + pad + cr +
                      (met_plek ? QStringLiteral("Bei Schutztyp: ") + plek_naam : QString()),
                  QStringLiteral("Schutztypen Definition Teil vom ") + n + QStringLiteral("'ten Typ: ") +
                      naam + QStringLiteral("    (kopiert in Zwischenablage)") + cr + t.de + staart};
    toon_melding(m);
    platform().programma_stoppen(3);
    return false;
  }

  bool markering(const char* m, const char* m_de = nullptr) {
    if (const QString r = lees(); r.size() >= 2 && r[0] == QLatin1Char(';')) return true;
    const QString mq = QString::fromLatin1(m);
    return meld_fout_veiligheidtypen(markering_tekst(mq, m_de ? QString::fromLatin1(m_de) : mq));
  }

  // A numeric line; a conversion error is reported with its texts.
  bool geheel(int& doel, const Teksten& fout) {
    bool ok = false;
    doel = lees_geheel(lees(), &ok);
    return ok || meld_fout_veiligheidtypen(fout);
  }
  bool reeel(double& doel, const Teksten& fout) {
    return lees_reeel(lees(), doel) || meld_fout_veiligheidtypen(fout);
  }
  bool geheel(int& doel, const GeenGetal& veld) {
    bool ok = false;
    doel = lees_geheel(lees(), &ok);
    return ok || meld_fout_veiligheidtypen(teksten(veld));
  }
  bool reeel(double& doel, const GeenGetal& veld) {
    return lees_reeel(lees(), doel) || meld_fout_veiligheidtypen(teksten(veld));
  }

  bool karakteristieknaam(const QString& naam) {
    if (is_veilige_karakteristieknaam(naam)) return true;
    return meld_fout_veiligheidtypen(
        {QStringLiteral("Ongeldige naam van een karakteristiekbestand (") + naam + QStringLiteral(")"),
         QStringLiteral("Invalid name of a characteristic file (") + naam + QStringLiteral(")"),
         QStringLiteral("Ungültiger Name einer Kennliniendatei (") + naam + QStringLiteral(")")});
  }

  bool lees_record(int n, const QString& stam, int& teller, QString& laatste_regel);
};

bool Lader::lees_record(int n, const QString& stam, int& teller, QString& laatste_regel) {
  lijst7& v = veiligheidstypen;
  lees();  // line 2
  for (int t = 0; t <= 5; ++t) v.omschr[n][t] = knip_string(lees(), veiligheidtype_omschr_lengte);
  v.omschr[n][6].clear();
  for (int t = 0; t <= 5; ++t) v.omschr_lang[n][t] = lees();
  v.omschr_lang[n][6].clear();
  if (!markering(";u====")) return false;

  v.serienr[n] = lees_geheel(lees());
  for (int i = 1; i < n; ++i) {
    if (v.serienr[i] != v.serienr[n]) continue;
    const QString s = QString::number(v.serienr[n]) + QStringLiteral(")");
    return meld_fout_veiligheidtypen({QStringLiteral("Dubbel serie nummer (nr. ") + s,
                                      QStringLiteral("Double serial number (nr. ") + s,
                                      QStringLiteral("Doppelte Seriennr (nr. ") + s});
  }
  const QString soort = lees();
  bool ok = false;
  v.soort[n] = lees_geheel(soort, &ok);
  if (!ok || !is_geldige_beveiligingssoort(v.soort[n]))
    return meld_fout_veiligheidtypen(
        {QStringLiteral("Verkeerde veiligheidtype (") + soort + QStringLiteral(")"),
         QStringLiteral("Wrong protection type (") + soort + QStringLiteral(")"),
         QStringLiteral("Falscher Typ (") + soort + QStringLiteral(")")});
  if (!geheel(v.HSpanning[n], {QStringLiteral("hoogspanning, getal verwacht maar is geen getal"),
                               QStringLiteral("High voltage, number expected but is no number"),
                               QStringLiteral("Hochspanning, Zahl erwartet aber ist kein Zahl")}))
    return false;
  begrens_waarde(false, v.HSpanning[n], 0, 50);
  if (!geheel(v.automaat_is_DC_geschikt[n], geen_getal("DC", "DC", "DC"))) return false;
  if (!geheel(v.automaat_is_n50Hz_geschikt[n], geen_getal("50 Hz", "50 Hz", "50 Hz"))) return false;
  if (!markering(";tr===")) return false;
  const GeenGetal trip = geen_getal("trip class", "trip class", "trip class");
  if (!geheel(v.Tripclass[n], trip) || !geheel(v.inversetimetype[n], trip)) return false;
  if (!markering(";delay====")) return false;
  if (!geheel(v.max_kortsluittijd_zichtbaar[n],
              {QStringLiteral("max kortsluittijd: getal verwacht maar is geen getal"),
               QStringLiteral("max kortsluittijd: Number expected but is no number"),
               QStringLiteral("max kortsluittijd: Zahl erwartet aber ist kein Zahl")}))
    return false;
  const GeenGetal tijdshift = geen_getal("tijdshift", "time shift", "Zeit Verschiebung");
  if (!reeel(v.Tr_timeshift[n], tijdshift)) return false;
  if (!geheel(v.magnvertraagd[n], geen_getal("magn vertraagd", "magn delayed", "magn verzögert")))
    return false;
  if (!markering(";a====")) return false;
  if (!geheel(v.vaste_waarde[n], geen_getal("Im range", "Im range", "Im range"))) return false;
  begrens_waarde(false, v.vaste_waarde[n], 0, 50000);
  if (!geheel(v.limiterend[n], geen_getal("Limiterend", "Limiting", "Limitierend"))) return false;
  if (!reeel(v.inverse_k_waarde[n], tijdshift)) return false;
  if (!geheel(v.arceren[n], geen_getal("Arceren", "Hatched", "Arcieren"))) return false;
  if (!markering(";adj====")) return false;

  if (!geheel(v.thermisch[n], geen_getal("Thermisch", "Thermic", "Thermisch"))) return false;
  if (v.soort[n] == soort_elektronisch && v.thermisch[n] > 0)
    return meld_fout_veiligheidtypen(
        {QStringLiteral("Een electronische trip hoort geen thermische afstelling te hebben."),
         QStringLiteral("An electronic trip is supposed not to have a thermic adjustable release."),
         QStringLiteral("Ein elektronisches Trip soll kein thermische Einstellung haben.")});
  if (!reeel(v.magnetisch[n], {QStringLiteral("Magnetisch, getal verwacht maar is geen getal"),
                               QStringLiteral("Magnetic, Number expected but is not a number"),
                               QStringLiteral("Magnetisch, Zahl erwartet, aber ist kein Zahl")}))
    return false;
  if (v.magnetisch[n] == 99) v.magnetisch[n] = 98;
  if (!geheel(v.instantaneous[n], {QStringLiteral("instantaneous, getal verwacht maar is geen getal"),
                                   QStringLiteral("instantaneous, Number expected but is not a number"),
                                   QStringLiteral("instantaneous, Zahl erwartet, aber ist kein Zahl")}))
    return false;
  if (v.soort[n] == soort_elektronisch && v.magnetisch[n] == 98)
    return meld_fout_veiligheidtypen(
        {QStringLiteral("Een electronische trip hoort geen magnetische afstelling te hebben."),
         QStringLiteral("An electronic trip is supposed not to have a magnetich adjustable release."),
         QStringLiteral("Ein elektronisches Trip soll keine magnetische Einstellung haben.")});
  const Teksten getal = {QStringLiteral("getal verwacht maar is geen getal"),
                         QStringLiteral("Number expected but is no number"),
                         QStringLiteral(" Zahl erwartet aber ist kein Zahl")};
  if (!geheel(v.aardlek[n], getal)) return false;
  if (!markering(";e====", ";e===")) return false;
  if (!geheel(v.InN50prcnt[n], {QStringLiteral("getal InN verwacht maar is geen getal"),
                                QStringLiteral("Number for InN expected but is no number"),
                                QStringLiteral(" Zahl InN erwartet aber ist kein Zahl")}))
    return false;
  if (!geheel(v.automaten_extendedrange[n], getal)) return false;
  if (!markering(";tol====", ";tol===")) return false;
  if (!geheel(v.thermisch_tolerantie[n],
              {QStringLiteral("Thermisch tolerantie, getal verwacht maar is geen getal"),
               QStringLiteral("Thermic tolerance, Number expected but is no number"),
               QStringLiteral("Thermische toleranz, Zahl erwartet aber ist kein Zahl")}))
    return false;
  if (!geheel(v.magnetisch_tolerantie[n],
              {QStringLiteral("Magnetische tolerantie, getal verwacht maar is geen getal"),
               QStringLiteral("Magnetic tolerance, Number expected but is no number"),
               QStringLiteral("Magnetische toleranz, Zahl erwartet aber ist kein Zahl")}))
    return false;
  if (!geheel(v.instantaneous_tolerantie[n],
              {QStringLiteral("Instantaneous tolerantie, getal verwacht maar is geen getal"),
               QStringLiteral("Instantaneous tolerance, Number expected but is no number"),
               QStringLiteral("Instantaneous toleranz, Zahl erwartet aber ist kein Zahl")}))
    return false;
  if (!markering(";temp====", ";temp===")) return false;
  if (!geheel(v.calibratietemp_veiligheid[n],
              {QStringLiteral("Calibratietemperatuur, getal verwacht maar is geen getal"),
               QStringLiteral("calibration temperature, Number expected but is no number"),
               QStringLiteral("Kalibrierktemperatur, Zahl erwartet aber ist kein Zahl")}))
    return false;
  if (!geheel(v.calibratietemp_veiligheid_isgecompenseerd[n],
              {QStringLiteral("temperatuurgecompenseerd, getal verwacht maar is geen getal"),
               QStringLiteral("Temperature compensated, Number expected but is no number"),
               QStringLiteral("Temperatur kompensiert, Zahl erwartet aber ist kein Zahl")}))
    return false;
  v.laatstewijziging[n] = lees();
  if (!markering(";file====")) return false;
  v.picture_name1[n] = lees();
  v.picture_name2[n] = lees();

  laatste_regel = lees();  // line 52: the lower characteristic file, or END
  if (maak_hoofdletters(laatste_regel) == QLatin1String("END")) {
    v.filename_l[n].clear();
    v.filename_r[n].clear();
    v.filename_l_tempdir[n].clear();
    v.filename_r_tempdir[n].clear();
  } else {
    if (!karakteristieknaam(laatste_regel)) return false;
    ++teller;
    v.filename_l[n] = laatste_regel;
    laatste_regel = lees();
    if (!karakteristieknaam(laatste_regel)) return false;
    v.filename_r[n] = laatste_regel;
    // Readable copies go only into the private temporary folder.
    const bool stam_geldig = !stam.isEmpty();
    v.filename_l_tempdir[n] =
        stam_geldig ? stam + QString::number(teller) + QStringLiteral("1.tmp") : QString();
    v.filename_r_tempdir[n] =
        stam_geldig ? stam + QString::number(teller) + QStringLiteral("2.tmp") : QString();
  }
  v.favoriet[n] = 0;
  return true;
}

}  // namespace

bool is_geldige_beveiligingssoort(int soort) {
  for (int s : {0, 1, 2, 4, 5, 9, 10, 16, 17, 20, 31, 66, 77, 78, 85, 88, 99})
    if (soort == s) return true;
  return false;
}

bool is_veilige_karakteristieknaam(const QString& naam) {
  if (naam.startsWith(QLatin1Char('/')) || naam.startsWith(QLatin1Char('\\'))) return false;
  if (naam.size() >= 2 && naam[1] == QLatin1Char(':')) return false;  // a drive letter
  if (naam.contains(QChar(0))) return false;
  QString pad = naam;
  pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QString& deel : pad.split(QLatin1Char('/')))
    if (deel.trimmed() == QLatin1String("..")) return false;
  return true;
}

QString geef_karakteristiekbestand(int volgnr, bool rechts) {
  if (!is_geldig_veiligheidtype_volgnr(volgnr)) return QString();
  const QString& naam = rechts ? veiligheidstypen.filename_r[volgnr] : veiligheidstypen.filename_l[volgnr];
  if (naam.isEmpty() || !is_veilige_karakteristieknaam(naam)) return QString();
  QString pad = naam;
  pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return referentie_protectiontypes_map() + QLatin1Char('/') + pad;
}

void laad_veiligheidtypen() {
  Lader l;
  l.pad = referentie_dataalg_map() + QStringLiteral("/List_protectiontypes.dat");
  if (!laad_bestand_in_lijst(l.regels, l.pad, l.cursor)) return;
  l.bestandsdatum = geef_bestandsdatum(l.pad);
  const int laatste = static_cast<int>(l.regels.size()) - 1;
  for (int i = 1; i <= aantal_user_veiligheidtypen; ++i) veiligheidstypen.serienr[i] = i;
  const QString map = geef_tijdelijke_map();
  const QString stam = map.isEmpty() ? QString() : map + QStringLiteral("/k") + huidige_tijd(2);
  int teller = 1;
  aantal_veiligheidtypen = aantal_user_veiligheidtypen;

  QString laatste_regel;
  do {
    laatste_regel = l.lees();  // the header line; any text
    if (maak_hoofdletters(laatste_regel) == QLatin1String("END")) break;
    ++aantal_veiligheidtypen;
    l.entry = aantal_veiligheidtypen;
    if (!l.lees_record(aantal_veiligheidtypen, stam, teller, laatste_regel)) break;
  } while (maak_hoofdletters(laatste_regel) != QLatin1String("END") && l.cursor < laatste &&
           aantal_veiligheidtypen < max_veiligheidtypen);
  vrij_lijst(l.regels);
}
