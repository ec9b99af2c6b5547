/*
 * Encodes an image as an uncompressed Windows bitmap, and separately places an image on the
 * clipboard. For a file, SaveBitmapFile opens a temporary file and hands it to WriteBitmap, which
 * picks the indexed or the true-colour writer. Both writers send the block built by Headers first
 * and then the rows from the bottom up, passing everything through WriteAll so that a short write
 * ends the export with an exception. The target is replaced only by the final commit, so a failure
 * before it leaves an existing file as it was.
 */
#include "platform/chart_export.h"

#include <algorithm>
#include <cstdint>

#include <QByteArray>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QSaveFile>

#include "platform/platform_error.h"

namespace quorvel {

namespace {

// Both sizes must equal the bytes Headers appends for each part (2 + 4 + 4 + 4 = 14 for the
// first), because the pixel offset is computed from them and not measured.
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t NoCompression = 0; // BI_RGB

// Shifting instead of copying memory puts the low byte first on any host: 0x1234 becomes 34 12.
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
    // A device reports an error as -1 and a partial write as a smaller count; both differ from the
    // size and end the export.
    if (device.write(bytes) != bytes.size())
        throw PlatformError("Stream write error");
}

// Rows of a bitmap are padded to a multiple of four bytes.
std::uint32_t RowSize(int width, int bitsPerPixel)
{
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits give (120 + 31) / 32 = 4
    // words, so 16 bytes hold 15 bytes of colour.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

// Builds everything that stands before the palette. The palette size is a count of entries, 0 for
// true colour, and the caller must append exactly that many 4-byte entries before the first row.
QByteArray Headers(const QImage& picture, int bitsPerPixel, std::uint32_t paletteSize)
{
    const std::uint32_t pixelBytes
        = RowSize(picture.width(), bitsPerPixel) * static_cast<std::uint32_t>(picture.height());
    // Without a palette the pixels start at byte 54; with 256 entries they start at 54 + 1024 =
    // 1078.
    const std::uint32_t dataOffset = FileHeaderSize + InfoHeaderSize + paletteSize * 4;
    QByteArray bytes;
    bytes.append("BM");
    AppendUint32(bytes, dataOffset + pixelBytes);
    AppendUint32(bytes, 0); // two reserved words
    AppendUint32(bytes, dataOffset);
    AppendUint32(bytes, InfoHeaderSize);
    AppendUint32(bytes, static_cast<std::uint32_t>(picture.width()));
    AppendUint32(bytes, static_cast<std::uint32_t>(picture.height())); // positive: rows run bottom-up
    AppendUint16(bytes, 1); // planes
    AppendUint16(bytes, static_cast<std::uint16_t>(bitsPerPixel));
    AppendUint32(bytes, NoCompression);
    AppendUint32(bytes, pixelBytes);
    AppendUint32(bytes, static_cast<std::uint32_t>(picture.dotsPerMeterX()));
    AppendUint32(bytes, static_cast<std::uint32_t>(picture.dotsPerMeterY()));
    AppendUint32(bytes, paletteSize);
    AppendUint32(bytes, 0); // all colours important
    return bytes;
}

void WriteTrueColour(const QImage& source, QIODevice& device)
{
    // The conversion gives every pixel the 32-bit QRgb layout that the cast of the scan line below
    // relies on.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    WriteAll(device, Headers(picture, 24, 0));
    // The loop overwrites just the first 3 * width bytes, so the zeros set here remain as padding
    // in every row.
    QByteArray row(static_cast<int>(RowSize(picture.width(), 24)), '\0');
    // The positive height in the header promises the bottom row first; counting upwards would turn
    // the picture upside down.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The format stores blue, green, red, the reverse of the usual order.
            row[3 * x] = static_cast<char>(qBlue(pixels[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(pixels[x]));
            row[3 * x + 2] = static_cast<char>(qRed(pixels[x]));
        }
        WriteAll(device, row);
    }
}

void WriteIndexed(const QImage& picture, QIODevice& device)
{
    // The same list supplies the count in the headers and the entries written after them, which
    // keeps the pixel offset right.
    const QList<QRgb> palette = picture.colorTable();
    QByteArray bytes = Headers(picture, 8, static_cast<std::uint32_t>(palette.size()));
    for (QRgb colour : palette) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        // Each palette entry fills four bytes; the last one is reserved and stays zero.
        bytes.append('\0');
    }
    WriteAll(device, bytes);
    QByteArray row(static_cast<int>(RowSize(picture.width(), 8)), '\0');
    for (int y = picture.height() - 1; y >= 0; --y) {
        // Pixels are already one-byte palette indices, so they are copied unchanged. Only width
        // bytes are taken, which leaves the zero padding of the buffer in place.
        std::copy_n(picture.constScanLine(y), picture.width(), row.begin());
        WriteAll(device, row);
    }
}

bool ClipboardHolds(const QClipboard& clipboard, const QImage& picture)
{
    // Where the platform cannot tell who owns the clipboard, what it now holds shows whether it took ours.
    if (clipboard.ownsClipboard())
        return true;
    const QMimeData* data = clipboard.mimeData();
    return data != nullptr && data->hasImage() && qvariant_cast<QImage>(data->imageData()) == picture;
}

} // namespace

void PlaceImageOnClipboard(const QImage& picture, QClipboard* clipboard)
{
    if (clipboard == nullptr)
        throw PlatformError("Cannot open clipboard");
    // setImage returns nothing, so success can only be judged by looking at the clipboard
    // afterwards.
    clipboard->setImage(picture);
    if (!ClipboardHolds(*clipboard, picture))
        throw PlatformError("Cannot open clipboard");
}

void CopyImageToClipboard(const QImage& picture)
{
    PlaceImageOnClipboard(picture, QGuiApplication::clipboard());
}

void WriteBitmap(const QImage& picture, QIODevice& device)
{
    // An indexed picture with an empty colour table has no palette to write, so it takes the
    // true-colour path, as do pictures of any other format.
    const bool indexed = picture.format() == QImage::Format_Indexed8 && picture.colorCount() > 0;
    if (indexed)
        WriteIndexed(picture, device);
    else
        WriteTrueColour(picture, device);
}

void SaveBitmapFile(const QImage& picture, const QString& path)
{
    const QFileInfo target(path);
    // Prepared once for both checks below; the absolute path shows the user which folder a
    // relative name led to.
    const std::string cannotCreate = "Cannot create file " + target.absoluteFilePath().toStdString();
    // A read-only file or a folder under that name cannot be written, though its folder may take a new file.
    if (target.exists() && (target.isDir() || !target.isWritable()))
        throw PlatformError(cannotCreate);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PlatformError(cannotCreate);
    WriteBitmap(picture, file); // an exception here leaves the temporary file to QSaveFile, which removes it
    // Buffered data may reach the disk only here, and commit also fails after an earlier write
    // error, so its result must be checked.
    if (!file.commit())
        throw PlatformError("Stream write error");
}

} // namespace quorvel
