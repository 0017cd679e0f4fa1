#include <QApplication>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

#include "ui/qt_vormgeving.h"

// The style's pictures read the short way look exactly as the style's own icons at that size, including
// sizes between and beyond the ones Qt ships, where the icon scales.
TEST(Stijlplaatje, LooksAsTheStylesIconAtEverySize) {
  for (QStyle::StandardPixmap soort :
       {QStyle::SP_ArrowBack, QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView, QStyle::SP_TrashIcon})
    for (int px : {16, 18, 24, 28, 32, 40, 150}) {
      const QImage verwacht =
          QApplication::style()->standardIcon(soort).pixmap(px).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage gekregen = stijlplaatje(nullptr, soort, px).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(gekregen.size(), verwacht.size()) << soort << " at " << px;
      EXPECT_TRUE(gekregen == verwacht) << soort << " at " << px;
    }
}
