#include <QPagedPaintDevice>

#include <gtest/gtest.h>

#include "ui/qt_canvas.h"

// The printer comes from the module beside the program, at the high resolution a printout is made in, and
// the canvas keeps the one it made.
TEST(PrinterModule, GivesTheHighResolutionPrinter) {
  QtCanvas canvas;
  Printer* printer = canvas.printer();
  ASSERT_NE(printer, nullptr) << canvas.printer_fout().toStdString();
  EXPECT_TRUE(canvas.printer_fout().isEmpty());
  EXPECT_GE(printer->apparaat().logicalDpiX(), 300);
  EXPECT_EQ(canvas.dpi_x(), printer->apparaat().logicalDpiX());
  EXPECT_EQ(canvas.printer(), printer);
}
