#include "print/printer_module.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinter : public Printer {
 public:
  QPagedPaintDevice& apparaat() override { return printer_; }
  QString uitvoerbestand() const override { return printer_.outputFileName(); }
  bool drukt_pdf() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  bool kies() override {
    QPrintDialog dialoog(&printer_);
    return dialoog.exec() == QDialog::Accepted;
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

extern "C" Q_DECL_EXPORT Printer* ampora_maak_printer() {
  return new QtPrinter;
}
