#include "app/menu_instellingen_form.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/formhulp_qt.h"
#include "app/instellingen_algemeen_form.h"
#include "app/instellingen_berekening_form.h"
#include "common/schermmaat.h"
#include "ui/qt_vormgeving.h"

TMenu_Instellingen_al_form::TMenu_Instellingen_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TMenu_Instellingen_al_form"));
  setWindowTitle(QStringLiteral("Adjustements"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, 15724527);
  setFixedSize(schaal(1284), schaal(466));

  L_info1 = maak<QLabel>(
      this, "L_info1",
      QStringLiteral("Beware, these values are saved in the projectfile, not in the programdefaults. "
                     "For the latter check the file kabel.def"));
  L_info1->setWordWrap(true);
  plaats(L_info1, 16, 6, 620, 28);
  const QString voorvoegsel = QStringLiteral("menu_instellingen_al.");
  berekening = new InstellingenBerekeningPagina(voorvoegsel, this);
  plaats(berekening, 16, 34, 620, 374);
  L_info2 = maak<QLabel>(this, "L_info2", QStringLiteral("General options:"));
  L_info2->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  plaats(L_info2, 648, 10, 620, 18);
  algemeen = new InstellingenAlgemeenPagina({voorvoegsel, true}, this);
  plaats(algemeen, 648, 34, 620, 374);
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  B_close->setAutoDefault(false);
  plaats(B_close, 592, 424, 100, 27);
  algemeen->sluitknop = B_close;

  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(this, QString());
  connect(B_close, &QPushButton::clicked, this, &TMenu_Instellingen_al_form::B_closeClick);
}

void TMenu_Instellingen_al_form::B_closeClick() {
  berekening->pas_toe();
  done(1);
}

TMenu_Instellingen_al_form& Menu_Instellingen_al_form() {
  static TMenu_Instellingen_al_form* form = new TMenu_Instellingen_al_form;
  return *form;
}
