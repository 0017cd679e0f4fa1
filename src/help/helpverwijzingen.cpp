#include "help/helpverwijzingen.h"

#include <QHash>

#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "help/helpverwijzing_tabel.h"

namespace {
// The further languages have no texts of their own here; they read the English ones, as the help
// files they open are English too.
int tekst_taal() {
  return taal_index >= 0 && taal_index <= 2 ? taal_index : 1;
}

// Every routine of the tables, in table order.
std::vector<const HelpVerwijzing*> alle_verwijzingen() {
  std::vector<const HelpVerwijzing*> alle;
  for (const auto* tabel :
       {&helpverwijzingen_beveiliging(), &helpverwijzingen_kabel(), &helpverwijzingen_voeding(),
        &helpverwijzingen_belasting(), &helpverwijzingen_legging(), &helpverwijzingen_gereedschap()})
    for (const HelpVerwijzing& v : *tabel) alle.push_back(&v);
  return alle;
}

const HelpVerwijzing* zoek_verwijzing(const QString& naam) {
  static const QHash<QString, const HelpVerwijzing*> index = [] {
    QHash<QString, const HelpVerwijzing*> h;
    for (const HelpVerwijzing* v : alle_verwijzingen()) h.insert(QString::fromLatin1(v->routine), v);
    return h;
  }();
  return index.value(naam);
}

// The first routine of the tables that writes a tag, by the tag in capitals.
const HelpVerwijzing* verwijzing_met_tag(const QString& tag) {
  static const QHash<QString, const HelpVerwijzing*> index = [] {
    QHash<QString, const HelpVerwijzing*> h;
    for (const HelpVerwijzing* v : alle_verwijzingen()) {
      const QString sleutel = QString::fromLatin1(v->tag).toUpper();
      if (!sleutel.isEmpty() && !h.contains(sleutel)) h.insert(sleutel, v);
    }
    return h;
  }();
  return index.value(tag.toUpper());
}

HelpOmstandigheden (*omstandigheden_bron)() = nullptr;

const HelpOnderwerp* zoek_onderwerp(const QString& link) {
  static const QHash<QString, const HelpOnderwerp*> index = [] {
    QHash<QString, const HelpOnderwerp*> h;
    for (const auto* tabel : {&helponderwerpen_algemeen(), &helponderwerpen_velden()})
      for (const HelpOnderwerp& o : *tabel) h.insert(QString::fromUtf8(o.link).toUpper(), &o);
    return h;
  }();
  return index.value(helplink(link).toUpper());
}

const HelpFormulier* zoek_formulier(const QString& naam) {
  for (const auto* tabel : {&helpformulieren_hoofdvensters(), &helpformulieren_dialogen()})
    for (const HelpFormulier& f : *tabel)
      if (naam == QLatin1String(f.formulier)) return &f;
  return nullptr;
}

const char* in_taal(int taal, const char* nl, const char* en, const char* de) {
  return taal == 0 ? nl : taal == 1 ? en : de;
}

// Fills slots 1..6 from a picture list, from slot 1 upward: a picture of another language leaves no
// hole, since the viewer shows no column at all when slot 1 is empty.
void zet_plaatjes(HelpPlaatjes& vakken, const char* lijst) {
  for (QString& s : vakken) s.clear();
  int n = 0;
  for (const QString& slot : QString::fromUtf8(lijst).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString naam = slot;
    if (naam.startsWith(QLatin1String("nl:")) || naam.startsWith(QLatin1String("de:"))) {
      if (taal_index != (naam.startsWith(QLatin1String("nl:")) ? 0 : 2)) continue;
      naam = naam.mid(3);
    }
    const QStringList per_taal = naam.split(QLatin1Char('|'));
    if (per_taal.size() == 3) naam = per_taal[tekst_taal()];
    if (n < help_max_plaatjes) vakken[++n] = naam;
  }
}

bool geldt_nu(const ZieOokRegel& r, const HelpOmstandigheden& o) {
  if (r.alleen_nl && taal_index != 0) return false;
  switch (r.geldt) {
    case Geldt::altijd:
      return true;
    case Geldt::motor:
      return o.motor;
    case Geldt::geen_motor:
      return !o.motor;
    case Geldt::eenaderig:
      return o.een_aderig;
  }
  return false;
}

// The routines whose tag follows the records or a selector.
QString eigen_tag(const QString& routine, const HelpOmstandigheden& o, const QString& tag) {
  if (routine == QLatin1String("zet_helpinfo_edit_voedingskracht_al_e_kortsluit_spanningsdaling_generator")) {
    if (o.generator) return QStringLiteral("Edit_voedingskracht_al.E_kortsluit_spanningsdaling_generator");
    return o.keuze_kortsluitvermogen_voeding == 0
               ? QStringLiteral("Edit_voedingskracht_al.E_kortsluit_spanningsdaling_du")
               : QStringLiteral("Edit_voedingskracht_al.E_kortsluit_spanningsdaling_kA");
  }
  if (routine == QLatin1String("zet_helpinfo_wizard_enkeladerig_al_image0"))
    return o.keuze >= 0 && o.keuze <= 5 ? QStringLiteral("wizard_enkeladerig_al.image%1").arg(o.keuze)
                                        : QString();
  if (routine == QLatin1String("zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu")) {
    static const char* const tags[] = {"Edit_calculator_al.GB_omrekeningstool_menu",
                                       "Edit_calculator_al.GB_omrekeningstool_u1",
                                       "Edit_calculator_al.GB_omrekeningstool_u5"};
    return o.keuze >= 0 && o.keuze <= 2 ? QString::fromLatin1(tags[o.keuze]) : QString();
  }
  return tag;
}

void pas_toe(const HelpVerwijzing& v, const HelpOmstandigheden& o) {
  const QString naam = QString::fromLatin1(v.routine);
  if (v.basis) {
    if (const HelpVerwijzing* basis = zoek_verwijzing(QString::fromLatin1(v.basis))) pas_toe(*basis, o);
  } else {
    wis_helpinfo();
  }
  helpinfo.item_tag = eigen_tag(naam, o, QString::fromLatin1(v.tag));
  zet_plaatjes(helpinfo.image_filenaam, v.plaatjes);
  if (v.basis) return;
  const int taal = tekst_taal();
  int n = 0;
  for (const ZieOokRegel& r : v.zie_ook) {
    if (!geldt_nu(r, o)) continue;
    if (++n > help_max_zie_ook) break;
    ZieOok& z = helpinfo.zie_ook[n];
    z.link = helplink(QString::fromUtf8(r.link));
    const HelpOnderwerp* onderwerp = zoek_onderwerp(z.link);
    const char* eigen = in_taal(taal, r.nl, r.en, r.de);
    if (eigen)
      z.visible = QString::fromUtf8(eigen);
    else if (onderwerp)
      z.visible = QString::fromUtf8(in_taal(taal, onderwerp->nl, onderwerp->en, onderwerp->de));
    zet_plaatjes(z.link_image_filenaam, r.plaatjes ? r.plaatjes : onderwerp ? onderwerp->plaatjes : "");
  }
}
}  // namespace

