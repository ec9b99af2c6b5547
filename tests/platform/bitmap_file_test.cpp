/*
 * Checks the bitmap writer byte by byte against a small reader written here, so that an error
 * shared by Qt's reading and writing cannot hide. Pictures go out through SaveBitmapFile to a
 * path, through WriteBitmap to a device, or as separate headers and rows; ReadBitmap then parses
 * the bytes and Pixel fetches colours from them. The remaining tests cover failure: paths where no
 * file can be made, a device that runs out of room, and a file size limit on the process. In those
 * cases the message must match exactly, and an earlier file must survive.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/bitmap_file.h"
#include "tests/qt_test_support.h"

namespace quorvel {
namespace {

using test::CornerPicture;
using test::MessageOf;
using test::ReadAll;

// What a reader of the published bitmap format finds in a file, read without Qt's image code.
struct BitmapFile {
    std::uint32_t fileSize = 0;
    std::uint32_t dataOffset = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    QByteArray bytes;

    // The colour of a pixel counted from the top-left corner, for 24-bit and 8-bit files.
    QColor Pixel(int x, int y) const
    {
        // Each row is rounded up to a multiple of four bytes. Three pixels of 24 bits make 72
        // bits, (72 + 31) / 32 is 3, so the row takes 12 bytes, of which 9 hold colour.
        const int rowSize = ((width * bitCount + 31) / 32) * 4;
        const int row = height - 1 - y; // rows run bottom-up
        const int at = static_cast<int>(dataOffset) + row * rowSize;
        if (bitCount == 8) {
            const int index = static_cast<unsigned char>(bytes[at + x]);
            // The palette follows the 54 bytes of headers, four bytes an entry in the order blue,
            // green, red, unused. Index 2 therefore starts at byte 62, and its red is byte 64.
            const int entry = 54 + 4 * index;
            return QColor(Byte(entry + 2), Byte(entry + 1), Byte(entry));
        }
        // Pixels are stored blue first, so red is the third byte of the three.
        return QColor(Byte(at + 3 * x + 2), Byte(at + 3 * x + 1), Byte(at + 3 * x));
    }

    int Byte(int at) const { return static_cast<unsigned char>(bytes[at]); }
};

// Builds the value from its last byte down to its first, so the bytes 36 00 00 00 in hexadecimal
// give 0x36, which is 54. The size may be at most 4, and the caller makes sure the bytes are
// there.
std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<BitmapFile> ReadBitmap(const QByteArray& bytes)
{
    // The file header takes 14 bytes and the info header 40, so anything shorter than 54 cannot be
    // parsed. The size field at offset 14 must be 40, because the offsets below hold for that
    // header layout.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || LittleEndian(bytes, 14, 4) != 40)
        return std::nullopt;
    BitmapFile file;
    file.bytes = bytes;
    file.fileSize = LittleEndian(bytes, 2, 4);
    file.dataOffset = LittleEndian(bytes, 10, 4);
    file.width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    file.height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    file.planes = static_cast<std::uint16_t>(LittleEndian(bytes, 26, 2));
    file.bitCount = static_cast<std::uint16_t>(LittleEndian(bytes, 28, 2));
    file.compression = LittleEndian(bytes, 30, 4);
    file.coloursUsed = LittleEndian(bytes, 46, 4);
    return file;
}

// A device that takes the first bytes it is given and then refuses, as a full disk does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 capacity)
        : capacity_(capacity)
    {
        // QIODevice passes no write on to writeData until the device is open.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that only partly fits is shortened, not refused. With capacity 10, a write of 54
        // bytes takes 10, and the next one finds no room and returns -1.
        const qint64 taken = std::min(size, capacity_ - written_);
        if (taken <= 0)
            return -1;
        written_ += taken;
        return taken;
    }

private:
    qint64 capacity_;
    qint64 written_ = 0;
};

TEST(BitmapFile, IsAnUncompressedBitmapOfThePictureThatAnIndependentReaderReads)
{
    // The widths need different padding: 1 pixel gives 3 bytes and 1 of padding, 3 give 9 and 3, 5
    // give 15 and 1, and 470 give 1410 and 2.
    const QSize sizes[] = { { 1, 1 }, { 3, 2 }, { 5, 7 }, { 470, 367 } };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QSize& size : sizes) {
        const QString path = folder.filePath(QStringLiteral("flopN.bmp"));
        const QImage picture = CornerPicture(size.width(), size.height());
        SaveBitmapFile(picture, path);
        const QByteArray bytes = ReadAll(path);
        const auto file = ReadBitmap(bytes);
        ASSERT_TRUE(file) << size.width();
        const int rowSize = ((size.width() * 24 + 31) / 32) * 4;
        EXPECT_EQ(file->width, size.width());
        EXPECT_EQ(file->height, size.height());
        EXPECT_EQ(file->planes, 1);
        EXPECT_EQ(file->bitCount, 24);
        EXPECT_EQ(file->compression, 0u) << "BI_RGB";
        EXPECT_EQ(file->dataOffset, 54u);
        EXPECT_EQ(file->fileSize, static_cast<std::uint32_t>(bytes.size()));
        EXPECT_EQ(bytes.size(), 54 + rowSize * size.height());
        // The four corners and the middle would show rows or columns stored in the wrong order or
        // at the wrong row length. In the 1 by 1 picture all five are the same pixel.
        const QPoint corners[] = { { 0, 0 }, { size.width() - 1, 0 }, { 0, size.height() - 1 },
            { size.width() - 1, size.height() - 1 }, { size.width() / 2, size.height() / 2 } };
        for (const QPoint& at : corners)
            EXPECT_EQ(file->Pixel(at.x(), at.y()), picture.pixelColor(at))
                << size.width() << " at " << at.x() << "," << at.y();
        EXPECT_EQ(QImage(path).size(), size) << "Qt's own reader agrees";
    }
}

TEST(BitmapFile, KeepsAnIndexedPictureAtEightBitsWithItsPalette)
{
    QImage picture(3, 2, QImage::Format_Indexed8);
    picture.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(0, 128, 255) });
    picture.fill(0);
    // On an indexed image setPixel takes a palette index, not a colour.
    picture.setPixel(2, 0, 1);
    picture.setPixel(0, 1, 2);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteBitmap(picture, buffer);
    const auto file = ReadBitmap(buffer.data());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->bitCount, 8);
    EXPECT_EQ(file->coloursUsed, 3u);
    // Only the three colours in use are stored, 12 bytes, so the rows start at byte 66 and not
    // after a full table of 256.
    EXPECT_EQ(file->dataOffset, 54u + 3 * 4);
    EXPECT_EQ(file->Pixel(2, 0), QColor(255, 255, 0));
    EXPECT_EQ(file->Pixel(0, 1), QColor(0, 128, 255));
    EXPECT_EQ(file->Pixel(1, 1), QColor(0, 0, 0));
}

TEST(BitmapFile, PacksPaletteIndicesFromTheHighBitsWithEachRowPadded)
{
    // Index pictures given row by row from the top; the bitmap stores the bottom row first.
    struct Case {
        int bits;
        int width;
        std::vector<std::vector<int>> indices;
        const char* rows; // in hexadecimal
    };
    // At 4 bits the top row 1, 2, 3 packs into 12 30 and is filled up to four bytes, and it comes
    // last because rows run bottom-up. At 1 bit the nine indices of the top row fill one byte, 81,
    // and put the ninth into the high bit of the next, 80.
    const Case cases[] = {
        { 4, 3, { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 15 } }, "78 f0 00 00 45 60 00 00 12 30 00 00" },
        { 1, 9, { { 1, 0, 0, 0, 0, 0, 0, 1, 1 }, { 0, 1, 0, 0, 0, 0, 0, 0, 0 } }, "40 00 00 00 81 80 00 00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        QImage picture(c.width, static_cast<int>(c.indices.size()), QImage::Format_Indexed8);
        // The table needs an entry for each index that setPixel is given, 16 or 2 here. All may be
        // black, since the test compares indices and never colours.
        picture.setColorTable(QList<QRgb>(1 << c.bits, qRgb(0, 0, 0)));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < c.width; ++x)
                picture.setPixel(x, y, static_cast<uint>(c.indices[y][x]));
        const QByteArray rows = BitmapRows(picture, c.bits);
        EXPECT_EQ(rows.toHex(' '), c.rows);
        // Headers and rows are made by separate calls, so joining them checks that the sizes the
        // headers state fit the rows that follow.
        const auto file = ReadBitmap(BitmapFileHeaders(BitmapHeaderOf(picture, c.bits)) + rows);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->bitCount, c.bits);
        EXPECT_EQ(file->coloursUsed, 1u << c.bits);
        EXPECT_EQ(file->dataOffset, 54u + 4 * (1u << c.bits));
        EXPECT_EQ(file->fileSize, file->dataOffset + static_cast<std::uint32_t>(rows.size()));
    }
}

TEST(BitmapFile, ReplacesAnExistingFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("costN.bmp"));
    // The first file is 30054 bytes long and the second 102, so any tail left over from the first
    // would show in the size.
    SaveBitmapFile(CornerPicture(100, 100), path);
    SaveBitmapFile(CornerPicture(4, 4), path);
    EXPECT_EQ(ReadAll(path).size(), 54 + 12 * 4);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "costN.bmp" });
}

TEST(BitmapFile, NamesTheFullPathWhenNoFileCanBeCreated)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("taken.bmp"));
    const QString cases[] = {
        folder.filePath(QStringLiteral("missing/flopN.bmp")), // a folder that does not exist
        folder.filePath(QStringLiteral("taken.bmp")), // a folder stands under that name
        QStringLiteral("/proc/flopN.bmp"), // a folder that takes no new file, even from root
    };
    for (const QString& path : cases) {
        EXPECT_EQ(
            MessageOf([&] { SaveBitmapFile(CornerPicture(4, 4), path); }), "Cannot create file " + path.toStdString());
    }
    // The filter lists files only, so the folder taken.bmp does not count and the list must be
    // empty.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST(BitmapFile, NamesTheFullPathInAFolderWithoutWriteAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    QTemporaryDir folder;
    // Read and enter but no write: the folder can be searched, yet no file can be created in it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString path = folder.filePath(QStringLiteral("timeN.bmp"));
    EXPECT_EQ(
        MessageOf([&] { SaveBitmapFile(CornerPicture(4, 4), path); }), "Cannot create file " + path.toStdString());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(BitmapFile, AWriteThatStopsPartWayIsAStreamWriteError)
{
    const QImage picture = CornerPicture(20, 10);
    // The device gives out before the first byte, inside the headers, right after them, inside the
    // pixels, and one byte short of the end. A row of 20 pixels is 60 bytes and needs no padding,
    // so the whole file is 654 bytes.
    for (qint64 capacity : { 0, 10, 54, 100, 54 + 60 * 10 - 1 }) {
        FailingDevice device(capacity);
        EXPECT_EQ(MessageOf([&] { WriteBitmap(picture, device); }), "Stream write error") << capacity;
    }
    // A device with exactly the needed room must succeed, which shows that the failures above come
    // from the capacity alone.
    FailingDevice roomy(54 + 60 * 10);
    EXPECT_NO_THROW(WriteBitmap(picture, roomy));
}

// Files may grow only to a limit while it lives; past it a write fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a file grows past the limit. Ignored, it lets
        // the write return an error instead, so this has to come before the limit is lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit changes. A process may raise that again up to the hard limit without
        // special rights, which the destructor relies on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the signal is still ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, so copying is ruled out.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ {};
    void (*previousHandler_)(int) = nullptr;
};

TEST(BitmapFile, AFullDiskLeavesTheEarlierFileAsItWasAndNoTemporaryFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("flopN.bmp"));
    SaveBitmapFile(CornerPicture(4, 4), path);
    const QByteArray earlier = ReadAll(path);
    std::string message;
    {
        // The 4 by 4 file of 102 bytes was written before the limit. The large picture needs 54 +
        // 1412 * 367 = 518258 bytes and so runs into it. The inner block lifts the limit again
        // before the results are checked.
        const FileSizeLimit limit(4096);
        message = MessageOf([&] { SaveBitmapFile(CornerPicture(470, 367), path); });
    }
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(ReadAll(path), earlier);
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "flopN.bmp" });
}

} // namespace
} // namespace quorvel
