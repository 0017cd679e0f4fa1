#include "engine/karakteristiek_bestand.h"

#include <QHash>
#include <QRegularExpression>

#include "common/melding.h"
#include "common/tekstbestand.h"
#include "model/referentie_hulp.h"
#include "model/veiligheidstypen.h"

namespace {

using Regels = std::vector<std::vector<double>>;

QHash<QString, std::shared_ptr<const Regels>>& gelezen_bestanden() {
  static QHash<QString, std::shared_ptr<const Regels>> bestanden;
  return bestanden;
}

// Numbers separated by blanks or tabs, a point as decimal sign. False on anything else.
bool lees_getallen(const QString& regel, std::vector<double>& getallen) {
  const QStringList delen = regel.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
  getallen.clear();
  getallen.reserve(static_cast<size_t>(delen.size()));
  for (const QString& deel : delen) {
    double waarde = 0.0;
    if (!lees_reeel(deel, waarde)) return false;
    getallen.push_back(waarde);
  }
  return true;
}

}  // namespace

bool open_karakteristiek_bestand(KarakteristiekBestand& bestand, const QString& bestandsnaam,
                                 int aanroep_nr) {
  bestand = KarakteristiekBestand{};
  QString naam = bestandsnaam.trimmed();
  naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString pad = referentie_protectiontypes_map() + QLatin1Char('/') + naam;
  bestand.pad = pad;
  if (naam.isEmpty() || !is_veilige_karakteristieknaam(naam)) {
    // A name that would leave the folder is refused before any file is touched.
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("Ongeldige naam van een karakteristiekbestand (") + bestandsnaam + QStringLiteral(")"),
        QString(),
        QStringLiteral("Invalid name of a characteristic file (") + bestandsnaam + QStringLiteral(")"),
        QString(),
        QStringLiteral("Ungültiger Name einer Kennliniendatei (") + bestandsnaam + QStringLiteral(")"),
        QString());
    return false;
  }
  auto& bestanden = gelezen_bestanden();
  const auto gevonden = bestanden.constFind(pad);
  if (gevonden != bestanden.constEnd()) {
    bestand.regels = gevonden.value();
    return true;
  }
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, pad, false, aanroep_nr)) return false;
  auto regels = std::make_shared<Regels>();
  std::vector<double> getallen;
  while (!f.eof()) {
    const QString regel = f.lees_regel();
    if (!lees_getallen(regel, getallen)) {
      f.sluit();
      meld_ongeldig_getal(pad);
      return false;
    }
    if (!getallen.empty()) regels->push_back(getallen);
  }
  f.sluit();
  bestanden.insert(pad, regels);
  bestand.regels = regels;
  return true;
}

void wis_karakteristiek_bestanden() {
  gelezen_bestanden().clear();
}
