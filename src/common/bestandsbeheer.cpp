// Files as a whole: their bytes, replacing them safely, copying, deleting and protecting them, their size,
// date and extension, and the documents folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "melding.h"
#include "platform.h"
#include "register.h"
#include "instellingen.h"
#include "tekstbestand.h"

namespace {
const QLatin1String tijdelijk_merk(".ampora-");
const QLatin1String tijdelijk_einde(".tmp");

QString tijdelijke_naam(const QString& naam) {
  static constexpr char tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString t = naam + tijdelijk_merk;
  for (int i = 0; i < 6; ++i) t += QLatin1Char(tekens[QRandomGenerator::global()->bounded(62)]);
  return t + tijdelijk_einde;
}

bool schrijf_alles(int fd, const char* p, qsizetype rest) {
  while (rest > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(std::min<qsizetype>(rest, qsizetype(1) << 24)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    rest -= n;
  }
  return true;
}
}  // namespace

bool lees_bestand_bytes(const QString& naam, QByteArray& inhoud, int& fout_nr) {
  inhoud.clear();
  const int fd = ::open(QFile::encodeName(naam).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fout_nr = errno;
    return false;
  }
  char buf[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fout_nr = errno;  // a folder gives EISDIR here
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    inhoud.append(buf, n);
  }
  ::close(fd);
  fout_nr = 0;
  return true;
}

void ruim_tijdelijke_kopieen_op(const QString& naam) {
  const QFileInfo doel(naam);
  QDir map = doel.absoluteDir();
  const QString begin = doel.fileName() + tijdelijk_merk;
  map.setNameFilters({begin + QStringLiteral("??????") + tijdelijk_einde});
  for (const QString& n : map.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    bool eigen = n.size() == begin.size() + 6 + tijdelijk_einde.size();
    for (qsizetype i = begin.size(); eigen && i < begin.size() + 6; ++i)
      eigen = n[i].isLetterOrNumber() && n[i].unicode() < 128;
    if (eigen) QFile::remove(map.filePath(n));
  }
}

namespace {
// Through a link the file it points to is the user's file: it is replaced, and the link stays.
QString pad_achter_koppeling(const QString& naam) {
  const QFileInfo fi(naam);
  if (!fi.isSymLink()) return naam;
  const QString doel = fi.canonicalFilePath();
  return doel.isEmpty() ? fi.symLinkTarget() : doel;
}
}  // namespace

// The writing thread of a piecewise write: two pieces' room, filled by the maker and emptied by the
// thread, in order. While the maker is busy the thread also asks the disk to keep what it has so far (on
// a virtual disk that flush costs about as long as the writing), so that the wait at the end is for the
// last pieces only.
class VeiligeSchrijver::Achtergrond {
 public:
  explicit Achtergrond(VeiligeSchrijver& w) : w_(w), vrij_(2), draad_([this] { werk(); }) {}
  ~Achtergrond() {
    {
      std::lock_guard<std::mutex> slot(m_);
      klaar_ = true;
    }
    werk_.notify_one();
    draad_.join();
  }
  void geef(const char* data, qsizetype n) {
    std::unique_lock<std::mutex> slot(m_);
    vrij_gekomen_.wait(slot, [this] { return !vrij_.empty(); });
    std::vector<char> stuk = std::move(vrij_.back());
    vrij_.pop_back();
    slot.unlock();
    stuk.assign(data, data + n);
    slot.lock();
    rij_.push_back(std::move(stuk));
    slot.unlock();
    werk_.notify_one();
  }

