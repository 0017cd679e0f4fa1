#include "helpers/tijdelijk_model.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/woorden.h"
#include "model/kabeltypen.h"
#include "model/referentie_hulp.h"

tijdelijk_doorsnedereeks tijdelijk_doorsneden{};
tijdelijk_doorsnedereeks tijdelijk_actief_aarde_1{}, tijdelijk_actief_aarde_2{}, tijdelijk_actief_aarde_3{},
    tijdelijk_actief_aarde_4{};
tijdelijk_doorsnedereeks tijdelijk_actief_nul_1{}, tijdelijk_actief_nul_2{}, tijdelijk_actief_nul_3{},
    tijdelijk_actief_nul_4{};
tijdelijk_doorsnedereeks tijdelijk_actief_scherm_1{}, tijdelijk_actief_scherm_2{},
    tijdelijk_actief_scherm_3{}, tijdelijk_actief_scherm_4{}, tijdelijk_actief_scherm_5{},
    tijdelijk_actief_scherm_6{}, tijdelijk_actief_scherm_7{}, tijdelijk_actief_scherm_8{},
    tijdelijk_actief_scherm_9{}, tijdelijk_actief_scherm_10{}, tijdelijk_actief_scherm_11{},
    tijdelijk_actief_scherm_12{}, tijdelijk_actief_scherm_13{}, tijdelijk_actief_scherm_14{},
    tijdelijk_actief_scherm_15{}, tijdelijk_actief_scherm_16{}, tijdelijk_actief_scherm_17{},
    tijdelijk_actief_scherm_18{}, tijdelijk_actief_scherm_19{}, tijdelijk_actief_scherm_20{},
    tijdelijk_actief_scherm_21{}, tijdelijk_actief_scherm_22{}, tijdelijk_actief_scherm_23{};
tijdelijk_doorsnedereeks tijdelijk_actief_wapening_1{}, tijdelijk_actief_wapening_2{};

namespace {
bool is_type(int volgnr) {
  return volgnr >= 1 && volgnr <= max_kabeltypen;
}
}  // namespace

bool tijdelijk_is_kern_koper(int kabeltype_volgnr) {
  if (!is_type(kabeltype_volgnr)) return false;
  const QString k = maak_hoofdletters(kabeltypen.kern_materiaal[kabeltype_volgnr]);
  return k == QLatin1String("CU") || k == QLatin1String("CU GRAFEEN");
}

bool tijdelijk_is_kern_aluminium(const lijst2& kabel) {
  if (!is_type(kabel.kabeltype_volgnr)) return false;
  return maak_hoofdletters(kabeltypen.kern_materiaal[kabel.kabeltype_volgnr]) == QLatin1String("AL");
}

bool tijdelijk_is_norm_beperkt(const lijst2& k) {
  return k.is_AREI || k.is_BS7671 || k.is_IEC60364 || k.is_NFC15100 || k.is_NEN1010 || k.is_OVE8101 ||
         k.is_VDE0100 || k.is_NEC;
}

bool tijdelijk_is_flexibel_klasse_5_of_6(int flexibel) {
  return flexibel == 5 || flexibel == 6;
}
bool tijdelijk_is_flexibel_klasse_1_of_2(const lijst2& kabel) {
  return kabel.flexibel == 1 || kabel.flexibel == 2 || kabel.flexibel == 21;
}
bool tijdelijk_is_kabel_afgeschermd(const lijst2& kabel) {
  return kabel.afgeschermd > 0;
}
bool tijdelijk_is_kabel_gearmeerd(const lijst2& kabel) {
  return kabel.gearmeerd == 1 || kabel.gearmeerd == 2;
}

bool tijdelijk_is_circuit_motor(const lijst5& v) {
  const int c = v.circuit;
  return c < 50 && c != 0 && c != 17 && c != 18 && c != 34 && c != 44;
}
bool tijdelijk_is_circuit_generator(const lijst5& v) {
  return v.circuit == 62;
}
bool tijdelijk_is_circuit_11(const lijst5& v) {
  return v.circuit == 11;
}
bool tijdelijk_is_circuit_12(const lijst5& v) {
  return v.circuit == 12;
}
bool tijdelijk_is_circuit_13(const lijst5& v) {
  return v.circuit == 13;
}
bool tijdelijk_is_circuit_sterdriehoek(const lijst5& v) {
  return v.circuit == 20;
}
bool tijdelijk_is_circuit_softstarter(const lijst5& v) {
  return v.circuit == 30 || v.circuit == 35;
}
bool tijdelijk_is_circuit_freqomv_in_verdeler(const lijst5& v) {
  return v.circuit == 40 || v.circuit == 41 || v.circuit == 43;
}
bool tijdelijk_is_circuit_freqomv_naast_motor(const lijst5& v) {
  return v.circuit == 42 || v.circuit == 44;
}
bool tijdelijk_is_circuit_45(const lijst5& v) {
  return v.circuit == 45;
}
bool tijdelijk_is_circuit_inschakelstroom(const lijst5& v) {
  return v.circuit == 52 || v.circuit == 54 || v.circuit == 71 || v.circuit == 74;
}

