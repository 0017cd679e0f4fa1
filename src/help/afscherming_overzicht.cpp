#include "help/afscherming_overzicht.h"

#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/melding.h"

QString afscherming_materiaalpaar(const KabelMaterialen& m) {
  if (m.kern_koper && m.afscherming_koper) return QStringLiteral("CuCu");
  if (m.kern_koper && m.afscherming_aluminium) return QStringLiteral("CuAl");
  if (m.kern_aluminium && m.afscherming_koper) return QStringLiteral("AlCu");
  if (m.kern_aluminium && m.afscherming_aluminium) return QStringLiteral("AlAl");
  return QString();
}

QString afscherming_overzicht_bestand(const QString& paar, int taal) {
  static const char* const achtervoegsel[] = {"nl", "en", "de"};
  if (taal < 0 || taal > 2) return QString();
  return plaatjesmap + QStringLiteral("/Crosssection_mm2_") + paar + QStringLiteral("_overview_") +
         QLatin1String(achtervoegsel[taal]) + QStringLiteral(".png");
}

void toon_info_afscherming_doorsneden(const KabelMaterialen& m, int& melding_vlag) {
  if (melding_vlag == 0) {
    const QString cr(QChar(13));
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral("Hierna wordt u een overzicht van de netto doorsneden van de afscherming getoond. Hiermee kunt "
                       "u de best passende doorsnede kiezen die bij uw kabeltype past."),
        cr + QStringLiteral("Hoe dunner des te korter de kortsluitlengte."),
        QStringLiteral("Next you will be shown an overview of the net cross-sections of the screen. This allows you "
                       "to choose the most suitable cross-section that fits your cable type."),
        cr + QStringLiteral("The thinner the shorter the short-circuit length."),
        QStringLiteral("Nachfolgend sehen Sie eine Übersicht der Netto-Querschnitte der Abschirmung. Hiermit können "
                       "Sie den für Ihren Kabeltyp am besten geeigneten Querschnitt auswählen."),
        cr + QStringLiteral("Je dünner, desto kürzer die Kurzschlusslänge."), QStringLiteral("Ok"),
        QStringLiteral("niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) melding_vlag = 1;
  }
  const QString paar = afscherming_materiaalpaar(m);
  if (paar.isEmpty()) {
    toon_melding(melding_fout, QString(), QStringLiteral("Voor dit materiaal is geen info beschikbaar"), QString(),
                 QStringLiteral("For this material is no data available"), QString(),
                 QStringLiteral("Für dieses Material gibt es keine Infos"), QString());
    return;
  }
  const QString bestand = afscherming_overzicht_bestand(paar, taal_index);
  if (bestand.isEmpty()) return;
  toon_plaatje(QStringLiteral("info afscherming doorsneden"), QStringLiteral("screen cross sections"),
               QStringLiteral("Abschirmung Querschnitte"), bestand, false);
}
