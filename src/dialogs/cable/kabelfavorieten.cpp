// The cable-type pick list and the favourite cable types.
#include <QStringList>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/keuzelijst.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/registercatalogus.h"
#include "dialogs/cable/kabelgegevens.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/veiligheid_opzoeken.h"

namespace {

QString slotnaam(int k) {
  return QStringLiteral("favo_kabel_") + QString::number(k);
}

// The serial number in slot `k`; 0 for an empty, "0" or damaged slot.
int lees_slot(int k) {
  bool ok = false;
  const int serienr = lees_geldige_registry_string(slotnaam(k)).trimmed().toInt(&ok);
  return ok ? serienr : 0;
}

void schrijf_slot(int k, int serienr) {
  schrijf_instelling(slotnaam(k).toLatin1().constData(), serienr > 0 ? QString::number(serienr) : QString());
}

QString naam_van(int serienr) {
  const int v = zoek_kabeltype_volgnr(serienr);
  const int taal = taal_index >= 0 && taal_index < 7 ? taal_index : 1;
  return v >= 1 ? kabeltypen.omschr[v][taal] : QString();
}

// The filled slots sorted by the upper-cased name; empty slots stay where they are.
void sorteer_favorieten() {
  for (int i = 1; i < max_favorieten_kabel; ++i) {
    int si = lees_slot(i);
    if (si == 0) continue;
    QString ni = naam_van(si).toUpper();
    for (int j = i + 1; j <= max_favorieten_kabel; ++j) {
      const int sj = lees_slot(j);
      if (sj == 0) continue;
      const QString nj = naam_van(sj).toUpper();
      if (QString::compare(ni, nj, Qt::CaseSensitive) > 0) {
        schrijf_slot(i, sj);
        schrijf_slot(j, si);
        si = sj;
        ni = nj;
      }
    }
  }
}

struct Wachtcursor {
  Wachtcursor() { platform().zet_wachtcursor(true); }
  ~Wachtcursor() { platform().zet_wachtcursor(false); }
};

}  // namespace

int zoek_favoriet_kabel(int serienr) {
  int gevonden = 0;
  for (int k = 1; k <= max_favorieten_kabel; ++k)
    if (serienr != 0 && lees_slot(k) == serienr) gevonden = k;
  return gevonden;
}

int wissel_favoriet_kabel(int serienr, int slot) {
  const Wachtcursor wacht;
  if (slot >= 1 && slot <= max_favorieten_kabel) {
    schrijf_slot(slot, 0);
    return 0;
  }
  int vrij = 0;
  for (int k = 1; k <= max_favorieten_kabel && vrij == 0; ++k)
    if (lees_slot(k) == 0) vrij = k;
  if (vrij == 0) {
    const QString n = QString::number(max_favorieten_kabel);
    toon_melding(melding_fout, QString(), QStringLiteral("Alle ") + n + QStringLiteral("  de favorieten zijn bezet."),
                 QString(), QStringLiteral("All ") + n + QStringLiteral(" favourites are occupied."), QString(),
                 QStringLiteral("Alle ") + n + QStringLiteral(" Favoriten sind vergeben"), QString());
    return 0;
  }
  schrijf_slot(vrij, serienr);
  sorteer_favorieten();
  return zoek_favoriet_kabel(serienr);
}

