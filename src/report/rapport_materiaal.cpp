#include "report/rapport_materiaal.h"

#include "common/woorden.h"
#include "model/bereikcontrole.h"
#include "model/kabeltypen.h"

QString kern_code(int kabeltype_volgnr) {
  if (!is_geldig_kabeltype_volgnr(kabeltype_volgnr)) return QString();
  return maak_hoofdletters(kabeltypen.kern_materiaal[kabeltype_volgnr]).trimmed();
}

QString isolatie_code(int kabeltype_volgnr) {
  if (!is_geldig_kabeltype_volgnr(kabeltype_volgnr)) return QString();
  for (const QString& naam : kabeltypen.isolatie_materiaal[kabeltype_volgnr]) {
    const QString code = maak_hoofdletters(naam).trimmed();
    if (!code.isEmpty() && code != QLatin1String("-")) return code;
  }
  return QString();
}

Isolatiegroep isolatie_groep(int kabeltype_volgnr) {
  const QString c = isolatie_code(kabeltype_volgnr);
  if (c == QLatin1String("PVC")) return Isolatiegroep::pvc;
  if (c == QLatin1String("PVC 90")) return Isolatiegroep::pvc_90;
  static const QStringList xlpe = {QStringLiteral("XLPE"), QStringLiteral("XLPO"), QStringLiteral("PE"),
                                   QStringLiteral("PP"), QStringLiteral("EPR")};
  return xlpe.contains(c) ? Isolatiegroep::xlpe : Isolatiegroep::overig;
}

double k_factor_tabel43A(int kabeltype_volgnr, double doorsnede_mm2) {
  const QString kern = kern_code(kabeltype_volgnr);
  const bool koper = kern == QLatin1String("CU");
  if (!koper && kern != QLatin1String("AL")) return 0;
  const bool groot = doorsnede_mm2 > 300;
  const QString isolatie = isolatie_code(kabeltype_volgnr);
  if (isolatie == QLatin1String("PVC")) return koper ? (groot ? 103 : 115) : (groot ? 68 : 76);
  if (isolatie == QLatin1String("PVC 90")) return koper ? (groot ? 86 : 100) : (groot ? 57 : 66);
  // The column "EPR, XLPE" (thermosetting, 90 °C), with the other names of cross-linked polyethylene.
  static const QStringList thermohardend = {QStringLiteral("XLPE"), QStringLiteral("XLPE-TR"),
                                            QStringLiteral("VPE"), QStringLiteral("PEX"), QStringLiteral("EPR"),
                                            QStringLiteral("HEPR")};
  if (thermohardend.contains(isolatie)) return koper ? 143 : 94;
  // Rubber 60 °C, the column the table leaves for every other insulation.
  return koper ? 141 : 93;
}