 private:
  void werk() {
    for (;;) {
      std::vector<char> stuk;
      {
        std::unique_lock<std::mutex> slot(m_);
        werk_.wait(slot, [this] { return klaar_ || !rij_.empty(); });
        if (rij_.empty()) return;
        stuk = std::move(rij_.front());
        rij_.pop_front();
      }
      w_.schrijf_nu(stuk.data(), static_cast<qsizetype>(stuk.size()));
      bool leeg = false;
      {
        std::lock_guard<std::mutex> slot(m_);
        vrij_.push_back(std::move(stuk));
        leeg = rij_.empty();
      }
      vrij_gekomen_.notify_one();
      if (leeg && w_.geschreven_ - gesynct_ >= (qint64(2) << 20)) {
        ::fdatasync(w_.fd_);
        gesynct_ = w_.geschreven_;
      }
    }
  }
  VeiligeSchrijver& w_;
  std::mutex m_;
  std::condition_variable werk_, vrij_gekomen_;
  std::vector<std::vector<char>> vrij_;
  std::deque<std::vector<char>> rij_;
  bool klaar_ = false;
  qint64 gesynct_ = 0;
  std::thread draad_;
};

VeiligeSchrijver::VeiligeSchrijver(const QString& opgegeven, bool rechten_houden, bool op_achtergrond)
    : naam_(pad_achter_koppeling(opgegeven)) {
  ruim_tijdelijke_kopieen_op(naam_);
  doel_ = QFile::encodeName(naam_);
  for (int poging = 0; poging < 100 && fd_ < 0; ++poging) {
    tijdelijk_ = QFile::encodeName(tijdelijke_naam(naam_));
    fd_ = ::open(tijdelijk_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    fout_nr_ = errno;
    return;
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat st {};
  if (rechten_houden && ::stat(doel_.constData(), &st) == 0 && S_ISREG(st.st_mode))
    ::fchmod(fd_, st.st_mode & 07777);
  op_achtergrond_ = op_achtergrond;
}

VeiligeSchrijver::~VeiligeSchrijver() {
  achtergrond_.reset();
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(tijdelijk_.constData());
}

bool VeiligeSchrijver::schrijf(const char* data, qsizetype n) {
  if (fd_ < 0 || fout_nr_ != 0) return false;
  // The first piece goes out at once: a file of one piece needs no thread.
  if (op_achtergrond_ && stukken_++ > 0) {
    if (!achtergrond_) achtergrond_ = std::make_unique<Achtergrond>(*this);
    achtergrond_->geef(data, n);
    return true;
  }
  return schrijf_nu(data, n);
}

bool VeiligeSchrijver::schrijf_nu(const char* data, qsizetype n) {
  if (fout_nr_ != 0) return false;
  if (!schrijf_alles(fd_, data, n)) {
    fout_nr_ = errno;
    return false;
  }
#if defined(__linux__)
  // The disk starts on what is written while the rest is made, so the wait at the end is for the
  // last piece only.
  ::sync_file_range(fd_, geschreven_, n, SYNC_FILE_RANGE_WRITE);
#endif
  geschreven_ += n;
  return true;
}

bool VeiligeSchrijver::voltooi(QString& fout) {
  achtergrond_.reset();  // every piece handed over is written (or failed) first
  if (fd_ < 0) {
    fout = geef_io_fouttekst(fout_nr_);
    return false;
  }
  bool gelukt = fout_nr_ == 0 && ::fsync(fd_) == 0;
  if (!gelukt && fout_nr_ == 0) fout_nr_ = errno;
  if (::close(fd_) != 0 && gelukt) {
    gelukt = false;
    fout_nr_ = errno;
  }
  fd_ = -1;
  if (gelukt && ::rename(tijdelijk_.constData(), doel_.constData()) != 0) {
    gelukt = false;
    fout_nr_ = errno;
  }
  if (!gelukt) {
    ::unlink(tijdelijk_.constData());
    fout = geef_io_fouttekst(fout_nr_);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const QByteArray map = QFile::encodeName(QFileInfo(naam_).absolutePath());
  const int map_fd = ::open(map.constData(), O_RDONLY | O_CLOEXEC);
  if (map_fd >= 0) {
    ::fsync(map_fd);
    ::close(map_fd);
  }
  return true;
}

bool schrijf_bestand_veilig(const QString& opgegeven, const QByteArray& inhoud, QString& fout,
                            bool rechten_houden) {
  VeiligeSchrijver w(opgegeven, rechten_houden);
  w.schrijf(inhoud.constData(), inhoud.size());
  return w.voltooi(fout);
}

bool is_bestand_leesbaar(const QString& naam) {
  if (naam.isEmpty()) return false;
  const QFileInfo fi(naam);
  return fi.isFile() && fi.isReadable();
}

bool is_alleen_lezen(const QString& naam) {
  const QFileInfo fi(naam);
  return !fi.exists() || !fi.isWritable();
}

bool zet_alleen_lezen(const QString& naam, bool alleen_lezen) {
  if (!is_bestand_leesbaar(naam)) return true;
  QFile f(naam);
  QFileDevice::Permissions p = f.permissions();
  const bool nu = !(p & QFileDevice::WriteOwner);
  if (nu == alleen_lezen) return true;
  const auto schrijf = QFileDevice::WriteOwner | QFileDevice::WriteUser;
  p = alleen_lezen ? (p & ~schrijf) : (p | schrijf);
  if (f.setPermissions(p)) return true;
  const QString fout = geef_io_fouttekst(EACCES);
  const QString q = QStringLiteral("\"") + naam + QStringLiteral("\"");
  toon_melding(melding_fout, QString(), fout + QStringLiteral(" bestand:  ") + q,
               QStringLiteral("Tijdens poging om de bestand te zetten op alleen lezen"),
               fout + QStringLiteral(" file:  ") + q, QStringLiteral("While trying to set file to readonly"),
               fout + QStringLiteral(" Datei:  ") + q, QStringLiteral("Während Versuch Datei auf readonly zu setzen"));
  return false;
}

bool verwijder_bestand(const QString& naam, bool melden, bool eerst_schrijfbaar) {
  if (eerst_schrijfbaar) zet_alleen_lezen(naam, false);
  if (QFile::remove(naam)) return true;
  if (melden)
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Check tijdens bestand verwijderen procedure\r Fout verwijderen bestand:"), naam,
                 QStringLiteral("Check while delete file procedure\r Error deleting file:"), naam,
                 QStringLiteral("Kontrolle, während des Löschvorgangs einer Datei function\r Fehler abnehmen Datei"),
                 naam);
  return false;
}

bool kopieer_bestand(const QString& bron, const QString& doel, bool vervangen, bool vragen, bool stoppen,
                     bool melden) {
  auto stop = [&] {
    if (stoppen) platform().programma_stoppen(3);
    return false;
  };
  QByteArray inhoud;
  int fout_nr = 0;
  if (!lees_bestand_bytes(bron, inhoud, fout_nr)) {
    if (melden) {
      const QString fout = geef_io_fouttekst(fout_nr);
      toon_melding(melding_fout, QString(),
                   QStringLiteral("Check 1 tijdens het kopieren van een bestand procedure, het bronbestand\r") + fout, bron,
                   QStringLiteral("Check 1 while copying file procedure, source file\r") + fout, bron,
                   QStringLiteral("Kontrolle 1 während des Kopierens einer Datei, Quelle datei\r") + fout, bron);
    }
    return stop();
  }
  if (QFileInfo::exists(doel)) {
    // Without the replace flag an existing destination is never overwritten.
    if (!vervangen) return false;
    if (vragen) {
      const QString r2 = QStringLiteral("[") + doel + QStringLiteral("]");
      const int antwoord =
          toon_melding(melding_vraag, QString(), QStringLiteral("Het doelbestand bestaat reeds.   Overschrijven?"), r2,
                       QStringLiteral("Destination file exists.   Overwrite?"), r2,
                       QStringLiteral("Zieldatei existiert.   Überschreiben?"), r2, QStringLiteral("&Ja"),
                       QStringLiteral("&Nee"), QString(), 2);
      if (antwoord != melding_knop1) return false;
    }
  }
  // The copy goes to a temporary name and replaces the destination only when complete, so a failed
  // copy (a full disk) leaves the old destination as it was.
  QString fout;
  if (!schrijf_bestand_veilig(doel, inhoud, fout, false)) {
    if (melden)
      toon_melding(melding_fout, QString(), QStringLiteral("Fout 3 tijdens het kopieren een bestand: ") + bron,
                   QStringLiteral("naar: ") + doel + QStringLiteral("\r") + fout,
                   QStringLiteral("Error 3 while copying file: ") + bron,
                   QStringLiteral("to: ") + doel + QStringLiteral("\r") + fout,
                   QStringLiteral("Fehler 3, während des Kopierens einer Datei: ") + bron,
                   QStringLiteral("zu: ") + doel + QStringLiteral("\r") + fout);
    // A failed copy is never reported as success, whether or not it was shown.
    return stop();
  }
  TekstBestand t;
  if (melden && !t.open_lezen(doel, &fout_nr)) {
    const QString tekst = geef_io_fouttekst(fout_nr);
    toon_melding(melding_fout, QString(), QStringLiteral("Fout4 tijdens kopieren.  \r") + tekst, doel,
                 QStringLiteral("Error 4 while copying file.  \r") + tekst, doel,
                 QStringLiteral("Fehler 4 während des Kopierens von Datei.  \r") + tekst, doel);
    return stop();
  }
  return true;
}

qint32 geef_bestandsgrootte(const QString& naam) {
  const QFileInfo fi(naam);
  if (!fi.exists()) return -1;
  return static_cast<qint32>(qMin<qint64>(fi.size(), std::numeric_limits<qint32>::max()));
}

QString geef_bestandsdatum(const QString& naam) {
  const QFileInfo fi(naam);
  if (!fi.exists()) return QStringLiteral("00000000");
  return fi.lastModified().toString(QStringLiteral("yyyyMMdd"));
}

bool check_extensie(QString& naam, const QString& extensie, bool strippen, bool toevoegen) {
  if (naam.size() < 5) return false;
  const QString ext = extensie.left(3).toUpper();
  const QString n = naam.toUpper();
  if (n[n.size() - 4] == QLatin1Char('.') && n.right(3) == ext) {
    if (strippen) naam.chop(4);
    return true;
  }
  if (toevoegen) naam += QLatin1Char('.') + ext;
  return false;
}

QString geef_mijn_documenten_map() {
  if (lees_registry_string(registersleutel, QStringLiteral("mydocs_alternatief_janee")) == QStringLiteral("ja"))
    return lees_registry_string(registersleutel, QStringLiteral("mydocs_alternatief_path"));
  schrijf_registry_string(registersleutel, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("nee"));
  QString pad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (pad.size() < 2) {
    // No documents folder on this desktop: the home folder serves, and the user can choose another in the settings.
    pad = QDir::homePath();
  }
  QDir().mkpath(pad);
  if (pad.endsWith(QLatin1Char('/')) && pad.size() > 1) pad.chop(1);
  return pad;
}
