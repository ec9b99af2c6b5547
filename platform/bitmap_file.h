#pragma once

#include <cstdint>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class QIODevice;

namespace quorvel {

// What a bitmap's information header says of the rows that follow it; an icon's image carries one too.
struct BitmapHeader {
    int width = 0;
    int height = 0; // rows as stored: an icon counts its mask's rows as well
    int bitsPerPixel = 24;
    std::uint32_t imageBytes = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    QList<QRgb> palette; // the colour table; empty in true colour
};

// The header of the picture at that depth (24, or 8, 4 or 1 for an indexed picture): its size, resolution
// and, below 24 bits, its palette.
BitmapHeader BitmapHeaderOf(const QImage& picture, int bitsPerPixel);

// The picture's rows as a bitmap stores them at that depth: bottom-up, each padded to four bytes; blue,
// green, red at 24 bits, palette indices packed from the high bits below that.
QByteArray BitmapRows(const QImage& picture, int bitsPerPixel);

// The information header and its colour table.
QByteArray BitmapInfoBytes(const BitmapHeader& header);

// The file header and the information header that go before rows so described in a bitmap file.
QByteArray BitmapFileHeaders(const BitmapHeader& header);

// Writes the picture to the open device as an uncompressed Windows bitmap, 24 bits per pixel for a picture
// in true colour and 8 bits with its palette for an indexed one; throws PlatformError "Stream write error"
// when the device takes less than it is given.
void WriteBitmap(const QImage& picture, QIODevice& device);

// Writes the picture as WriteBitmap does under exactly that path, through a temporary file in the same
// folder moved over the target when complete. Throws PlatformError "Cannot create file <path>" when no file
// can be opened for writing, "Stream write error" when writing stops part way.
void SaveBitmapFile(const QImage& picture, const QString& path);

} // namespace quorvel
