#include "dialogs/tools/vlamboog_wizard_form.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/tools/vlamboog_wizard.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "texts/legwijzeteksten.h"
#include "texts/schermteksten.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 0x00F4F4F4;
constexpr int paneelkleur = 0x00E8E8E8;
constexpr int creme = 0x00F0FBFF;
constexpr int half_y[] = {0, 8, 372};
constexpr int paneel_b = 286, paneel_h = 214;

template <class T>
T* nieuw(QWidget* ouder, const QString& naam, int x, int y, int b, int h) {
  T* w = new T(ouder);
  w->setObjectName(naam);
  plaats(w, x, y, b, h);
  return w;
}

QLabel* label(QWidget* ouder, const QString& naam, int x, int y, int b, const QString& tekst = QString()) {
  QLabel* l = nieuw<QLabel>(ouder, naam, x, y + 3, b, 16);
  l->setText(tekst);
  return l;
}

QLineEdit* veld(QWidget* ouder, const QString& naam, int x, int y, int b) {
  QLineEdit* e = nieuw<QLineEdit>(ouder, naam, x, y, b, 22);
  zet_achtergrond(e, creme);
  return e;
}

TWizard_vlamboog_al_form* het_form = nullptr;

class QtVlamboogScherm final : public VlamboogScherm {
 public:
  int toon(VlamboogVenster&) override { return Wizard_vlamboog_al_form().toon(); }
};
QtVlamboogScherm qt_scherm;

// The help tag of a control by its name.
QString helptag(const QString& naam) {
  static const char* const velden[] = {"E_afschakeltijd", "E_kortsluitstroom", "E_werkafstand", "E_PPE",
                                       "L_buitenbereik",  "E_gap_",            "E_incidental_energy_",
                                       "E_risico_",       "E_vlamboogstroom_", "E_veiligeafstand_",
                                       "P_resultaat_"};
  for (const char* v : velden) {
    const QString s = QString::fromLatin1(v);
    if (naam.startsWith(s)) {
      QString tag = s;
      if (tag.endsWith(QLatin1Char('_'))) tag.chop(1);
      return QStringLiteral("Wizard_vlamboog_al.") + tag;
    }
  }
  if (naam.startsWith(QLatin1String("Panel")) && naam != QLatin1String("Panel1"))
    return QStringLiteral("Wizard_vlamboog_al.P_resultaat");
  return QString();
}

}  // namespace

