#pragma once
#include "instellingen.h"
// Small text routines, the short words that texts insert in the current language, and today's date.
#include <QDate>
#include <QString>

// True when lengths are shown in metres, false in feet (stored in metres either way).
extern bool eenheden_metrisch;

// Texts. None changes its argument.
QString knip_string(const QString& tekst, int lengte);
QString vul_aan_met_spaties(const QString& tekst, int lengte);
QString lijn_rechts_uit(const QString& tekst, int breedte);
QString trim_spaties(const QString& tekst);  // never below 2 characters
QString maak_hoofdletters(const QString& tekst);  // a-z, à-ý (÷ too) and ß -> "SS"
// maak_hoofdletters(a) == maak_hoofdletters(b), without making the texts.
bool is_gelijk_in_hoofdletters(QStringView a, QLatin1String b);
QString verwijder_teken(const QString& tekst, QChar teken);
bool is_toegestaan_teken(QChar teken, bool leestekens, bool accenten, bool scheidingstekens);
QString vervang_ongeldige_tekens(const QString& tekst, bool leestekens, bool accenten, bool scheidingstekens);
QString verdubbel_ampersand(const QString& tekst);
bool check_zelfde_einde(const QString& a, const QString& b, int aantal);

// Words in the language `taal_index`; empty where a language has none.
QString geef_ja_nee(bool waar, int breedte = 0);
QString geef_nvt();
QString geef_bijv();
QString geef_mbt();
QString geef_ipv();
QString geef_geen(int vorm);  // 0 before a masculine or neuter noun, 1 alone, 2 before a feminine noun
QString geef_standaard();
QString geef_sec();
QString geef_wacht_op_berekening();
QString geef_ingesteld_op(bool met_voorzetsel);
QString geef_parallel();
QString geef_aantal(bool hoofdletter);
QString geef_softstarter(bool hoofdletter);
QString geef_ster_driehoek(bool hoofdletter);
QString geef_freq_omvormer(bool hoofdletter);
QString geef_automaat(bool meervoud);
QString geef_zekering(bool meervoud);
QString geef_automaat_of_zekering(bool zekering, bool meervoud);
QString geef_afdrukken();
QString geef_nog_niet_berekend();
QString geef_lengte_eenheid();

// Today as text: 1 "7 mrt 2024" (month by language), 2 "20240307", 3 the system's short date.
// The flags move the date one day on and one day back (format 3 ignores them, with a message).
QString huidige_tijd(int soort, bool morgen = false, bool gisteren = false);
QString datum_tekst(const QDate& datum, int soort, bool morgen = false, bool gisteren = false);

// The text of the current language; languages without their own text take the English one.
inline QString kies_taal(const QString& nl, const QString& en, const QString& de) {
  if (taal_index == 0) return nl;
  if (taal_index == 2) return de;
  return en;
}
// Only the text chosen is decoded.
inline QString kies_taal(const char* nl, const char* en, const char* de) {
  return QString::fromUtf8(taal_index == 0 ? nl : taal_index == 2 ? de : en);
}

// The text of the current language for Dutch, English and German only; empty otherwise.
inline QString kies_taal_of_leeg(const QString& nl, const QString& en, const QString& de) {
  if (taal_index == 0) return nl;
  if (taal_index == 1) return en;
  if (taal_index == 2) return de;
  return QString();
}
