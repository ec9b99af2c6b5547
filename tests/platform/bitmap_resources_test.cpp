/*
 * Checks the pictures linked into the program and the function that finds them by name.
 * LoadBitmapResource is given a folder and a name in any case, and its pixmap must equal the image
 * read straight from the stored upper-case path. The other two tests skip that function and read
 * header fields from the raw bytes, because a decoded image no longer tells how the file was
 * stored.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/bitmap_resources.h"
#include "tests/qt_test_support.h"

namespace {

using quorvel::LoadBitmapResource;
using quorvel::test::ReadAll;

const QString Bitmaps = QStringLiteral(":/bitmaps");

// The casts to unsigned char keep a byte of 128 or more from turning negative and spoiling the
// sum. The bytes 04 00 give 4.
int LittleEndian16(const QByteArray& bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

TEST(BitmapResources, LooksUpNamesIgnoringCase)
{
    struct Case {
        const char* name;
        const char* stored;
        QSize size;
    };
    const Case cases[] = {
        { "Start", "START", { 36, 18 } },
        { "Stop", "STOP", { 36, 18 } },
        { "start", "START", { 36, 18 } },
        { "RETRY", "RETRY", { 36, 18 } },
        { "Add", "ADD", { 32, 16 } },
        { "copy", "COPY", { 32, 16 } },
        { "sAVE", "SAVE", { 32, 16 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap bitmap = LoadBitmapResource(Bitmaps, QString::fromLatin1(c.name));
        EXPECT_EQ(bitmap.size(), c.size);
        const QString stored = QStringLiteral(":/bitmaps/") + QString::fromLatin1(c.stored);
        // Both sides are brought to one pixel format first, since QImage compares unequal when
        // formats differ.
        EXPECT_EQ(bitmap.toImage().convertToFormat(QImage::Format_RGB32),
            QImage(stored).convertToFormat(QImage::Format_RGB32));
    }
    // The start of a name is not enough; START must not be found for Sta.
    EXPECT_TRUE(LoadBitmapResource(Bitmaps, QStringLiteral("Sta")).isNull());
    EXPECT_TRUE(LoadBitmapResource(Bitmaps, QString()).isNull());
    // Only the folder given is searched.
    EXPECT_TRUE(LoadBitmapResource(QStringLiteral(":/icons"), QStringLiteral("Start")).isNull());
    EXPECT_TRUE(LoadBitmapResource(QString(), QStringLiteral("Start")).isNull());
}

TEST(BitmapResources, GlyphsAreSixteenColourBitmapsOnOlive)
{
    for (const char* name : { "ADD", "COPY", "SAVE", "START", "STOP", "RETRY" }) {
        SCOPED_TRACE(name);
        const QByteArray bytes = ReadAll(QStringLiteral(":/bitmaps/") + QString::fromLatin1(name));
        ASSERT_GE(bytes.size(), 54);
        EXPECT_TRUE(bytes.startsWith("BM"));
        EXPECT_EQ(LittleEndian16(bytes, 28), 4); // bits per pixel
        const QImage image = QImage::fromData(bytes, "BMP");
        EXPECT_LE(image.colorCount(), 16);
        // The bottom left pixel belongs to the background, so it must have the olive that the
        // button makes transparent.
        EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(128, 128, 0));
    }
}

TEST(BitmapResources, MainIconIsOneSixteenColourImageWithAMask)
{
    const QByteArray bytes = ReadAll(QStringLiteral(":/icons/MAINICON"));
    // An icon file opens with a 6 byte header and a 16 byte entry for each image, so the fields
    // read below need at least 22 bytes.
    ASSERT_GE(bytes.size(), 22);
    EXPECT_EQ(LittleEndian16(bytes, 2), 1); // an icon
    EXPECT_EQ(LittleEndian16(bytes, 4), 1); // one image
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 32);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 32);
    // Bits per pixel, from the entry of the first image.
    EXPECT_EQ(LittleEndian16(bytes, 12), 4);
    // Read as the window reads it, by name alone, with the format told by the content.
    const QImage icon(QStringLiteral(":/icons/MAINICON"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // The mask must reach the alpha channel: the corner is see-through and a pixel inside the
    // drawing is opaque.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(15, 4)), 255);
}

} // namespace
