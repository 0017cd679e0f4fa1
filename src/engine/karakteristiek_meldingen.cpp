#include "engine/karakteristiek_meldingen.h"

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "common/tekstbestand.h"
#include "model/locatie.h"

namespace {

QString onderwerp(const KarakteristiekAanroep& a) {
  return geef_locatie_omschrijving(a.modulenummer, a.deelnummer, a.naam);
}

QString nm(const KarakteristiekAanroep& a) {
  return QString::number(a.aanroep_nr) + QLatin1Char('/') + QString::number(a.aanroep_nr_2);
}

QString grootte(const KarakteristiekAanroep& a) {
  return formatteer_waarde(a.zekering);
}

void fout(const QString& subject, const QString& nl1, const QString& nl2, const QString& en1,
          const QString& en2, const QString& de1, const QString& de2) {
  zet_taakbalk_foutstatus();
  toon_melding(melding_fout, subject, nl1, nl2, en1, en2, de1, de2);
}

}  // namespace

void meld_beide_kanten(const KarakteristiekAanroep& a) {
  fout(onderwerp(a),
       QStringLiteral(
           "programma fout, aanroep van berekening beveiliging tegelijk boven en onderkant bandbreedte."),
       QString(),
       QStringLiteral(
           "program error, request of calculation protection device upper en lower site simultanous."),
       QString(), QStringLiteral("Programmfehler, Anfrage Berechnung Schutz zugleich oben und unten Seite."),
       QString());
}

void meld_zekering_nul(const KarakteristiekAanroep& a) {
  const QString r = grootte(a);
  fout(
      onderwerp(a),
      (a.rechterkant ? QStringLiteral("Fout zekeringswaarde is nul, tijdens berekenen rechterkant grafiek.")
                     : QStringLiteral("Fout zekeringswaarde is nul, tijdens berekenen linkerkant grafiek.")) +
          a.betreft[0],
      QStringLiteral("Grootte = ") + r + QStringLiteral(" A,  Type = ") + a.type +
          QStringLiteral("\r(Fout nr. ") + nm(a) + QStringLiteral(")"),
      (a.rechterkant
           ? QStringLiteral("Error protection size is zero while calculating rightside of characteristic.")
           : QStringLiteral("Error protection size is zero while calculating leftside of characteristic.")) +
          a.betreft[1],
      QStringLiteral("Size = ") + r + QStringLiteral(" A,  Type = ") + a.type +
          QStringLiteral("\r(Error nr. ") + nm(a) + QStringLiteral(")"),
      (a.rechterkant
           ? QStringLiteral("Fehler Schutzgröße ist Null, während rechte Seite Charakteristik berechnen.")
           : QStringLiteral("Fehler Schutzgröße ist Null, während linke Seite Charakteristik berechnen.")) +
          a.betreft[2],
      QStringLiteral("Größe = ") + r + QStringLiteral(" A,  Typ = ") + a.type +
          QStringLiteral("\r(Fehler Nr. ") + nm(a) + QStringLiteral(")"));
}

