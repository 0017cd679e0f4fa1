#pragma once
// The update check: which version the update server offers, whether it is newer than this one, and
// the download of its setup to a file the user chose. The program never runs what it downloads: the
// user installs it. Both addresses are settings ("update_versielijst_adres", "update_setup_adres")
// and only https is fetched. The version list is plain text, one entry a line, counted from 0:
//   1 the newest version (a.b.c-d), 3 the size of its setup in bytes, 4 the setup's SHA-256 in hex,
//   6, 7, 8 what is new in it in Dutch, English and German; 0, 2 and 5 are free.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

// Four whole numbers written a.b.c-d, nothing else.
bool is_versietekst(const QString& tekst);

// Splits a.b.c-d into its four numbers; a part that is not a whole number is reported with its
// numbered program-error message and the next part is still read. Only for texts of that form.
void parse_versie(const QString& tekst, int& a, int& b, int& c, int& d);

// True when version `tekst1` is older than `tekst2`: the four numbers compared in order, each as a
// number (7.6.10 is newer than 7.6.9 and older than 7.7.0). Equal versions are not older.
bool is_versie_ouder(const QString& tekst1, const QString& tekst2);

// The version list is a few hundred bytes; anything over this is not one and is not read on.
constexpr qint64 versielijst_grootste = 64 * 1024;

struct Versielijst {
  enum class Stand { geen_adres, onveilig_adres, geen_verbinding, leeg, te_groot, onbruikbaar, goed };
  Stand stand = Stand::geen_adres;
  QString versie;                // entry 1
  qint64 grootte = 0;            // entry 3, at least 1
  QByteArray sha256;             // entry 4, 32 bytes
  std::array<QString, 3> nieuw;  // entries 6, 7, 8
};

// Fetches and checks the version list from the address in the settings.
Versielijst haal_versielijst();

// What the update manager shows after a fetch.
struct UpdateStand {
  QString online_versie;  // the version on offer, or why there is none
  QString eigen_versie;
  QString nieuw;         // what is new, in the current language
  bool nieuwer = false;  // the list was fetched and offers a newer version: the download may start
  bool update_melden = true;
  bool via_proxy = false;
};

// Fetches the list and reads the two settings of the update manager; a "updatemelden" that is
// neither "ja" nor "nee" becomes "ja".
UpdateStand bepaal_update_stand();

void schrijf_update_melden(bool melden);
// Sets `via_proxy` and stores it.
void schrijf_via_proxy(bool proxy);

// The two notices before a download; false when the user chose not to go on.
bool bevestig_setup_download();

// The file name the save dialog proposes for the setup of `versie`.
QString voorgestelde_setup_naam(const QString& versie);

enum class SetupDownload {
  geen_verbinding,
  niet_gedownload,
  onvolledig,
  te_groot,
  controlesom_fout,
  afgebroken,
  gelukt
};

// What the window does while the setup comes in: `voortgang` gets the bytes so far and the size the
// list announced; `afbreken` is asked as the transfer goes and stops it when true (Cancel).
struct DownloadVolgen {
  std::function<void(qint64, qint64)> voortgang;
  std::function<bool()> afbreken;
};

// Fetches the list again and streams the setup into a temporary file beside `bestand`, refusing more
// bytes than the list announced, and checks its size and SHA-256 against the list as it comes in; only
// a setup that matches becomes `bestand`. Every failure but a cancel is reported; nothing of a failed
// or cancelled download is left.
SetupDownload download_setup(const QString& bestand, const DownloadVolgen& volgen = {});

// After a good download: asks whether Ampora should close now. True for "close".
bool vraag_afsluiten_na_download(const QString& bestand);
