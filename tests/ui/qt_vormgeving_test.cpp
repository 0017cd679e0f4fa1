#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "test_omgeving.h"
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

namespace {
QImage als_argb(const QPixmap& p) {
  return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

// A picture read outright is the picture Qt's own load gives; a file whose name lies about its format, or
// one of another format, is still read, and a missing file gives nothing.
TEST(LeesPlaatje, GivesWhatQtsOwnLoadGives) {
  const QString map = test_data_map() + QStringLiteral("/Pictures/");
  QTemporaryDir tijdelijk;
  ASSERT_TRUE(tijdelijk.isValid());
  const QString vermomd = tijdelijk.filePath(QStringLiteral("eigenlijk_bmp.png"));
  ASSERT_TRUE(QFile::copy(map + QStringLiteral("Star-delta.bmp"), vermomd));
  for (const QString& pad : {map + QStringLiteral("Ampora.png"), map + QStringLiteral("Favorite_on.png"),
                             map + QStringLiteral("Star-delta.bmp"), map + QStringLiteral("Zee_kabel.jpg"), vermomd}) {
    const QPixmap verwacht(pad);
    ASSERT_FALSE(verwacht.isNull()) << pad.toStdString();
    const QPixmap gekregen = lees_plaatje(pad);
    EXPECT_EQ(gekregen.size(), verwacht.size()) << pad.toStdString();
    EXPECT_TRUE(als_argb(gekregen) == als_argb(verwacht)) << pad.toStdString();
  }
  EXPECT_TRUE(lees_plaatje(map + QStringLiteral("bestaat_niet.png")).isNull());
}

// The menu bar's and tool bars' extension buttons get the style's own icon: the same sizes and the same
// pictures, also at sizes between. Right to left, or for another picture, the style goes its own way.
TEST(Stijlicoon, IsTheStylesOwnIcon) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  QStyle* stijl = fusion.get();
  for (QStyle::StandardPixmap soort :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon verwacht = stijl->standardIcon(soort);
    const QIcon gekregen = stijlicoon(stijl, soort, nullptr);
    ASSERT_FALSE(gekregen.isNull()) << soort;
    EXPECT_EQ(gekregen.availableSizes(), verwacht.availableSizes()) << soort;
    for (int px : {5, 8, 12, 16, 20, 32, 48})
      EXPECT_TRUE(als_argb(gekregen.pixmap(px)) == als_argb(verwacht.pixmap(px))) << soort << " at " << px;
  }
  QStyleOption rechts_links;
  rechts_links.direction = Qt::RightToLeft;
  EXPECT_TRUE(stijlicoon(stijl, QStyle::SP_ToolBarHorizontalExtensionButton, &rechts_links).isNull());
  EXPECT_TRUE(stijlicoon(stijl, QStyle::SP_TrashIcon, nullptr).isNull());
}

// The frame picture left ready is found where Qt's own load looks first, so that the group box is drawn from
// it; the key is the one Qt's load files a picture under.
TEST(Stijlplaatjes, GroupBoxFrameIsFoundWhereQtLooks) {
  const QString pad = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  QPixmapCache::clear();
  const QPixmap via_qt(pad);
  ASSERT_FALSE(via_qt.isNull());
  QPixmap gevonden;
  ASSERT_TRUE(QPixmapCache::find(pixmapsleutel(pad), &gevonden));
  EXPECT_EQ(gevonden.cacheKey(), via_qt.cacheKey());

  QPixmapCache::clear();
  bereid_stijlplaatjes_voor();
  ASSERT_TRUE(QPixmapCache::find(pixmapsleutel(pad), &gevonden));
  const QPixmap daarna(pad);
  EXPECT_EQ(daarna.cacheKey(), gevonden.cacheKey());
  EXPECT_TRUE(als_argb(daarna) == als_argb(via_qt));
  QPixmapCache::clear();
}
