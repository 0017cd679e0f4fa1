#include "model/kabeldef_lezer.h"

#include <cmath>
#include <limits>

#include "common/melding.h"
#include "common/presenter.h"
#include "common/tekstbestand.h"

namespace {
const QString eindwaarde = QStringLiteral("blank");

// The first word of a value: up to the first character with a code of 32 or lower.
QString eerste_woord(const QString& waarde, qsizetype van = 0) {
  qsizetype b = van;
  while (b < waarde.size() && waarde[b].unicode() <= 32) ++b;
  qsizetype e = b;
  while (e < waarde.size() && waarde[e].unicode() > 32) ++e;
  return waarde.mid(b, e - b);
}

bool is_eindregel(const QString& regel) {
  return regel.size() == kabeldef_labelbreedte + eindwaarde.size() && regel.endsWith(eindwaarde);
}

// A line of nothing but numbers (the continuation of a row of 31).
bool is_getallenregel(const QString& regel) {
  bool iets = false;
  for (qsizetype p = 0; p < regel.size();) {
    const QString woord = eerste_woord(regel, p);
    if (woord.isEmpty()) break;
    double d = 0.0;
    if (!kabeldef_getal(woord, d)) return false;
    iets = true;
    p = regel.indexOf(woord, p) + woord.size();
  }
  return iets;
}

QString sectie_einde_tekst(int sectie) {
  switch (sectie) {
    case 1:
      return QStringLiteral("error in def file, end of general parameters. (");
    case 2:
      return QStringLiteral("error in def file, end of basis power data (");
    case 3:
      return QStringLiteral("error in def file, end of cables (");
    default:
      return QStringLiteral("error in def file, end of circuits (");
  }
}
}  // namespace

bool kabeldef_getal(const QString& tekst, double& waarde) { return lees_bestandsgetal(tekst, waarde); }

bool kabeldef_geheel(const QString& tekst, int& waarde) {
  qint64 v = 0;
  if (!lees_bestandsgeheel(tekst, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  waarde = static_cast<int>(v);
  return true;
}

bool KabeldefLezer::open(const QString& naam) {
  sluit();
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, naam, true, kabeldef_aanroep_openen)) return false;
  std::vector<QString> regels;
  regels.reserve(4200);
  while (!f.eof()) regels.push_back(f.lees_regel());
  f.sluit();
  open_regels(naam, std::move(regels));
  return true;
}

void KabeldefLezer::open_regels(const QString& naam, std::vector<QString> regels) {
  sluit();
  naam_ = naam;
  regels_ = std::move(regels);
  for (int i = 0; i < static_cast<int>(regels_.size()); ++i)
    if (is_eindregel(regels_[i])) eindregels_.push_back(i);
  open_ = true;
}

void KabeldefLezer::sluit() {
  regels_.clear();
  eindregels_.clear();
  pos_ = 0;
  sectie_begin_ = 0;
  fouten_bij_sectie_begin_ = 0;
  open_ = false;
  aantal_fouten_ = 0;
  eerste_fout_.clear();
  einde_gemeld_ = false;
}

const QString* KabeldefLezer::volgende_regel() {
  if (eof()) {
    if (!einde_gemeld_ && open_) {
      einde_gemeld_ = true;
      noteer_fout(QStringLiteral("end of file"), pos_ + 1, QString());
    }
    ++pos_;
    return nullptr;
  }
  return &regels_[pos_++];
}

void KabeldefLezer::sla_regel_over() {
  volgende_regel();
}

bool KabeldefLezer::waarde_deel(QString& waarde, bool& voorbij_einde) {
  const QString* r = volgende_regel();
  voorbij_einde = r == nullptr;
  if (voorbij_einde) {
    waarde.clear();
    return true;
  }
  if (r->size() < kabeldef_labelbreedte) {
    noteer_fout(QStringLiteral("label column shorter than 80 characters"), pos_, *r);
    return false;
  }
  waarde = r->mid(kabeldef_labelbreedte);
  return true;
}

void KabeldefLezer::lees(QString& doel) {
  QString w;
  bool einde = false;
  if (waarde_deel(w, einde)) doel = w;
}

void KabeldefLezer::lees(double& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde)) return;
  if (einde) {
    doel = 0.0;
    return;
  }
  double d = 0.0;
  if (kabeldef_getal(eerste_woord(w), d))
    doel = d;
  else
    noteer_fout(QStringLiteral("not a number"), pos_, w);
}

void KabeldefLezer::lees(int& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde)) return;
  if (einde) {
    doel = 0;
    return;
  }
  int i = 0;
  if (kabeldef_geheel(eerste_woord(w), i))
    doel = i;
  else
    noteer_fout(QStringLiteral("not a whole number"), pos_, w);
}

