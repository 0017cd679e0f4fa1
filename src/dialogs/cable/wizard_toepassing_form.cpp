#include "dialogs/cable/wizard_toepassing_form.h"

#include <QFrame>
#include <QPushButton>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "texts/schermteksten.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

class QtToepassingScherm final : public ToepassingScherm {
 public:
  int toon(ToepassingVenster& v) override { return Wizard_toepassing_al_form().toon(v); }
};
QtToepassingScherm qt_scherm;

constexpr int belgie = 11;

}  // namespace

TWizard_toepassing_al_form::TWizard_toepassing_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TWizard_toepassing_al_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setFixedSize(schaal(560), schaal(330));

  Panel1 = maak<QFrame>(this, "Panel1");
  plaats(Panel1, 8, 8, 544, 270);
  L_info = maak<QLabel>(Panel1, "L_info");
  L_info->setWordWrap(true);
  L_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plaats(L_info, 10, 8, 524, 36);
  RG_bedradingkeuze = maak<RadioGroep>(Panel1, "RG_bedradingkeuze");
  RG_bedradingkeuze->zet_kolommen(2);
  plaats(RG_bedradingkeuze, 10, 50, 524, 210);

  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("Sluiten"));
  plaats(B_close, 344, 290, 100, 27);
  B_cancel = maak<QPushButton>(this, "B_cancel", QStringLiteral("Annuleren"));
  plaats(B_cancel, 452, 290, 100, 27);
  B_close->setDefault(true);
  B_cancel->setAutoDefault(false);
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });

  // Dutch calls entry 14 an overhead line in Belgium by its own word.
  registreer_tekstbouwer(QStringLiteral("toepassing_luchtlijn"), [](const QString&) {
    return land_index == belgie ? QStringLiteral("Luchtbrugkabel") : QStringLiteral("Overhead line");
  });
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

int TWizard_toepassing_al_form::toon(ToepassingVenster& venster) {
  pas_schermteksten_toe(this, taal_index);  // the country may have changed since
  zet_vensterkleur(Panel1, venster.kleur);
  RG_bedradingkeuze->setItemIndex(venster.RG_bedradingkeuze);
  const int resultaat = exec();
  venster.RG_bedradingkeuze = RG_bedradingkeuze->itemIndex();
  return resultaat == 1 ? 1 : 2;
}

TWizard_toepassing_al_form& Wizard_toepassing_al_form() {
  static auto* form = new TWizard_toepassing_al_form;
  return *form;
}

void installeer_wizard_toepassing_form() {
  installeer_wizard_toepassing_scherm(&qt_scherm);
}