bool kies_kabeltype_uit_favorieten(int modulenummer, int, const QString& naam, const lijst1& circuit,
                                   lijst2& kabel, const lijst5& veiligheid, int links, int boven,
                                   bool materiaaltip, bool alleen_favorieten) {
  platform().zet_wachtcursor(true);
  if (materiaaltip && getoond_tip_045 == 0 && !alleen_favorieten) {
    const int antwoord = toon_melding(
        melding_tip, QString(),
        QStringLiteral("Voor het berekenen van de stroomsterkte van de kabel is feitelijk enkel het materiaal van de "
                       "kern en die van de isolatie nodig. In de hierna volgende keuzetabel wordt het materiaal van "
                       "de mantel derhalve niet altijd vermeld."),
        QStringLiteral("\r(De isolatie beschermt de geleider en een eventuele mantel beschermt de isolatie tegen "
                       "bijv. langdurig aanwezig water en UV licht)."),
        QStringLiteral("For the calculation of the ampacity of the cable, actually the material of the core and "
                       "that of the insulation is just needed. In the following selection table, the material of "
                       "the jacket is therefore not always mentioned."),
        QStringLiteral("\r(The isolation protects the conductor and an optional jacket protects the isolation "
                       "against e.g. long-term precency of water and UV light)."),
        QStringLiteral("Für die Berechnung von der Stromstärke des Kabels wird grundsätzlich nur das Material des "
                       "Kerns und der Isolierung benötigt. In der hiernach folgenden Auswahltabelle wird daher das "
                       "Material der Mantel nicht immer vermeldet."),
        QStringLiteral("\r(Die Isolierung schützt den Leiter und eine optionale Mantel schützt die Isolierung z.B. "
                       "gegen langfristigem vorhandenen Water und UV light)."),
        QStringLiteral("OK"), QStringLiteral("Niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) getoond_tip_045 = 1;
  }

  const int taal = taal_index >= 0 && taal_index < 7 ? taal_index : 1;
  Keuzeveld& lijst = tovulistbox_form.ListBox1;
  lijst.wis();
  LijstOmschrijvingen omschrijvingen;
  std::vector<int> volgnummers;  // per line (the list's descriptions are indexed by line)
  if (!alleen_favorieten) {
    static const char* const kop[] = {"----------Definieerbaar------------", "----------Definable----------------",
                                      "----------Definierbar--------------"};
    lijst.voeg_toe(QStringLiteral("  ") + QLatin1String(kop[taal <= 2 ? taal : 1]));
    volgnummers.push_back(0);
    for (int v = 1; v <= aantal_kabeltypen && v <= max_kabeltypen; ++v) {
      lijst.voeg_toe(QStringLiteral("  ") + kabeltypen.omschr[v][taal]);
      omschrijvingen[v] = kabeltypen.omschr_lang[v][taal];
      volgnummers.push_back(v);
    }
  } else {
    for (int k = 1; k <= max_favorieten_kabel; ++k) {
      const int serienr = lees_slot(k);
      const int v = serienr != 0 ? zoek_kabeltype_volgnr(serienr) : 0;
      if (v < 1) continue;
      omschrijvingen[static_cast<int>(volgnummers.size())] = kabeltypen.omschr_lang[v][taal];
      lijst.voeg_toe(QStringLiteral("  ") + kabeltypen.omschr[v][taal]);
      volgnummers.push_back(v);
    }
  }
  toon_lijst(435, 750, links, boven, geef_invulform_kleur(modulenummer, 21), omschrijvingen,
             QStringLiteral("Kies een type Kabel uit deze lijst met favorieten"),
             QStringLiteral("Choose a type of Cable from this list of favorites"),
             QStringLiteral("Wählen Sie einen Kabeltyp aus dieser Favoritenliste"),
             alleen_favorieten ? -1 : kabel.kabeltype_volgnr, true, true, !alleen_favorieten, true);
  platform().zet_wachtcursor(false);
  const int regel = toon_keuzelijst();
  if (regel < 0 || regel >= static_cast<int>(volgnummers.size())) return false;
  const int volgnr = volgnummers[static_cast<size_t>(regel)];
  if (volgnr < 1) return false;
  if (check_titelregel(kabeltypen.toepassing[volgnr], true)) return false;
  if (check_is_kopregel(kabeltypen.omschr[volgnr][taal], true, true, 500)) return false;
  return edit_kabelgegevens(modulenummer, 0, naam, kabel.kabeltype_volgnr, volgnr, circuit, kabel, veiligheid,
                            false);
}