TWizard_vlamboog_al_form::TWizard_vlamboog_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TWizard_vlamboog_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, vormkleur);
  setFixedSize(schaal(1184), schaal(725));
  static const bool bouwer = [] {
    registreer_tekstbouwer(QStringLiteral("omgeving"),
                           [](const QString& code) { return geef_omgeving_tekst(code.toInt(), geef_bouwtaal()); });
    return true;
  }();
  (void)bouwer;

  for (int l = 1; l <= 2; ++l) {
    const auto i = static_cast<size_t>(l);
    const int y0 = half_y[l];
    const QString n = QString::number(l);
    L_vbpl[i] = label(this, QStringLiteral("L_vbpl") + n, 12, y0, 400);
    QFont vet = L_vbpl[i]->font();
    vet.setBold(true);
    vet.setPointSize(11);
    L_vbpl[i]->setFont(vet);
    L_kortsluitstroom[i] = label(this, QStringLiteral("L_kortsluitstroom") + n, 12, y0 + 28, 220);
    E_kortsluitstroom[i] = veld(this, QStringLiteral("E_kortsluitstroom") + n, 236, y0 + 28, 70);
    label(this, QStringLiteral("L_kortsluitstroom_eenheid") + n, 310, y0 + 28, 40, QStringLiteral("[kA]"));
    L_afschakeltijd[i] = label(this, QStringLiteral("L_afschakeltijd") + n, 360, y0 + 28, 230);
    E_afschakeltijd[i] = veld(this, QStringLiteral("E_afschakeltijd") + n, 594, y0 + 28, 60);
    L_afschakeltijd_eenheid[i] = label(this, QStringLiteral("L_afschakeltijd") + n + QStringLiteral("2"), 658, y0 + 28, 40);
    L_werkafstand[i] = label(this, QStringLiteral("L_werkafstand") + n, 710, y0 + 28, 120);
    E_werkafstand[i] = veld(this, QStringLiteral("E_werkafstand") + n, 834, y0 + 28, 50);
    E_werkafstand[i]->setText(QStringLiteral("46"));
    label(this, QStringLiteral("L_werkafstand_eenheid") + n, 888, y0 + 28, 30, QStringLiteral("cm"));
    L_PPE[i] = label(this, QStringLiteral("L_PPE") + n, 12, y0 + 56, 220);
    E_PPE[i] = veld(this, QStringLiteral("E_PPE") + n, 236, y0 + 56, 418);
    L_buitenbereik[i] = label(this, QStringLiteral("L_buitenbereik") + n, 710, y0 + 56, 460, QStringLiteral("-----"));
    L_buitenbereik[i]->setFont(qt_font(QStringLiteral("Tahoma"), 8, l == 2));
    L_buitenbereik[i]->setStyleSheet(QStringLiteral("color: red"));
    L_tijd[i] = label(this, QStringLiteral("L_tijd") + n, 12, y0 + 80, 1160);
    L_tijd[i]->setStyleSheet(QStringLiteral("color: #a00000"));
    for (int c = 0; c < 4; ++c) {
      const auto k = static_cast<size_t>(c);
      const QString nc = n + QString::number(c);
      const QString paneel = l == 1 ? QStringLiteral("P_resultaat_") + (c == 0 ? QStringLiteral("10") : QString::number(c))
                                    : QStringLiteral("Panel") + QString::number(c + 2);
      QFrame* p = nieuw<QFrame>(this, paneel, 12 + c * (paneel_b + 8), y0 + 110, paneel_b, paneel_h);
      p->setFrameShape(QFrame::Panel);
      p->setFrameShadow(QFrame::Raised);
      zet_achtergrond(p, paneelkleur);
      P_resultaat[i][k] = p;
      L_resultaat[i][k] = label(p, QStringLiteral("L_resultaat_") + nc, 8, 6, 270);
      L_resultaat[i][k]->setFont(vet);
      struct Rij {
        std::array<std::array<QLabel*, 4>, 3>& l;
        std::array<std::array<QLineEdit*, 4>, 3>& e;
        const char* naam;
        const char* eenheid;
      };
      const Rij rijen[] = {{L_vlamboogstroom, E_vlamboogstroom, "vlamboogstroom_", "[kA]"},
                           {L_gap, E_gap, "gap_", "[mm]"},
                           {L_incidental_energy, E_incidental_energy, "incidental_energy_", "[J/cm²]"},
                           {L_risico, E_risico, "risico_", "-"},
                           {L_veiligeafstand, E_veiligeafstand, "veiligeafstand_", "[cm]"}};
      // Each row: its caption, the field below it.
      int y = 28;
      for (const Rij& r : rijen) {
        const QString naam = QString::fromLatin1(r.naam) + nc;
        r.l[i][k] = label(p, QStringLiteral("L_") + naam, 8, y - 3, 270);
        r.e[i][k] = veld(p, QStringLiteral("E_") + naam, 8, y + 15, 190);
        label(p, QStringLiteral("L_") + naam + QStringLiteral("_eenheid"), 204, y + 15, 70, QString::fromUtf8(r.eenheid));
        y += 36;
      }
    }
  }
  Panel1 = nieuw<QFrame>(this, QStringLiteral("Panel1"), 0, 356, 1184, 8);
  zet_achtergrond(Panel1, 0x00A0A0A0);
  B_close = nieuw<QPushButton>(this, QStringLiteral("B_close"), 1184 - 112, 725 - 34, 100, 26);
  B_close->setAutoDefault(false);
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });

  for (int l = 1; l <= 2; ++l) {
    QLineEdit* afstand = E_werkafstand[static_cast<size_t>(l)];
    connect(afstand, &QLineEdit::textEdited, this, [this, l, afstand](const QString& t) {
      E_werkafstandChange(l, t);
      getypt_ = afstand;
      vul_form();
      getypt_ = nullptr;
    });
    QLineEdit* tijd = E_afschakeltijd[static_cast<size_t>(l)];
    connect(tijd, &QLineEdit::textEdited, this, [this, l, tijd](const QString& t) {
      E_afschakeltijdChange(l, t);
      getypt_ = tijd;
      vul_form();
      getypt_ = nullptr;
    });
  }
  for (QWidget* w : findChildren<QWidget*>())
    if (!helptag(w->objectName()).isEmpty()) w->installEventFilter(this);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TWizard_vlamboog_al_form::vul_form() {
  const VlamboogVenster& w = vlamboog_venster;
  // A field being typed in keeps its text.
  const auto zet = [this](QLineEdit* e, const QString& t) {
    if (e == getypt_ || e->text() == t) return;
    const QSignalBlocker stil(e);
    e->setText(t);
    e->setCursorPosition(0);
  };
  for (size_t l = 1; l <= 2; ++l) {
    zet(E_kortsluitstroom[l], w.E_kortsluitstroom[l]);
    zet(E_afschakeltijd[l], w.E_afschakeltijd[l]);
    zet(E_werkafstand[l], w.E_werkafstand[l]);
    zet(E_PPE[l], w.E_PPE[l]);
    L_buitenbereik[l]->setText(w.L_buitenbereik[l]);
    L_tijd[l]->setText(w.L_tijd[l]);
    for (size_t c = 0; c < 4; ++c) {
      zet(E_vlamboogstroom[l][c], w.E_vlamboogstroom[l][c]);
      zet(E_gap[l][c], w.E_gap[l][c]);
      zet(E_incidental_energy[l][c], w.E_incidental_energy[l][c]);
      zet(E_risico[l][c], w.E_risico[l][c]);
      zet(E_veiligeafstand[l][c], w.E_veiligeafstand[l][c]);
    }
  }
}

int TWizard_vlamboog_al_form::toon() {
  vul_form();
  return exec();
}

bool TWizard_vlamboog_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    // The arc-flash button's help with its pictures and see-also entries, under the control's own tag.
    zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_b_vlamboog"));
    helpinfo.item_tag = helptag(doel->objectName());
  }
  return HelpDialoog::eventFilter(doel, e);
}

TWizard_vlamboog_al_form& Wizard_vlamboog_al_form() {
  if (!het_form) {
    het_form = new TWizard_vlamboog_al_form;
    QObject::connect(het_form, &QObject::destroyed, [] { het_form = nullptr; });
  }
  return *het_form;
}

void installeer_vlamboog_form() {
  installeer_vlamboog_scherm(&qt_scherm);
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_vlamboog"), true);
}
