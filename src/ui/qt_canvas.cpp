#include "qt_canvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "qt_module.h"
#include "qt_vormgeving.h"

namespace {
// Printers cannot print up to the edge of the sheet; a PDF keeps a comparable margin.
constexpr double pdf_marge_mm = 5.0;
constexpr int pdf_dpi = 600;

// The print module, loaded once when the printer is first asked for.
const ModuleIngang& print_module() {
  static const ModuleIngang m = laad_module_ingang(print_module_bestand, printer_maker_naam, "print");
  return m;
}
}  // namespace

QtCanvas::QtCanvas() = default;

Printer* QtCanvas::printer() const {
  if (!printer_ && print_module().ingang)
    printer_.reset(reinterpret_cast<PrinterMaker>(print_module().ingang)());
  return printer_.get();
}

QString QtCanvas::printer_fout() const {
  return print_module().fout;
}

QtCanvas::~QtCanvas() {
  if (painter_.isActive()) painter_.end();
}

QString QtCanvas::pdf_bestand() const {
  if (!pdf_uitvoer_.isEmpty()) return pdf_uitvoer_;
  if (printer2pdf && !pdf_bestandsnaam.isEmpty()) {
    QString naam = pdf_bestandsnaam;
    check_extensie(naam, QStringLiteral("pdf"), false, true);
    return naam;
  }
  if (printer_ && printer_->drukt_pdf()) return printer_->uitvoerbestand();
  return {};
}

bool QtCanvas::begin_document(bool staand) {
  if (painter_.isActive()) painter_.end();
  pdf_.reset();
  pdf_inhoud_.reset();
  pdf_bestand_.reset();
  const QPageLayout::Orientation richting = staand ? QPageLayout::Portrait : QPageLayout::Landscape;
  const QString pdf = pdf_bestand();
  if (!pdf.isEmpty() && (!printer_ || printer_->uitvoerbestand() != pdf)) {
    pdf_bestand_ = std::make_unique<QSaveFile>(pdf);
    // A writable file in a folder where no other file can be made is written in place, as before.
    pdf_bestand_->setDirectWriteFallback(true);
    // Unbuffered: a buffered write that fails at the flush is not reported, and the short file is kept.
    if (!pdf_bestand_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      pdf_bestand_.reset();
      return false;
    }
    pdf_inhoud_ = std::make_unique<QBuffer>();
    pdf_inhoud_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(pdf_inhoud_.get());
    pdf_->setResolution(pdf_dpi);
    pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), richting,
                                    QMarginsF(pdf_marge_mm, pdf_marge_mm, pdf_marge_mm, pdf_marge_mm),
                                    QPageLayout::Millimeter));
    pdf_->setCreator(QStringLiteral("Ampora"));
    if (!painter_.begin(pdf_.get())) {
      pdf_.reset();
      pdf_inhoud_.reset();
      pdf_bestand_.reset();
      return false;
    }
  } else {
    Printer* p = printer();
    if (!p) return false;
    p->apparaat().setPageOrientation(richting);
    if (!painter_.begin(&p->apparaat())) return false;
  }
  painter_.setPen(Qt::black);
  painter_.setFont(qfont());
  return true;
}

void QtCanvas::nieuwe_pagina() {
  if (!painter_.isActive()) return;
  if (pdf_)
    pdf_->newPage();
  else if (Printer* p = printer())
    p->apparaat().newPage();
}

bool QtCanvas::einde_document() {
  bool gelukt = !painter_.isActive() || painter_.end();
  pdf_.reset();
  if (pdf_bestand_) {
    const QByteArray& data = pdf_inhoud_->data();
    gelukt = gelukt && pdf_bestand_->write(data) == data.size();
    // A document that did not end whole leaves the old file as it was.
    if (!gelukt) pdf_bestand_->cancelWriting();
    gelukt = pdf_bestand_->commit() && gelukt;
  }
  pdf_inhoud_.reset();
  pdf_bestand_.reset();
  return gelukt;
}

QPaintDevice* QtCanvas::apparaat() const {
  if (pdf_) return pdf_.get();
  if (Printer* p = printer()) return &p->apparaat();
  // Without the print module nothing prints: the measures are those of a blank picture.
  static QImage geen(1, 1, QImage::Format_RGB32);
  return &geen;
}

QFont QtCanvas::qfont() const {
  QFont f(qt_lettertype(font_.naam));
  f.setPointSize(std::max(1, font_.grootte));
  f.setBold(font_.vet);
  f.setItalic(font_.cursief);
  f.setUnderline(font_.onderstreept);
  return f;
}

void QtCanvas::zet_font(const PrintFont& font) {
  font_ = font;
  if (painter_.isActive()) painter_.setFont(qfont());
}

int QtCanvas::tekst_hoogte(const QString& tekst) {
  (void)tekst;
  return QFontMetrics(qfont(), apparaat()).height();
}

int QtCanvas::tekst_breedte(const QString& tekst) {
  return QFontMetrics(qfont(), apparaat()).horizontalAdvance(tekst);
}

void QtCanvas::tekst(int x, int y, const QString& tekst) {
  if (!painter_.isActive()) return;
  painter_.drawText(x, y + QFontMetrics(qfont(), apparaat()).ascent(), tekst);
}

void QtCanvas::lijn(int x1, int y1, int x2, int y2) {
  if (painter_.isActive()) painter_.drawLine(x1, y1, x2, y2);
}

QSize QtCanvas::afbeelding_grootte(const QString& bestand) {
  return QImageReader(bestand).size();
}

bool QtCanvas::afbeelding(const QRect& doel, const QString& bestand) {
  if (!painter_.isActive()) return false;
  const QImage beeld = QImageReader(bestand).read();
  if (beeld.isNull()) return false;
  painter_.drawImage(doel, beeld);
  return true;
}

int QtCanvas::pagina_breedte() const {
  return apparaat()->width();
}
int QtCanvas::pagina_hoogte() const {
  return apparaat()->height();
}
int QtCanvas::dpi_x() const {
  return apparaat()->logicalDpiX();
}
int QtCanvas::dpi_y() const {
  return apparaat()->logicalDpiY();
}

int QtCanvas::scherm_dpi_x() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? std::max(1, qRound(s->logicalDotsPerInchX())) : 96;
}

int QtCanvas::scherm_dpi_y() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? std::max(1, qRound(s->logicalDotsPerInchY())) : 96;
}
