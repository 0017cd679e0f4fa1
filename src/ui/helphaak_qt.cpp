#include "ui/helphaak_qt.h"

#include <QWidget>

#include "app/helpverwijzingen_records.h"
#include "model/modules.h"

namespace {
// A form is known by its object name, or else by its class name.
QString formuliernaam(const QWidget* w) {
  if (heeft_helpformulier(w->objectName())) return w->objectName();
  const QString klasse = QString::fromLatin1(w->metaObject()->className());
  return heeft_helpformulier(klasse) ? klasse : QString();
}

HelpOmstandigheden enkel_omstandigheden() {
  return helpomstandigheden(enkel_circuit, enkel_kabel, enkel_veiligheid);
}
}  // namespace

void installeer_helpomstandigheden() {
  zet_helpomstandigheden_bron(enkel_omstandigheden);
}

bool zet_helpverwijzing_bij_binnenkomst(const QWidget* w) {
  if (!w || w->objectName().isEmpty()) return false;
  const HelpOmstandigheden o = enkel_omstandigheden();
  if (const QString eigen = formuliernaam(w); !eigen.isEmpty())
    return zet_helpverwijzing_van_control(eigen, QStringLiteral("Form"), o);
  for (const QWidget* ouder = w->parentWidget(); ouder; ouder = ouder->parentWidget())
    if (const QString formulier = formuliernaam(ouder); !formulier.isEmpty())
      return zet_helpverwijzing_van_control(formulier, w->objectName(), o);
  return false;
}
