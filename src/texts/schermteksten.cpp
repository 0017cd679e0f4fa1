#include "texts/schermteksten.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cmath>
#include <map>
#include <memory>

#include "common/instellingen.h"
#include "common/knopteksten.h"
#include "common/taal.h"
#include "common/wiskunde.h"
#include "common/woorden.h"

namespace {

QString& tekst_map() {
  static QString map;
  return map;
}

std::map<QString, std::unique_ptr<SchermtekstTabel>>& tabellen() {
  static std::map<QString, std::unique_ptr<SchermtekstTabel>> t;
  return t;
}

int bouwtaal = -1;  // language of the schermtekst call in progress

const QString knoppen_tabel = QStringLiteral("Dialoogknoppen");

QString knoptekst(const QString& rol, SchermEigenschap e) {
  for (const SchermtekstRij& r : geef_schermtekst_tabel(knoppen_tabel).rijen)
    if (r.control == rol && r.eigenschap == e) return schermtekst(r, geef_bouwtaal());
  return QString();
}

QHash<QString, Tekstbouwer>& bouwers() {
  static QHash<QString, Tekstbouwer> b;
  if (b.isEmpty()) {
    b.insert(QStringLiteral("knop"), [](const QString& rol) { return knoptekst(rol, SchermEigenschap::caption); });
    b.insert(QStringLiteral("hint"), [](const QString& rol) { return knoptekst(rol, SchermEigenschap::hint); });
    b.insert(QStringLiteral("landnaam"), [](const QString& positie) {
      return geef_landnaam(index_naar_landcode(positie.toInt()), geef_bouwtaal(), false);
    });
    b.insert(QStringLiteral("lengte"), [](const QString&) { return geef_lengte_eenheid(); });
    b.insert(QStringLiteral("temp"), [](const QString&) {
      return eenheden_metrisch ? QStringLiteral("°C") : QStringLiteral("°F");
    });
    b.insert(QStringLiteral("nvt"), [](const QString&) { return geef_nvt(); });
  }
  return b;
}

constexpr std::array<const char*, 7> eigenschap_namen = {"caption", "hint",  "item",   "tab",
                                                          "dropdown", "index", "visible"};

bool lees_eigenschap(QStringView t, SchermEigenschap& e) {
  for (std::size_t i = 0; i < eigenschap_namen.size(); ++i)
    if (t == QLatin1String(eigenschap_namen[i])) {
      e = static_cast<SchermEigenschap>(i);
      return true;
    }
  return false;
}

QString ontsnap(QStringView t) {
  if (!t.contains(QLatin1Char('\\'))) return t.toString();
  QString uit;
  uit.reserve(t.size());
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('\\') && i + 1 < t.size()) {
      const QChar v = t[++i];
      if (v == QLatin1Char('n'))
        uit += QLatin1Char('\n');
      else if (v == QLatin1Char('t'))
        uit += QLatin1Char('\t');
      else
        uit += v;
    } else {
      uit += c;
    }
  }
  return uit;
}

bool is_kopie(QStringView cel) {
  return cel.size() > 3 && cel.startsWith(QLatin1Char('@')) && cel.contains(QLatin1Char('.')) &&
         !cel.contains(QLatin1Char(' '));
}

std::unique_ptr<SchermtekstTabel> lees_tabel(const QString& form, QStringList& bezig);

// The rows of `control` with property `e` in another window's table; empty when there are none.
// `eigen` is the table being read: a copy within it takes the rows read so far.
std::vector<const SchermtekstRij*> bron_rijen(const QString& verwijzing, SchermEigenschap e, QStringList& bezig,
                                              const SchermtekstTabel& eigen, QString& fout) {
  const QString doel = verwijzing.mid(1);
  const qsizetype punt = doel.indexOf(QLatin1Char('.'));
  const QString form = doel.left(punt);
  const QString control = doel.mid(punt + 1);
  std::vector<const SchermtekstRij*> uit;
  if (form == eigen.form) {
    for (const SchermtekstRij& r : eigen.rijen)
      if (r.control == control && r.eigenschap == e) uit.push_back(&r);
    if (uit.empty()) fout = QStringLiteral("nothing to copy at ") + verwijzing + QStringLiteral(" (above this row)");
    return uit;
  }
  if (bezig.contains(form)) {
    fout = QStringLiteral("copy loop through ") + form;
    return uit;
  }
  const SchermtekstTabel* bron = nullptr;
  auto& t = tabellen();
  if (auto it = t.find(form); it != t.end()) {
    bron = it->second.get();
  } else {
    auto nieuw = lees_tabel(form, bezig);
    bron = nieuw.get();
    t[form] = std::move(nieuw);
  }
  for (const SchermtekstRij& r : bron->rijen)
    if (r.control == control && r.eigenschap == e) uit.push_back(&r);
  if (uit.empty()) fout = QStringLiteral("nothing to copy at ") + verwijzing;
  return uit;
}