bool tijdelijk_check_doorsnede_volgnr(int module, int deel, const QString& naam, int aanroep_nr, int nr2,
                                      int nr3, int& doorsnedenr, bool melden) {
  if (doorsnedenr >= 1 && doorsnedenr <= tijdelijk_max_doorsneden) return true;
  if (melden) {
    const QString nrs = QString::number(aanroep_nr) + QLatin1Char('/') + QString::number(nr2) +
                        QLatin1Char('/') + QString::number(nr3);
    const QString was = QString::number(doorsnedenr);
    toon_melding(
        melding_fout, tijdelijk_geef_locatie_omschrijving(module, deel, naam),
        QStringLiteral("Fout nr ") + nrs + QStringLiteral(", doorsnede volgnummer is buiten bereik"),
        QStringLiteral("Doorsnede nr was: ") + was + QStringLiteral(" en wordt nu op 0,25 mm² ingesteld."),
        QStringLiteral("Error nr ") + nrs + QStringLiteral(", cross section number out of range"),
        QStringLiteral("Cross section nr was: ") + was + QStringLiteral(" and is now set to 0.25 mm²."),
        QStringLiteral("Fehler nr ") + nrs +
            QStringLiteral(", Querschnitt folgenummer außerhalb des Bereichs"),
        QStringLiteral("Querschnitt nr war: ") + was +
            QStringLiteral(" und wird jetzt auf 0,25 mm² umgestellt."));
    platform().naar_klembord(naam);
  }
  doorsnedenr = 1;
  return false;
}

bool tijdelijk_check_afscherming_nr(int module, int deel, const QString& naam, int& code, int foutnr,
                                    bool melden) {
  if (code >= 0 && code <= 50) return true;
  if (melden) {
    const QString nr = QString::number(foutnr);
    const QString c = QString::number(code);
    toon_melding(
        melding_fout, tijdelijk_geef_locatie_omschrijving(module, deel, naam),
        QStringLiteral("Fout ") + nr + QStringLiteral(", afscherming nr niet gedefinieerd fout, ") + c,
        QString(), QStringLiteral("Error ") + nr + QStringLiteral(", shield number not defined, ") + c,
        QString(),
        QStringLiteral("Fehler  ") + nr + QStringLiteral(", Abschirmungsnummer nicht definiert, ") + c,
        QString());
  }
  code = 1;
  return false;
}

QString tijdelijk_geef_locatie_omschrijving(int, int, const QString&) {
  return QString();
}

void tijdelijk_geef_modulenaam(int module, QString& tekst) {
  const QString nr = QString::number(module);
  switch (taal_index) {
    case 0:
      tekst = QStringLiteral(" -fout") + nr + QLatin1Char('-');
      break;
    case 1:
      tekst = QStringLiteral(" -error") + nr + QLatin1Char('-');
      break;
    case 2:
      tekst = QStringLiteral(" -Fehler") + nr + QLatin1Char('-');
      break;
    default:
      tekst = nr;
  }
}

QString tijdelijk_dataalg_map;

QString tijdelijk_geef_dataalg_map() {
  if (!tijdelijk_dataalg_map.isEmpty()) return tijdelijk_dataalg_map;
  return referentie_dataalg_map();
}

tijdelijk_lijstinfoHelp tijdelijk_helpinfo;
int tijdelijk_help_getoond = 0;

void tijdelijk_wis_helpinfo() {
  tijdelijk_helpinfo = tijdelijk_lijstinfoHelp();
}

void tijdelijk_check_helptoets(int toets) {
  if (toets == 112) ++tijdelijk_help_getoond;
}

tijdelijk_Tinfotekst_al_form tijdelijk_infotekst_al_form;

int tijdelijk_Tinfotekst_al_form::ShowModal() {
  ++aantal_getoond;
  return 1;
}
