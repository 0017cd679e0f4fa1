#include "qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QToolTip>
#include <QUrl>
#include <QWidget>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/registercatalogus.h"
#include "ui/qt_module.h"
#include "ui/qt_vormgeving.h"
#include "http/http_ophalen.h"

namespace {

// Shows every plain tool tip for a fixed time.
class HintFilter : public QObject {
 public:
  HintFilter(int zichtbaar_ms, QObject* ouder) : QObject(ouder), zichtbaar_ms_(zichtbaar_ms) {}
  void zet_tijd(int ms) { zichtbaar_ms_ = ms; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), zichtbaar_ms_);
    return true;
  }

 private:
  int zichtbaar_ms_;
};

// The delay before a tool tip shows.
class HintStijl : public QProxyStyle {
 public:
  HintStijl(int pauze_ms) : pauze_ms_(pauze_ms) {}
  int styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                QStyleHintReturn* terug) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return pauze_ms_;
    return QProxyStyle::styleHint(hint, optie, widget, terug);
  }
  QIcon standardIcon(StandardPixmap soort, const QStyleOption* optie, const QWidget* widget) const override {
    const QIcon eigen = stijlicoon(this, soort, optie);
    return eigen.isNull() ? QProxyStyle::standardIcon(soort, optie, widget) : eigen;
  }

 private:
  int pauze_ms_;
};

bool is_gui() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QString veilige_naam(const QString& naam) {
  QString uit;
  for (const QChar c : naam) uit += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
  return uit.isEmpty() ? QStringLiteral("ampora") : uit;
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() {
  for (const auto& [naam, fd] : sloten_) ::close(fd);
}

void QtPlatform::programma_stoppen(int exitcode) {
  std::exit(exitcode);
}

void QtPlatform::verwerk_gebeurtenissen() {
  QCoreApplication::processEvents();
}

void QtPlatform::naar_klembord(const QString& tekst) {
  if (!is_gui()) return;
  if (auto* c = QGuiApplication::clipboard()) c->setText(tekst);
}

QString QtPlatform::van_klembord() {
  if (!is_gui()) return QString();
  auto* c = QGuiApplication::clipboard();
  return c ? c->text() : QString();
}

bool QtPlatform::open_url(const QString& url) {
  const bool met_schema =
      url.contains(QStringLiteral("://")) || url.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
  const QUrl u = met_schema ? QUrl(url) : QUrl::fromLocalFile(url);
  if (!u.isValid()) return false;
  return QDesktopServices::openUrl(u);
}

bool QtPlatform::druk_document(const QString& pad) {
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty()) return false;
  // An absolute path can never be read as an option of the print command.
  return QProcess::startDetached(lp, {QFileInfo(pad).absoluteFilePath()});
}

bool QtPlatform::http_get(const QString& url, QByteArray& inhoud, QString& fout) {
  inhoud.clear();
  HttpStroom stroom;
  stroom.stuk = [&inhoud](const QByteArray& stuk) {
    inhoud += stuk;
    return true;
  };
  if (http_get_stroom(url, stroom, fout)) return true;
  inhoud.clear();
  return false;
}

bool QtPlatform::http_get_stroom(const QString& url, const HttpStroom& stroom, QString& fout) {
  const QUrl u(url);
  const QString schema = u.scheme().toLower();
  if (!u.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
    fout = QStringLiteral("not a web address: ") + url;
    return false;
  }
  static const ModuleIngang module = laad_module_ingang(http_module_bestand, http_ophaler_naam, "web");
  const auto ophalen = reinterpret_cast<HttpOphaler>(module.ingang);
  if (!ophalen) {
    fout = module.fout;
    return false;
  }
  return ophalen(url, stroom, http_tijdslimiet_ms_, is_veilig_webadres, fout);
}

void QtPlatform::zet_wachtcursor(bool aan) {
  if (!is_gui() || !is_gebruikersdraad() || aan == wachtcursor_) return;
  if (aan)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
  wachtcursor_ = aan;
}

double QtPlatform::geef_schermfactor() {
  if (!is_gui()) return 1.0;
  const QScreen* scherm = QGuiApplication::primaryScreen();
  return scherm ? scherm->logicalDotsPerInch() / 96.0 : 1.0;
}

void QtPlatform::zet_hintweergave(quint32 kleur_rgb, int pauze_ms, int zichtbaar_ms) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  QPalette palet = QToolTip::palette();
  palet.setColor(QPalette::ToolTipBase, QColor::fromRgb(kleur_rgb));
  palet.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(palet);
  QApplication::setStyle(new HintStijl(pauze_ms));
  if (auto* filter = static_cast<HintFilter*>(hintfilter_)) {
    filter->zet_tijd(zichtbaar_ms);
  } else {
    hintfilter_ = new HintFilter(zichtbaar_ms, app);
    app->installEventFilter(hintfilter_);
  }
}

bool QtPlatform::neem_instantieslot(const QString& naam) {
  const QString sleutel = veilige_naam(naam);
  if (sloten_.count(sleutel)) return false;
  QString map = instantiemap_;
  if (map.isEmpty()) map = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (map.isEmpty()) map = QDir::tempPath();
  QDir().mkpath(map);
  // A lock on an open file: the system lets go of it when the process ends, however it ends, so a
  // crashed run never keeps the next one out, and taking it writes nothing to disk.
  const QByteArray pad = QFile::encodeName(map + QLatin1Char('/') + sleutel + QStringLiteral(".lock"));
  const int fd = ::open(pad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  sloten_[sleutel] = fd;
  return true;
}

bool QtPlatform::start_rekenmachine() {
  for (const char* naam : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
    const QString pad = QStandardPaths::findExecutable(QLatin1String(naam));
    if (!pad.isEmpty()) return QProcess::startDetached(pad, {});
  }
  return false;
}