std::unique_ptr<SchermtekstTabel> lees_tabel(const QString& form, QStringList& bezig) {
  auto tabel = std::make_unique<SchermtekstTabel>();
  tabel->form = form;
  const QString pad = geef_schermtekst_map() + QLatin1Char('/') + form + QStringLiteral(".txt");
  QFile f(pad);
  if (!f.open(QIODevice::ReadOnly)) return tabel;
  bezig.append(form);
  const QString inhoud = QString::fromUtf8(f.readAll());
  const QStringView alles(inhoud);
  int n = 0;
  for (qsizetype begin = 0; begin < alles.size();) {
    qsizetype eind = alles.indexOf(QLatin1Char('\n'), begin);
    if (eind < 0) eind = alles.size();
    QStringView regel = alles.sliced(begin, eind - begin);
    begin = eind + 1;
    ++n;
    if (regel.endsWith(QLatin1Char('\r'))) regel.chop(1);
    if (regel.trimmed().isEmpty() || regel.startsWith(QLatin1Char('#'))) continue;
    // The place of a fault, for its message: made only when there is one.
    const auto plaats = [&form, n] {
      return form + QStringLiteral(".txt:") + QString::number(n) + QStringLiteral(": ");
    };
    const QList<QStringView> cellen = regel.split(QLatin1Char('\t'));
    SchermtekstRij rij;
    rij.regel = n;
    if (cellen.size() != 2 + schermtekst_talen) {
      tabel->fouten << plaats() + QStringLiteral("expected 5 cells, found ") + QString::number(cellen.size());
      continue;
    }
    if (!lees_eigenschap(cellen[1], rij.eigenschap)) {
      tabel->fouten << plaats() + QStringLiteral("unknown property ") + cellen[1].toString();
      continue;
    }
    rij.control = cellen[0].toString();
    // A copied list stands for all its entries: expand it in place, language by language.
    if (rij.eigenschap == SchermEigenschap::item && is_kopie(cellen[2]) && cellen[3] == cellen[2] &&
        cellen[4] == cellen[2]) {
      QString fout;
      const auto bron = bron_rijen(cellen[2].toString(), SchermEigenschap::item, bezig, *tabel, fout);
      if (!fout.isEmpty()) tabel->fouten << plaats() + fout;
      std::vector<SchermtekstRij> kopieen;
      for (const SchermtekstRij* b : bron) kopieen.push_back(*b);  // the rows may move as the table grows
      for (SchermtekstRij& kopie : kopieen) {
        kopie.control = rij.control;
        kopie.regel = rij.regel;
        tabel->rijen.push_back(kopie);
      }
      continue;
    }
    for (int taal = 0; taal < schermtekst_talen; ++taal) {
      const QStringView cel = cellen[2 + taal];
      if (is_kopie(cel)) {
        QString fout;
        const auto bron = bron_rijen(cel.toString(), rij.eigenschap, bezig, *tabel, fout);
        if (!fout.isEmpty()) tabel->fouten << plaats() + fout;
        if (!bron.empty()) rij.tekst[taal] = bron.front()->tekst[taal];
      } else {
        rij.tekst[taal] = ontsnap(cel);
      }
    }
    tabel->rijen.push_back(rij);
  }
  bezig.removeAll(form);
  return tabel;
}

// A builder reference "{name}" or "{name:argument}" starting at `van` (a '{'): name is one or more of a-z
// and _, the argument runs to the first '}'. Gives the position after the '}', or -1 when there is none.
// Scanned by hand: the start-up spent more on compiling a pattern for this than on all its texts.
qsizetype bouwer_einde(const QString& t, qsizetype van, qsizetype& naam_eind, qsizetype& arg_begin) {
  const qsizetype n = t.size();
  qsizetype p = van + 1;
  while (p < n && ((t[p] >= QLatin1Char('a') && t[p] <= QLatin1Char('z')) || t[p] == QLatin1Char('_'))) ++p;
  if (p == van + 1 || p >= n) return -1;
  naam_eind = p;
  arg_begin = -1;
  if (t[p] == QLatin1Char(':')) {
    arg_begin = p + 1;
    p = t.indexOf(QLatin1Char('}'), arg_begin);
    if (p < 0) return -1;
  }
  return t[p] == QLatin1Char('}') ? p + 1 : -1;
}

}  // namespace