void meld_verkeerd_nummer(const KarakteristiekAanroep& a) {
  const QString r = grootte(a);
  fout(onderwerp(a), QStringLiteral("Verkeerde nummer veiligheid.") + a.betreft[0],
       QStringLiteral("Grootte = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Fout nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("Wrong protection number.") + a.betreft[1],
       QStringLiteral("Size = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Error nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("Falsche Nummer Schutzeinrichtung.") + a.betreft[2],
       QStringLiteral("Größe = ") + r + QStringLiteral(" A,  Typ = ") + a.type +
           QStringLiteral("\r(Fehler Nr. ") + nm(a) + QStringLiteral(")"));
}

void meld_userpunten_te_kort(const KarakteristiekAanroep& a) {
  fout(onderwerp(a),
       QStringLiteral("Veiligheid ") + a.betreft[0] + QStringLiteral(", ") + a.type +
           QStringLiteral(": tijd te groot t.o.v. ingevoerde karakteristiek gegevens."),
       QString(),
       QStringLiteral("Protection device ") + a.betreft[1] + QStringLiteral(", ") + a.type +
           QStringLiteral(": time too large versus the entered characteristic data."),
       QString(),
       QStringLiteral("Schutzeinrichtung ") + a.betreft[2] + QStringLiteral(", ") + a.type +
           QStringLiteral(": Zeit zu groß statt die eingegebene Charkteristikdaten."),
       QString());
}

void meld_zekering_niet_in_bestand(const KarakteristiekAanroep& a) {
  const QString r = grootte(a);
  fout(onderwerp(a), QStringLiteral("Veiligheid niet juiste waarde of buiten bereik.") + a.betreft[0],
       QStringLiteral("Benodigde grootte = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Fout nr. ") + nm(a) + QStringLiteral("/1)"),
       QStringLiteral("Wrong protection, not correct value or out of range.") + a.betreft[1],
       QStringLiteral("Needed size = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Error nr. ") + nm(a) + QStringLiteral("/1)"),
       QStringLiteral("Schutzeinrichtung nicht richtiger Wert oder außerhalb des Bereichs.") + a.betreft[2],
       QStringLiteral("Benötigte Größe = ") + r + QStringLiteral(" A,  Typ=  ") + a.type +
           QStringLiteral("\r(Fehler nr. ") + nm(a) + QStringLiteral("/1)"));
}

void meld_buiten_bereik(const KarakteristiekAanroep& a, int variant) {
  const QString r = grootte(a);
  const QString v = QStringLiteral("/") + QString::number(variant) + QStringLiteral(")");
  const bool zekering = variant == 2;
  fout(onderwerp(a), QStringLiteral("Veiligheid buiten bereik.") + a.betreft[0],
       QStringLiteral("Benodigde grootte = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           (zekering ? QStringLiteral("\r(Fout nr ") : QStringLiteral("\r(Fout nr. ")) + nm(a) + v,
       QStringLiteral("Wrong protection out of range.") + a.betreft[1],
       QStringLiteral("Needed size = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           (zekering ? QStringLiteral("\r(Error no ") : QStringLiteral("\r(Error nr. ")) + nm(a) + v,
       QStringLiteral("Schutzeinrichtung außerhalb des Bereichs.") + a.betreft[2],
       (zekering ? QStringLiteral("Notwendige Größe = ") : QStringLiteral("Benötigte Größe = ")) + r +
           QStringLiteral(" A,  Typ = ") + a.type +
           (zekering ? QStringLiteral("\r(Fehler Nr ") : QStringLiteral("\r(Fehler Nr. ")) + nm(a) + v);
}

void meld_ieee_deling_nul() {
  fout(QString(), QStringLiteral("fout delen door 0 in de berekening inverse IEEE karakteristiek."),
       QString(), QStringLiteral("error devide by 0 in the calculation inverse IEEE characteristic."),
       QString(),
       QStringLiteral("Fehler teilen durch Null in der Berechnung von IEEE inverse Charakteristik."),
       QString());
}

void meld_ansi_deling_nul() {
  fout(QString(), QStringLiteral("Fout delen door 0 in de berekening inverse ANSI karakteristiek."),
       QString(), QStringLiteral("Error devide by 0 in the calculation inverse ANSI characteristic."),
       QString(),
       QStringLiteral("Fehler teilen durch Null in der Berechnung von ANSI inverse Chrakteristiken."),
       QString());
}

void meld_programmafout_98098() {
  fout(QString(), QStringLiteral("Programma fout 98098"), QString(), QStringLiteral("Program error 98098"),
       QString(), QStringLiteral("Programmfehler 98098"), QString());
}

void meld_limiterend_te_laag(const KarakteristiekAanroep& a, double instelling, double C) {
  const QString s = formatteer_waarde(instelling);
  const QString c = formatteer_waarde(C);
  fout(onderwerp(a),
       QStringLiteral("De instelling voor limiterend (") + s +
           QStringLiteral("x) is lager dan de maximale afschakelwaarde (") + c +
           QStringLiteral("x) van het beveiligingstoestel."),
       QStringLiteral("Graag de instellingen voor limiterend aanpassen."),
       QStringLiteral("The setting for limiting (") + s +
           QStringLiteral("x) is lower than the maximum shut-off value (") + c +
           QStringLiteral("x) of the protection device."),
       QStringLiteral("Please adjust the settings for limiting."),
       QStringLiteral("Die Einstellung für die Limitierend (") + s +
           QStringLiteral("x) ist kleiner als der maximale Abschaltwert (") + c +
           QStringLiteral("x) der Schutzeinrichtung."),
       QStringLiteral("Bitte passen Sie die Einstellungen für die Limitierend an"));
}

void meld_inverse_k_ongeldig(const KarakteristiekAanroep& a, double k) {
  const QString w = formatteer_waarde(k);
  fout(onderwerp(a),
       QStringLiteral("De k-waarde van de inverse karakteristiek (") + w +
           QStringLiteral(") moet groter dan 0 zijn.") + a.betreft[0],
       QStringLiteral("Type = ") + a.type + QStringLiteral("\r(Fout nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("The k value of the inverse characteristic (") + w +
           QStringLiteral(") must be greater than 0.") + a.betreft[1],
       QStringLiteral("Type = ") + a.type + QStringLiteral("\r(Error nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("Der k-Wert der inversen Kennlinie (") + w +
           QStringLiteral(") muss größer als 0 sein.") + a.betreft[2],
       QStringLiteral("Typ = ") + a.type + QStringLiteral("\r(Fehlernr. ") + nm(a) + QStringLiteral(")"));
}

void meld_stroom_onbepaald(const KarakteristiekAanroep& a) {
  const QString r = grootte(a);
  fout(onderwerp(a),
       QStringLiteral("De karakteristiek van de beveiliging geeft geen bruikbare afschakelstroom.") +
           a.betreft[0],
       QStringLiteral("Grootte = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Fout nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("The characteristic of the protection device gives no usable tripping current.") +
           a.betreft[1],
       QStringLiteral("Size = ") + r + QStringLiteral(" A,  Type = ") + a.type +
           QStringLiteral("\r(Error nr. ") + nm(a) + QStringLiteral(")"),
       QStringLiteral("Die Kennlinie der Schutzeinrichtung ergibt keinen brauchbaren Auslösestrom.") +
           a.betreft[2],
       QStringLiteral("Größe = ") + r + QStringLiteral(" A,  Typ = ") + a.type +
           QStringLiteral("\r(Fehlernr. ") + nm(a) + QStringLiteral(")"));
}

void meld_punten_fout(const KarakteristiekAanroep& a, int fout_nr, double tijd) {
  const QString t = formatteer_real(tijd);
  const bool r = a.rechterkant;
  const QString kant_nl =
      r ? QStringLiteral("(rechter kant van de karakteristiekbandbreedte)")
        : (fout_nr == 13 ? QStringLiteral("(linkerer kant van de karakteristiekbandbreedte)")
                         : QStringLiteral("(linker kant van de karakteristiekbandbreedte)"));
  QString kant_en;
  if (r) {
    kant_en = fout_nr == 11 ? QStringLiteral("(right site of the charistic bandwidth)")
                            : QStringLiteral("(right site of the charisticbandwidth)");
  } else {
    kant_en = fout_nr == 11   ? QStringLiteral("(left site of the charistic bandwidth)")
              : fout_nr == 12 ? QStringLiteral("(leftt site of the charisticbandwidth)")
                              : QStringLiteral("(left site of the charisticbandwidth)");
  }
  const QString kant_de = r ? QStringLiteral("(rechte Seite der Charakteristikbandbreite)")
                            : QStringLiteral("(linke Seite der Charakteristikbandbreite)");
  if (fout_nr == 11) {
    fout(onderwerp(a), QStringLiteral("De karakteristiek heeft een onjuiste tijdwaarde bij T=") + t, kant_nl,
         QStringLiteral("The characteritic has a false timevalue at T=") + t, kant_en,
         QStringLiteral("Die Charakteristik hat einen falschen Zeitwert bei T=") + t, kant_de);
    return;
  }
  if (fout_nr == 12) {
    fout(onderwerp(a), QStringLiteral("De karakteristiek heeft gelijke punten op de tijdslijn bij T=") + t,
         kant_nl, QStringLiteral("The characteritic has equal points on the time line at T=") + t, kant_en,
         QStringLiteral("Die Charakteristik hat gleiche Punkten an der Zeitlinie bei T=") + t, kant_de);
    return;
  }
  const QString g = grootte(a);
  QString nl2, en2, de2;
  if (r) {
    nl2 = QStringLiteral("Grootte= ") + g + QStringLiteral(" A,  Type= ") + a.type +
          QStringLiteral(", (fout nr. ") + nm(a) + QStringLiteral(").") + a.betreft[0];
    en2 = QStringLiteral("Size= ") + g + QStringLiteral(" A,  Type= ") + a.type +
          QStringLiteral(", (error nr. ") + nm(a) + QStringLiteral(").") + a.betreft[1];
    de2 = QStringLiteral("Größe= ") + g + QStringLiteral(" A,  Typ= ") + a.type +
          QStringLiteral(", (Feher Nr. ") + nm(a) + QStringLiteral(").") + a.betreft[2];
  } else {
    nl2 = QStringLiteral("Grootte= ") + g + QStringLiteral(" A,  Type= ") + a.type +
          QStringLiteral("\r(fout nr. ") + nm(a) + QStringLiteral(")");
    en2 = QStringLiteral("Size= ") + g + QStringLiteral(" A,  Type= ") + a.type +
          QStringLiteral("\r(error nr. ") + nm(a) + QStringLiteral(")");
    de2 = QStringLiteral("Größe= ") + g + QStringLiteral(" A,  Typ= ") + a.type +
          QStringLiteral("\r(Fehler Nr. ") + nm(a) + QStringLiteral(")");
  }
  fout(onderwerp(a), QStringLiteral("Afnemende tijd bij T=") + t + QStringLiteral("\r") + kant_nl, nl2,
       QStringLiteral("Decreasing time at T=") + t + QStringLiteral("\r") + kant_en, en2,
       QStringLiteral("Abnehmende Zeit bei T=") + t + QStringLiteral("\r") + kant_de, de2);
}
