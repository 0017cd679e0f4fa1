#include "engine/karakteristiek_bestand.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "common/instellingen.h"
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

// The sizing asks for the same few files many times per calculation: a name asked before goes straight
// to its lines, without trimming, checking and joining the path again. Whether a file exists is kept
// as well. Both are forgotten with the files, and when the program folder changes.
struct Opgezocht {
  QString pad;
  std::shared_ptr<const Regels> regels;
};
struct Opzoekingen {
  QString programmamap;
  QHash<QString, Opgezocht> namen;
  QHash<QString, bool> bestaat;
};

Opzoekingen& opzoekingen() {
  static Opzoekingen o;
  if (o.programmamap != programmamap) {
    o.namen.clear();
    o.bestaat.clear();
    o.programmamap = programmamap;
  }
  return o;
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
  auto& namen = opzoekingen().namen;
  if (const auto bekend = namen.constFind(bestandsnaam); bekend != namen.constEnd()) {
    bestand.regels = bekend->regels;
    bestand.pad = bekend->pad;
    return true;
  }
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
    namen.insert(bestandsnaam, Opgezocht{pad, bestand.regels});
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
  namen.insert(bestandsnaam, Opgezocht{pad, bestand.regels});
  return true;
}

bool karakteristiek_bestand_bestaat(const QString& naam) {
  auto& bestaat = opzoekingen().bestaat;
  if (const auto bekend = bestaat.constFind(naam); bekend != bestaat.constEnd()) return *bekend;
  const bool ja = QFileInfo::exists(referentie_protectiontypes_map() + QLatin1Char('/') + naam);
  bestaat.insert(naam, ja);
  return ja;
}

void wis_karakteristiek_bestanden() {
  gelezen_bestanden().clear();
  opzoekingen().namen.clear();
  opzoekingen().bestaat.clear();
}
