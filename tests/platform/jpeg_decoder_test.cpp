/*
 * Feeds DecodeJpeg a picture from the program's resources, damaged copies of it and small pictures
 * encoded on the spot. Good bytes must give the right size and, within 2 levels a channel, the
 * colours of Qt's own reader; damaged ones must give a null image, even when the header is whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "platform/jpeg_decoder.h"
#include "tests/qt_test_support.h"

namespace {

using quorvel::DecodeJpeg;
using quorvel::test::ReadAll;

// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const QImage& picture, const QImage& reference)
{
    // The loops run over the first picture, so the second must be at least as large. The result is
    // a maximum, not a sum: (10, 20, 30) against (12, 20, 25) gives 5.
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y), b = reference.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)) });
        }
    return largest;
}

TEST(DecodeJpeg, DecodesTheAboutPicture)
{
    const QByteArray bytes = ReadAll(QStringLiteral(":/pictures/ABOUT"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("\xFF\xC0")); // baseline frame
    EXPECT_FALSE(bytes.contains("\xFF\xC2")); // no progressive frame
    const QImage picture = DecodeJpeg(bytes);
    ASSERT_EQ(picture.size(), QSize(190, 71));
    // Qt's own reader, over the same library, sees the same colours.
    const QImage reference = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(reference.size(), picture.size());
    EXPECT_LE(LargestDifference(picture, reference), 2);
}

TEST(DecodeJpeg, CorruptDataGivesANullImage)
{
    const QByteArray good = ReadAll(QStringLiteral(":/pictures/ABOUT"));
    ASSERT_GT(good.size(), 1000);
    QByteArray noisyScan = good;
    // More than 1000 bytes were asserted above, so 200 bytes from the middle stay within the
    // array. Writing detaches the copy, and the good bytes remain as they were.
    for (int i = good.size() / 2; i < good.size() / 2 + 200; ++i)
        noisyScan[i] = static_cast<char>(0xFF);
    QByteArray badMarker = good;
    // A JPEG starts with the two bytes FF D8, and the next marker follows at byte 2. Byte 3 is
    // therefore that marker's code.
    badMarker[3] = static_cast<char>(0x01);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "empty", QByteArray() },
        { "not a jpeg", QByteArray("BM this is no picture") },
        { "start of image only", good.left(2) },
        { "header cut short", good.left(100) },
        { "scan cut short", good.left(good.size() / 2) },
        { "scan overwritten", noisyScan },
        { "bad marker", badMarker },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DecodeJpeg(c.bytes).isNull());
    }
}

// Widths whose rows of three bytes a pixel do not fill whole words, so each row must start where the image's does.
TEST(DecodeJpeg, DecodesEverySizeRowByRow)
{
    // At 17 pixels a row has 51 bytes and QImage pads it to 52; at 190 it has 570, padded to 572.
    // A decoder that ignored the padding would shift each later row.
    for (const QSize size : { QSize(1, 1), QSize(3, 2), QSize(17, 9), QSize(190, 71) }) {
        SCOPED_TRACE(size.width());
        QImage source(size, QImage::Format_RGB32);
        // Red grows with x and green with y, so a shifted or misplaced row changes the colours.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                source.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setQuality(95);
        ASSERT_TRUE(writer.write(source));
        const QImage picture = DecodeJpeg(buffer.data());
        ASSERT_EQ(picture.size(), size);
        const QImage reference = QImage::fromData(buffer.data(), "JPEG").convertToFormat(QImage::Format_RGB888);
        EXPECT_LE(LargestDifference(picture, reference), 2);
    }
}

} // namespace