QString eigenschap_naam(SchermEigenschap e) {
  return QLatin1String(eigenschap_namen[static_cast<std::size_t>(e)]);
}

void zet_schermtekst_map(const QString& map) {
  tekst_map() = map;
  vergeet_schermtekst_tabellen();
}

QString geef_schermtekst_map() {
  return tekst_map().isEmpty() ? programmamap + QStringLiteral("/Screentexts") : tekst_map();
}

const SchermtekstTabel& geef_schermtekst_tabel(const QString& form) {
  auto& t = tabellen();
  if (auto it = t.find(form); it != t.end()) return *it->second;
  QStringList bezig;
  auto tabel = lees_tabel(form, bezig);
  const SchermtekstTabel& uit = *tabel;
  t[form] = std::move(tabel);
  return uit;
}

std::vector<const SchermtekstTabel*> geef_alle_schermtekst_tabellen() {
  std::vector<const SchermtekstTabel*> uit;
  const QStringList namen =
      QDir(geef_schermtekst_map()).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  for (const QString& naam : namen) {
    if (naam.compare(QLatin1String("README.txt"), Qt::CaseInsensitive) == 0) continue;  // the folder's notes
    uit.push_back(&geef_schermtekst_tabel(naam.chopped(4)));
  }
  return uit;
}

void vergeet_schermtekst_tabellen() {
  tabellen().clear();
}

QString schermtekst(const SchermtekstRij& rij, int taal) {
  const QString& ruw = rij.tekst[taal >= 0 && taal < schermtekst_talen ? taal : 1];
  if (!ruw.contains(QLatin1Char('{'))) return ruw;
  const int vorige_taal = bouwtaal;
  bouwtaal = taal;
  QString uit;
  qsizetype vanaf = 0;
  for (qsizetype p = ruw.indexOf(QLatin1Char('{')); p >= 0; p = ruw.indexOf(QLatin1Char('{'), p + 1)) {
    qsizetype naam_eind = 0, arg_begin = 0;
    const qsizetype eind = bouwer_einde(ruw, p, naam_eind, arg_begin);
    if (eind < 0) continue;
    uit += QStringView(ruw).mid(vanaf, p - vanaf);
    const auto b = bouwers().find(ruw.mid(p + 1, naam_eind - p - 1));
    if (b == bouwers().end())
      uit += QStringView(ruw).mid(p, eind - p);
    else
      uit += (*b)(arg_begin < 0 ? QString() : ruw.mid(arg_begin, eind - 1 - arg_begin));
    vanaf = eind;
    p = eind - 1;
  }
  uit += QStringView(ruw).mid(vanaf);
  bouwtaal = vorige_taal;
  return uit;
}

int geef_bouwtaal() {
  return bouwtaal >= 0 ? bouwtaal : taal_index;
}

void zet_knopteksten(int taal) {
  if (taal < 0 || taal >= schermtekst_talen) return;
  const int vorige_taal = bouwtaal;
  bouwtaal = taal;
  const struct {
    const char* rol;
    QString* knop;
    QString* hint;
  } rollen[] = {{"bereken", &knop_bereken, &hint_bereken},       {"sluiten", &knop_sluiten, &hint_sluiten},
                {"annuleren", &knop_annuleren, &hint_annuleren}, {"standaard", &knop_standaard, &hint_standaard},
                {"afdrukken", &knop_afdrukken, &hint_afdrukken}, {"herstart", &knop_herstart, &hint_herstart}};
  for (const auto& r : rollen) {
    *r.knop = knoptekst(QLatin1String(r.rol), SchermEigenschap::caption);
    *r.hint = knoptekst(QLatin1String(r.rol), SchermEigenschap::hint);
  }
  bouwtaal = vorige_taal;
}

void registreer_tekstbouwer(const QString& naam, Tekstbouwer bouwer) {
  bouwers().insert(naam, std::move(bouwer));
}

int dropdown_rijen(const QString& regel, int aantal) {
  bool ok = false;
  if (regel == QStringLiteral("n")) return aantal;
  if (regel.startsWith(QStringLiteral("n/"))) {
    const double deler = regel.mid(2).toDouble(&ok);
    if (!ok || deler <= 0) return -1;
    return static_cast<int>(rond_af_even(aantal / deler));
  }
  const int vast = regel.toInt(&ok);
  return ok && vast >= 0 ? vast : -1;
}