void KabeldefLezer::lees_bereik(int& doel, int laagste, int hoogste) {
  const int was = doel;
  const int fouten = aantal_fouten_;
  lees(doel);
  if (aantal_fouten_ == fouten && (doel < laagste || doel > hoogste)) {
    noteer_fout(QStringLiteral("outside %1..%2").arg(laagste).arg(hoogste), pos_, QString::number(doel));
    doel = was;
  }
}

void KabeldefLezer::lees(bool& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde)) return;
  const QChar c = w.isEmpty() ? QChar() : w[0];
  doel = c == QLatin1Char('J') || c == QLatin1Char('j') || c == QLatin1Char('Y') || c == QLatin1Char('y');
}

void KabeldefLezer::lees_alleen_j(bool& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde)) return;
  doel = !w.isEmpty() && (w[0] == QLatin1Char('J') || w[0] == QLatin1Char('j'));
}

void KabeldefLezer::sla_waarde_over() {
  QString w;
  bool einde = false;
  waarde_deel(w, einde);
}

int KabeldefLezer::lees_lijst(KabeldefLijst& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde) || einde) return 0;
  int n = 0;
  qsizetype p = 0;
  while (n < kabeldef_lijst_max) {
    while (p < w.size() && w[p].unicode() <= 32) ++p;
    if (p >= w.size()) break;
    const QString woord = eerste_woord(w, p);
    p += woord.size();
    double d = 0.0;
    if (!kabeldef_getal(woord, d)) {
      noteer_fout(QStringLiteral("not a number in a list"), pos_, w);
      break;
    }
    doel[++n] = d;
  }
  return n;
}

void KabeldefLezer::lees_rij(KabeldefLijst& doel) {
  QString w;
  bool einde = false;
  if (!waarde_deel(w, einde) || einde) return;
  int n = 0;
  while (true) {
    qsizetype p = 0;
    while (n < kabeldef_lijst_max) {
      while (p < w.size() && w[p].unicode() <= 32) ++p;
      if (p >= w.size()) break;
      const QString woord = eerste_woord(w, p);
      p += woord.size();
      double d = 0.0;
      if (!kabeldef_getal(woord, d)) {
        noteer_fout(QStringLiteral("not a number in a row of 31"), pos_, w);
        return;
      }
      doel[++n] = d;
    }
    if (n >= kabeldef_lijst_max) return;
    // The row runs on over the next line only when that line holds nothing but numbers; a labelled
    // line belongs to the next value and is left for it.
    if (eof() || !is_getallenregel(regels_[pos_])) break;
    w = regels_[pos_];
    ++pos_;
  }
  noteer_fout(QStringLiteral("fewer than 31 numbers in a row"), pos_, w);
}

void KabeldefLezer::begin_sectie(int) {
  sectie_begin_ = pos_;
  fouten_bij_sectie_begin_ = aantal_fouten_;
}

bool KabeldefLezer::check_einde_sectie(int sectie) {
  sla_regel_over();
  QString w;
  bool einde = false;
  const bool gelezen = waarde_deel(w, einde);
  if (gelezen && !einde && w == eindwaarde) return true;
  presenter().eenvoudige_melding(sectie_einde_tekst(sectie) + w + QStringLiteral(")"));
  aantal_fouten_ = fouten_bij_sectie_begin_;
  if (aantal_fouten_ == 0) eerste_fout_.clear();
  // Pick up again after the first end line of this section.
  for (int e : eindregels_) {
    if (e >= sectie_begin_) {
      pos_ = e + 1;
      break;
    }
  }
  return false;
}

void KabeldefLezer::noteer_fout(const QString& soort, int regel, const QString& inhoud) {
  if (aantal_fouten_++ == 0)
    eerste_fout_ = QStringLiteral("%1: %2").arg(regel).arg(soort) +
                   (inhoud.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(inhoud.left(100)));
}

void KabeldefLezer::meld_fouten() {
  if (aantal_fouten_ == 0) return;
  const QString n = QString::number(aantal_fouten_);
  toon_melding(melding_fout, QString(),
               QStringLiteral("Fout in het definitiebestand ") + naam_ + QStringLiteral(": ") + n +
                   QStringLiteral(" waarde(n) niet gelezen; die houden hun vorige waarde."),
               QStringLiteral("Eerste: regel ") + eerste_fout_,
               QStringLiteral("Error in the definition file ") + naam_ + QStringLiteral(": ") + n +
                   QStringLiteral(" value(s) not read; they keep their previous value."),
               QStringLiteral("First: line ") + eerste_fout_,
               QStringLiteral("Fehler in der Definitionsdatei ") + naam_ + QStringLiteral(": ") + n +
                   QStringLiteral(" Wert(e) nicht gelesen; sie behalten ihren vorigen Wert."),
               QStringLiteral("Erster: Zeile ") + eerste_fout_);
  aantal_fouten_ = 0;
}
