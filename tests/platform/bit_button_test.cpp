/*
 * Checks how a BitButton turns a folder and a glyph name into the picture it shows. Each glyph
 * bitmap holds two pictures side by side, the left for the enabled button and the right for the
 * disabled one. The tests set folder and name through methods or Qt properties, then hand the
 * shown pixmap to ExpectHalf, which loads the same resource on its own and compares pixel by
 * pixel. The bitmaps must be linked into the test program as Qt resources for this to work.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "platform/bit_button.h"

namespace {

using quorvel::BitButton;

const QRgb Olive = qRgb(128, 128, 0);
const QString Bitmaps = QStringLiteral(":/bitmaps");

// Checks a glyph half against the resource bitmap itself: olive is transparent, all else as drawn.
void ExpectHalf(const QPixmap& glyph, const QString& resource, int half)
{
    const QImage bitmap = QImage(Bitmaps + QLatin1Char('/') + resource).convertToFormat(QImage::Format_RGB32);
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next check.
    ASSERT_FALSE(bitmap.isNull());
    const int width = bitmap.width() / 2;
    const QImage shown = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(width, bitmap.height()));
    int transparent = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // For a bitmap 36 wide, width is 18, so half 1 reads source columns 18 to 35 while x
            // runs from 0 to 17.
            const QRgb source = bitmap.pixel(half * width + x, y);
            const QRgb pixel = shown.pixel(x, y);
            if (qRgb(qRed(source), qGreen(source), qBlue(source)) == Olive) {
                ++transparent;
                ASSERT_EQ(qAlpha(pixel), 0) << x << "," << y;
            } else {
                // The source alpha is forced to 255, so this also demands that a pixel of any
                // other colour is fully opaque.
                ASSERT_EQ(pixel, source | 0xFF000000u) << x << "," << y;
            }
        }
    }
    // Without one olive pixel in the half, the transparency branch would never have run and the
    // test would prove nothing about it.
    EXPECT_GT(transparent, 0);
}

TEST(BitButton, ShowsTheFirstHalfWhileEnabledAndTheSecondWhileDisabled)
{
    struct Case {
        const char* name;
        const char* resource;
        int side;
    };
    // Mixed case in the names shows that the lookup ignores case, while the resource is always the
    // upper-case name. The side is half the bitmap's width.
    const Case cases[] = { { "Start", "START", 18 }, { "stop", "STOP", 18 }, { "Retry", "RETRY", 18 },
        { "ADD", "ADD", 16 }, { "Copy", "COPY", 16 }, { "save", "SAVE", 16 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitButton button;
        button.SetGlyphFolder(Bitmaps);
        button.SetGlyph(QString::fromLatin1(c.name));
        EXPECT_EQ(button.iconSize(), QSize(c.side, c.side));
        ExpectHalf(button.ShownGlyph(), QString::fromLatin1(c.resource), 0);
        button.setEnabled(false);
        ExpectHalf(button.ShownGlyph(), QString::fromLatin1(c.resource), 1);
        // What the style paints comes from the icon, so its disabled picture must be the second half too.
        ExpectHalf(button.icon().pixmap(button.iconSize(), QIcon::Disabled), QString::fromLatin1(c.resource), 1);
        button.setEnabled(true);
        ExpectHalf(button.icon().pixmap(button.iconSize(), QIcon::Normal), QString::fromLatin1(c.resource), 0);
    }
}

TEST(BitButton, GlyphPropertyReloadsAndAnUnknownNameShowsNone)
{
    BitButton button;
    button.setProperty("glyphFolder", Bitmaps);
    button.setProperty("glyph", QStringLiteral("Start"));
    EXPECT_EQ(button.GlyphName(), QStringLiteral("Start"));
    const QImage start = button.ShownGlyph().toImage();
    button.SetGlyph(QStringLiteral("Stop"));
    EXPECT_NE(button.ShownGlyph().toImage(), start);
    ExpectHalf(button.ShownGlyph(), QStringLiteral("STOP"), 0);

    button.SetGlyph(QStringLiteral("NoSuchGlyph"));
    EXPECT_EQ(button.property("glyph").toString(), QStringLiteral("NoSuchGlyph"));
    EXPECT_TRUE(button.ShownGlyph().isNull());
    EXPECT_TRUE(button.icon().isNull());
    // Painting with a null glyph has to work as well; the test passes here if the call simply
    // returns.
    button.RepaintNow();
}

TEST(BitButton, TakesTheGlyphFolderBeforeOrAfterTheName)
{
    BitButton nameFirst;
    nameFirst.SetGlyph(QStringLiteral("Start"));
    // No folder is set yet, so the name finds nothing; the name is kept and looked up again once
    // the folder arrives.
    EXPECT_TRUE(nameFirst.ShownGlyph().isNull());
    nameFirst.setProperty("glyphFolder", Bitmaps);
    EXPECT_EQ(nameFirst.GlyphFolder(), Bitmaps);
    ExpectHalf(nameFirst.ShownGlyph(), QStringLiteral("START"), 0);

    BitButton otherFolder;
    otherFolder.SetGlyphFolder(QStringLiteral(":/icons"));
    otherFolder.SetGlyph(QStringLiteral("Start"));
    EXPECT_TRUE(otherFolder.ShownGlyph().isNull());
}

} // namespace