QString helplink(const QString& link) {
  QString l = link.trimmed();
  l.replace(QLatin1Char(' '), QLatin1Char('_'));
  while (l.startsWith(QLatin1Char('@'))) l.remove(0, 1);
  static const QString algemeen = QStringLiteral("general.");
  while (l.startsWith(algemeen + algemeen, Qt::CaseInsensitive)) l.remove(algemeen.size(), algemeen.size());
  return l;
}

bool zet_helpverwijzing(const QString& routine, const HelpOmstandigheden& o) {
  const HelpVerwijzing* v = zoek_verwijzing(routine);
  if (!v) return false;
  pas_toe(*v, o);
  return true;
}

bool heeft_helpformulier(const QString& formulier) {
  return zoek_formulier(formulier) != nullptr;
}

bool zet_helpverwijzing_van_control(const QString& formulier, const QString& control,
                                    const HelpOmstandigheden& o) {
  const HelpFormulier* f = zoek_formulier(formulier);
  if (!f) return false;
  for (const HelpBijControl& c : f->controls) {
    if (control != QLatin1String(c.control)) continue;
    HelpOmstandigheden met_keuze = o;
    met_keuze.keuze = c.keuze;
    if (!zet_helpverwijzing(QString::fromLatin1(c.routine), met_keuze)) return false;
    if (c.tag) helpinfo.item_tag = QString::fromLatin1(c.tag);
    if (c.plaatjes) zet_plaatjes(helpinfo.image_filenaam, c.plaatjes);
    return true;
  }
  return false;
}

void zet_helptag(const QString& tag) {
  if (const HelpVerwijzing* v = verwijzing_met_tag(tag))
    pas_toe(*v, omstandigheden_bron ? omstandigheden_bron() : HelpOmstandigheden{});
  else
    wis_helpinfo();
  helpinfo.item_tag = tag;
}

void zet_helpomstandigheden_bron(HelpOmstandigheden (*bron)()) {
  omstandigheden_bron = bron;
}

void zet_helpinfo_kabelu1_cbb_type_veiligheid(bool motor) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_type_veiligheid"), {.motor = motor});
}

void zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu(int keuze) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu"),
                     {.keuze = keuze});
}

// The routines other code calls by name; each is one row of the tables.
#define HELPVERWIJZING(naam)                   \
  void naam() {                                \
    zet_helpverwijzing(QStringLiteral(#naam)); \
  }
HELPVERWIJZING(zet_helpinfo_kabelu1_cbb_grondweerstand)
HELPVERWIJZING(zet_helpinfo_kabelu1_cb_dubbele_legwijze)
HELPVERWIJZING(zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp)
HELPVERWIJZING(zet_helpinfo_kabelu1_cb_limiterend)
HELPVERWIJZING(zet_helpinfo_kabelu1_cb_flexibel)
HELPVERWIJZING(zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt)
HELPVERWIJZING(zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt)
HELPVERWIJZING(zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief)
HELPVERWIJZING(zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase)
HELPVERWIJZING(zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228)
#undef HELPVERWIJZING
