/*
 * Encodes a picture as an uncompressed Windows bitmap and writes it to a device or a file.
 * WriteBitmap picks the depth, then sends the headers and the rows, each built in memory first.
 * SaveBitmapFile runs it on a temporary file that replaces the target on commit. BitmapHeaderOf
 * and BitmapRows must be given the same depth, since the header's image size and palette describe
 * those rows.
 */
#include "platform/bitmap_file.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include "platform/platform_error.h"

namespace quorvel {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t NoCompression = 0; // BI_RGB

// Low byte first whatever the host's byte order, as the bitmap format demands.
void AppendUint16(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void AppendUint32(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

void WriteAll(QIODevice& device, const QByteArray& bytes)
{
    // A short write and the -1 of a failed one both differ from the size, so either one throws.
    if (device.write(bytes) != bytes.size())
        throw PlatformError("Stream write error");
}

// Rows of a bitmap are padded to a multiple of four bytes.
std::uint32_t RowSize(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 words, 12 bytes.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

void AppendTrueColourRows(QByteArray& bytes, const QImage& source)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    // One buffer serves all rows: the pixel bytes are overwritten each time and the padding stays
    // zero.
    QByteArray row(static_cast<int>(RowSize(picture.width(), 24)), '\0');
    // Starts at the last scan line, because the positive height in the header promises bottom-up
    // rows.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[3 * x] = static_cast<char>(qBlue(pixels[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(pixels[x]));
            row[3 * x + 2] = static_cast<char>(qRed(pixels[x]));
        }
        bytes.append(row);
    }
}

void AppendIndexRows(QByteArray& bytes, const QImage& source, int bitsPerPixel)
{
    const QImage picture = source.convertToFormat(QImage::Format_Indexed8);
    // Keeps an index within its own bits, 0 to 15 at 4 bits, so it cannot spill into its
    // neighbour.
    const unsigned mask = (1u << bitsPerPixel) - 1;
    for (int y = picture.height() - 1; y >= 0; --y) {
        // A fresh zeroed row each time: indices are ORed in, so bits of the previous row would
        // show through.
        QByteArray row(static_cast<int>(RowSize(picture.width(), bitsPerPixel)), '\0');
        const uchar* indices = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 is shifted by 4 and x =
            // 1 by 0, both in byte 0.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(static_cast<uchar>(row[bit / 8]) | (indices[x] & mask) << shift);
        }
        bytes.append(row);
    }
}

} // namespace

BitmapHeader BitmapHeaderOf(const QImage& picture, int bitsPerPixel)
{
    BitmapHeader header;
    header.width = picture.width();
    header.height = picture.height();
    header.bitsPerPixel = bitsPerPixel;
    // Counts the row padding too, so it equals the size of what BitmapRows returns at this depth.
    header.imageBytes = RowSize(picture.width(), bitsPerPixel) * static_cast<std::uint32_t>(picture.height());
    header.dotsPerMeterX = picture.dotsPerMeterX();
    header.dotsPerMeterY = picture.dotsPerMeterY();
    if (bitsPerPixel < 24)
        header.palette = picture.colorTable();
    return header;
}

QByteArray BitmapRows(const QImage& picture, int bitsPerPixel)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(RowSize(picture.width(), bitsPerPixel)) * picture.height());
    if (bitsPerPixel == 24)
        AppendTrueColourRows(bytes, picture);
    else
        AppendIndexRows(bytes, picture, bitsPerPixel);
    return bytes;
}

QByteArray BitmapInfoBytes(const BitmapHeader& header)
{
    QByteArray bytes;
    AppendUint32(bytes, InfoHeaderSize);
    AppendUint32(bytes, static_cast<std::uint32_t>(header.width));
    AppendUint32(bytes, static_cast<std::uint32_t>(header.height)); // positive: rows run bottom-up
    AppendUint16(bytes, 1); // planes
    AppendUint16(bytes, static_cast<std::uint16_t>(header.bitsPerPixel));
    AppendUint32(bytes, NoCompression);
    AppendUint32(bytes, header.imageBytes);
    AppendUint32(bytes, static_cast<std::uint32_t>(header.dotsPerMeterX));
    AppendUint32(bytes, static_cast<std::uint32_t>(header.dotsPerMeterY));
    // The number of palette entries that follow; 0 in true colour, where the loop below adds
    // nothing.
    AppendUint32(bytes, static_cast<std::uint32_t>(header.palette.size()));
    AppendUint32(bytes, 0); // all colours important
    for (QRgb colour : header.palette) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        // Each entry is four bytes long; the last one is reserved.
        bytes.append('\0');
    }
    return bytes;
}

QByteArray BitmapFileHeaders(const BitmapHeader& header)
{
    const QByteArray info = BitmapInfoBytes(header);
    // Rows start after both headers and the palette: 14 + 40 = 54 in true colour, 54 + 256 * 4 =
    // 1078 with 256 colours.
    const std::uint32_t dataOffset = FileHeaderSize + static_cast<std::uint32_t>(info.size());
    QByteArray bytes;
    bytes.append("BM");
    AppendUint32(bytes, dataOffset + header.imageBytes);
    AppendUint32(bytes, 0); // two reserved words
    AppendUint32(bytes, dataOffset);
    bytes.append(info);
    return bytes;
}

void WriteBitmap(const QImage& picture, QIODevice& device)
{
    // An indexed picture without a colour table has no palette to store, so it goes out in true
    // colour.
    const bool indexed = picture.format() == QImage::Format_Indexed8 && picture.colorCount() > 0;
    const int bitsPerPixel = indexed ? 8 : 24;
    WriteAll(device, BitmapFileHeaders(BitmapHeaderOf(picture, bitsPerPixel)));
    WriteAll(device, BitmapRows(picture, bitsPerPixel));
}

void SaveBitmapFile(const QImage& picture, const QString& path)
{
    const QFileInfo target(path);
    const std::string cannotCreate = "Cannot create file " + target.absoluteFilePath().toStdString();
    // A read-only file or a folder under that name cannot be written, though its folder may take a new file.
    if (target.exists() && (target.isDir() || !target.isWritable()))
        throw PlatformError(cannotCreate);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PlatformError(cannotCreate);
    WriteBitmap(picture, file); // an exception here leaves the temporary file to QSaveFile, which removes it
    // The target is replaced here; until then a failure leaves an existing file as it was.
    if (!file.commit())
        throw PlatformError("Stream write error");
}

} // namespace quorvel
