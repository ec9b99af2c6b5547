// Writes the program's pictures into a resources folder: the button glyphs as 16-colour BMP files, the
// application icon as a 16-colour ICO with a transparency mask and the about picture as a baseline JPEG.
// The files it writes are kept in the repository; run it again only to change a picture:
//     make_pictures <resources folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <jpeglib.h>

#include "platform/bitmap_file.h"

namespace {

struct Colour {
    std::uint8_t red, green, blue;
};

// The standard 16-colour palette, in its usual order; index 3 is the olive that glyphs use as background.
const Colour Palette[16] = {
    { 0, 0, 0 },
    { 128, 0, 0 },
    { 0, 128, 0 },
    { 128, 128, 0 },
    { 0, 0, 128 },
    { 128, 0, 128 },
    { 0, 128, 128 },
    { 192, 192, 192 },
    { 128, 128, 128 },
    { 255, 0, 0 },
    { 0, 255, 0 },
    { 255, 255, 0 },
    { 0, 0, 255 },
    { 255, 0, 255 },
    { 0, 255, 255 },
    { 255, 255, 255 },
};

// Each value is a position in Palette, so reordering the palette means changing these too.
constexpr std::uint8_t Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Silver = 7, Grey = 8, Red = 9, Lime = 10,
                       White = 15;

// Turns a letter of the glyph drawings below into a palette index. An unknown letter throws, so a
// typing slip in a drawing ends the run with an error instead of a wrong pixel.
std::uint8_t IndexOfLetter(char letter)
{
    switch (letter) {
    case '.':
        return Olive;
    case 'k':
        return Black;
    case 'm':
        return Maroon;
    case 'g':
        return Green;
    case 'n':
        return Navy;
    case 's':
        return Silver;
    case 'd':
        return Grey;
    case 'r':
        return Red;
    case 'l':
        return Lime;
    case 'w':
        return White;
    default:
        throw std::invalid_argument(std::string("unknown colour letter ") + letter);
    }
}

// A picture as palette indices, one byte per pixel, stored row by row from the top: pixel (x, y)
// is at y * width + x.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage(int w, int h, std::uint8_t fill)
        : width(w)
        , height(h)
        , pixels(std::size_t(w) * h, fill)
    {
    }
    // Does no range check, so callers must stay inside the picture.
    std::uint8_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Ignores points outside the picture, which lets the drawing code run over an edge;
    // DisabledLook does so when it shifts a pixel of the last row or column.
    void Set(int x, int y, std::uint8_t index)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * width + x] = index;
    }
};

// The first row sets the width, so the list must not be empty; a later row of another length
// throws before its pixels are read.
IndexedImage FromRows(const std::vector<std::string>& rows)
{
    IndexedImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), Olive);
    for (int y = 0; y < image.height; ++y) {
        if (static_cast<int>(rows[y].size()) != image.width)
            throw std::invalid_argument("glyph rows differ in length");
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y, IndexOfLetter(rows[y][x]));
    }
    return image;
}

// Weighs the channels by perceived brightness, with weights that add up to 1000. Red gives 299 *
// 255 = 76245 and is dark, Lime gives 587 * 255 = 149685 and is not; Grey lands exactly on the
// limit of 128000 and still counts as dark.
bool IsDark(std::uint8_t index)
{
    const Colour& c = Palette[index];
    return 299 * c.red + 587 * c.green + 114 * c.blue <= 128 * 1000;
}

// The disabled look: the dark outline of the picture in grey over a white copy one pixel down and right.
IndexedImage DisabledLook(const IndexedImage& normal)
{
    IndexedImage disabled(normal.width, normal.height, Olive);
    // Olive needs its own test: at 886 * 128 = 113408 it is dark by IsDark, and the whole
    // background would otherwise become part of the shape.
    auto isShape = [&](int x, int y) { return normal.At(x, y) != Olive && IsDark(normal.At(x, y)); };
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x)
            if (isShape(x, y))
                disabled.Set(x + 1, y + 1, White);
    // Grey goes on after all the white, so that it wins where the shifted copy overlaps the shape.
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x)
            if (isShape(x, y))
                disabled.Set(x, y, Grey);
    return disabled;
}

// Takes its height and both loop ranges from the left picture, so the right one must be at least
// as large in both directions.
IndexedImage SideBySide(const IndexedImage& left, const IndexedImage& right)
{
    IndexedImage both(left.width + right.width, left.height, Olive);
    for (int y = 0; y < left.height; ++y)
        for (int x = 0; x < left.width; ++x) {
            both.Set(x, y, left.At(x, y));
            both.Set(left.width + x, y, right.At(x, y));
        }
    return both;
}

// The indices as an 8-bit picture with the 16-colour palette, as the bitmap writer takes them.
QImage PictureOf(const IndexedImage& image)
{
    QImage picture(image.width, image.height, QImage::Format_Indexed8);
    // The colour table keeps the order of Palette, so an index means the same colour in the QImage
    // as in the IndexedImage.
    QList<QRgb> colours;
    for (const Colour& c : Palette)
        colours << qRgb(c.red, c.green, c.blue);
    picture.setColorTable(colours);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            picture.scanLine(y)[x] = image.At(x, y);
    return picture;
}

// The header of a 16-colour bitmap of the picture; the pictures say nothing of their resolution.
quorvel::BitmapHeader SixteenColourHeader(const QImage& picture)
{
    // The 4 is the bits per pixel, enough for 16 indices; the callers pass the same depth to
    // BitmapRows, and the two must agree.
    quorvel::BitmapHeader header = quorvel::BitmapHeaderOf(picture, 4);
    header.dotsPerMeterX = 0;
    header.dotsPerMeterY = 0;
    return header;
}

// Writes the low byte first, as BMP and ICO files require: 22 becomes the bytes 16 00 in
// hexadecimal.
void AppendUint16(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

// The low half goes first, which keeps the whole number little-endian: 22 becomes 16 00 00 00.
void AppendUint32(QByteArray& bytes, std::uint32_t value)
{
    AppendUint16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendUint16(bytes, static_cast<std::uint16_t>(value >> 16));
}

void SaveBytes(const std::string& path, const QByteArray& bytes)
{
    // Binary mode keeps a pixel byte of value 10 from being expanded to a line ending on Windows.
    // A failed open leaves the stream in a failed state, so the check after the write reports that
    // as well.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void SaveBmp(const std::string& path, const IndexedImage& image)
{
    const QImage picture = PictureOf(image);
    SaveBytes(path, quorvel::BitmapFileHeaders(SixteenColourHeader(picture)) + quorvel::BitmapRows(picture, 4));
}

// One 32 x 32 image: colour pixels, then the mask whose set bits mark the transparent pixels.
void SaveIco(const std::string& path, const IndexedImage& image, std::uint8_t transparent)
{
    // Transparent pixels turn black because an icon's colours are combined by XOR with the screen
    // where the mask is set; any other colour would tint the background there.
    IndexedImage colours = image;
    for (auto& pixel : colours.pixels)
        if (pixel == transparent)
            pixel = Black;
    IndexedImage mask(image.width, image.height, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) == transparent)
                mask.Set(x, y, 1);
    const QImage colourPicture = PictureOf(colours);
    const QByteArray colourRows = quorvel::BitmapRows(colourPicture, 4);
    const QByteArray maskRows = quorvel::BitmapRows(PictureOf(mask), 1);
    quorvel::BitmapHeader header = SixteenColourHeader(colourPicture);
    header.height *= 2; // the mask's rows count too
    // For 32 x 32 pixels the colours take 16 bytes a row, 512 in all, and the mask 4 bytes a row,
    // 128 in all, which makes 640.
    header.imageBytes = static_cast<std::uint32_t>(colourRows.size() + maskRows.size());
    // An icon holds its bitmap without the BMP file header, hence BitmapInfoBytes here where
    // SaveBmp uses BitmapFileHeaders. The colour rows must come before the mask.
    const QByteArray entry = quorvel::BitmapInfoBytes(header) + colourRows + maskRows;

    QByteArray bytes;
    // The icon directory starts with a reserved word that must be zero.
    AppendUint16(bytes, 0);
    AppendUint16(bytes, 1); // an icon
    AppendUint16(bytes, 1); // one image
    // The format has one byte for each side, so 32 fits as it is; 256 would wrap to 0, which is
    // how the format writes 256, and nothing larger can be expressed.
    bytes.append(static_cast<char>(image.width));
    bytes.append(static_cast<char>(image.height));
    bytes.append(static_cast<char>(16)); // colours
    bytes.append('\0');
    AppendUint16(bytes, 1); // planes
    AppendUint16(bytes, 4); // bits per pixel
    AppendUint32(bytes, static_cast<std::uint32_t>(entry.size()));
    // The directory header is three words, 6 bytes, and its single entry takes 16, so the image
    // starts at byte 22. A second image would move this offset.
    AppendUint32(bytes, 6 + 16); // where the image starts
    SaveBytes(path, bytes + entry);
}

void SaveBaselineJpeg(const std::string& path, const QImage& picture, int quality)
{
    // Three bytes per pixel in the order red, green, blue, to match the component count and colour
    // space given to the library below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = rgb.width();
    info.image_height = rgb.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and Huffman
    // optimization come afterwards because this call would reset them.
    jpeg_set_defaults(&info); // sequential DCT with Huffman coding: a baseline file
    // TRUE holds the quantization values to 8 bits, which a baseline file needs.
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline itself with each row it accepts, so the loop needs no
    // counter of its own.
    while (info.next_scanline < info.image_height) {
        // Rows are handed over one at a time because QImage pads them to a multiple of four bytes:
        // 190 pixels take 570 bytes but occupy 572. The cast is there for the library's parameter
        // type; compression only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out the remaining data and the end marker, so it must come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// A page with a red arrow to the right. Its white areas are not dark, so DisabledLook keeps the
// outline, the text lines and the arrow.
IndexedImage AddGlyph()
{
    return FromRows({
        "kkkkkkkk........",
        "kwwwwwwkk.......",
        "kwnnnnwkwk......",
        "kwwwwwwkkkk.....",
        "kwnnnnnnnwk.....",
        "kwwwwwwwwwkr....",
        "kwnnnnnnnwkrr...",
        "kwwwwwwwwwkrrr..",
        "kwnnnrrrrrrrrrr.",
        "kwwwwrrrrrrrrrrr",
        "kwnnnrrrrrrrrrr.",
        "kwwwwwwwwwkrrr..",
        "kwnnnnnnnwkrr...",
        "kwwwwwwwwwkr....",
        "kkkkkkkkkkk.....",
        "................",
    });
}

IndexedImage CopyGlyph()
{
    return FromRows({
        "kkkkk...........",
        "kwwwkk..........",
        "kwnnwkrrrrrrr...",
        "kwwwwkrrrrrrr...",
        "kwnnnk.....rr...",
        "kwwwwk...rrrrrr.",
        "kwnnnk....rrrr..",
        "kkkkkk.....rr...",
        "......mmmkkkkmmm",
        "......mmksssskmm",
        "......mwwwwwwwwm",
        "......mwnnnnnnwm",
        "......mwwwwwwwwm",
        "......mwnnnnnwwm",
        "......mwwwwwwwwm",
        "......mmmmmmmmmm",
    });
}

// The page and arrow match those of CopyGlyph but for one pixel in the second row; a change to one
// drawing probably belongs in the other.
IndexedImage SaveGlyph()
{
    return FromRows({
        "kkkkk...........",
        "kwwwwk..........",
        "kwnnwkrrrrrrr...",
        "kwwwwkrrrrrrr...",
        "kwnnnk.....rr...",
        "kwwwwk...rrrrrr.",
        "kwnnnk....rrrr..",
        "kkkkkk.....rr...",
        "......nnsssssknn",
        "......nnsskssknn",
        "......nnsskssknn",
        "......nnnnnnnnnn",
        "......nwwwwwwwwn",
        "......nwnnnnnnwn",
        "......nwwwwwwwwn",
        "......nnnnnnnnnn",
    });
}

// This glyph and the two after it are 18 pixels square, against 16 for the others, so their files
// come out as 36 x 18.
IndexedImage StartGlyph()
{
    return FromRows({
        "..................",
        "..................",
        "..................",
        "...............g..",
        "..............ggg.",
        ".............ggg..",
        "............ggg...",
        "...........ggg....",
        "..g.......ggg.....",
        "..gg.....ggg......",
        "..ggg...ggg.......",
        "...ggg.ggg........",
        "....ggggg.........",
        ".....ggg..........",
        "......g...........",
        "..................",
        "..................",
        "..................",
    });
}

IndexedImage StopGlyph()
{
    return FromRows({
        "..................",
        "..................",
        "..................",
        "...rr........rr...",
        "...rrr......rrr...",
        "....rrr....rrr....",
        ".....rrr..rrr.....",
        "......rrrrrr......",
        ".......rrrr.......",
        ".......rrrr.......",
        "......rrrrrr......",
        ".....rrr..rrr.....",
        "....rrr....rrr....",
        "...rrr......rrr...",
        "...rr........rr...",
        "..................",
        "..................",
        "..................",
    });
}

// A position in pixel units with y pointing down. Whole numbers fall on pixel corners, so the
// centre of pixel (x, y) is at (x + 0.5, y + 0.5).
struct Point {
    double x, y;
};

// Two green arrows, each pointing clockwise at the tail of the other, forming a circle.
IndexedImage RetryGlyph()
{
    // The drawing is unchanged by a half turn: pixel (x, y) equals pixel (17 - x, 17 - y). Edit
    // both to keep the arrows alike.
    return FromRows({
        "..................",
        "..................",
        "......gggggg......",
        "....gggggggggg....",
        "...ggg......ggg...",
        "..ggg........ggg..",
        "..............gg..",
        "............gggggg",
        "..gg.........gggg.",
        ".gggg.........gg..",
        "gggggg............",
        "..gg..............",
        "..ggg........ggg..",
        "...ggg......ggg...",
        "....gggggggggg....",
        "......gggggg......",
        "..................",
        "..................",
    });
}

// Colours the pixels whose centre lies within the radius, the outermost one pixel of it as rim.
// With radius 3.6, distances up to 2.6 get the fill and those from there to 3.6 the rim.
void DrawDot(IndexedImage& image, double cx, double cy, double radius, std::uint8_t fill, std::uint8_t rim)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= radius)
                image.Set(x, y, d > radius - 1.0 ? rim : fill);
        }
}

// Colours the pixels whose centre is at most half away from the segment, so the line is twice that
// wide. The ends must differ, because the squared length is a divisor.
void DrawThickLine(IndexedImage& image, Point a, Point b, double half, std::uint8_t colour)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Point p { x + 0.5, y + 0.5 };
            const double lx = b.x - a.x, ly = b.y - a.y;
            // The position along the segment of the point nearest to the pixel, 0 at a and 1 at b.
            // From (6, 9) to (15, 4), pixel (10, 6) gives (40.5 + 12.5) / 106 = 0.5, the middle.
            // Clamping it below rounds the line's ends.
            double t = ((p.x - a.x) * lx + (p.y - a.y) * ly) / (lx * lx + ly * ly);
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            if (std::hypot(p.x - (a.x + t * lx), p.y - (a.y + t * ly)) <= half)
                image.Set(x, y, colour);
        }
}

// The towns are listed in the order of the tour, so moving an entry changes the lines drawn, not
// just the dots.
const std::vector<Point> IconTour = { { 6, 9 }, { 15, 4 }, { 27, 8 }, { 26, 21 }, { 16, 27 }, { 5, 23 } };

// Six towns joined by a closed tour, on a transparent background.
IndexedImage MainIcon()
{
    IndexedImage image(32, 32, Olive);
    // The remainder closes the tour: after the last town, index 5, comes (5 + 1) % 6 = 0.
    for (std::size_t i = 0; i < IconTour.size(); ++i)
        DrawThickLine(image, IconTour[i], IconTour[(i + 1) % IconTour.size()], 1.1, Navy);
    // A thin chord across the tour, not one of its edges.
    DrawThickLine(image, IconTour[0], IconTour[3], 0.6, Grey);
    // The dots come last so that they cover the ends of the lines.
    for (const Point& town : IconTour)
        DrawDot(image, town.x, town.y, 3.6, Red, Maroon);
    return image;
}

// The about picture: a closed tour through a few towns on a soft background, and the program's name.
QImage AboutPicture()
{
    QImage picture(190, 71, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 71);
    sky.setColorAt(0, QColor(246, 242, 226));
    sky.setColorAt(1, QColor(214, 230, 236));
    // A new QImage has undefined pixels, so the background must fill the whole rectangle before
    // anything else is drawn.
    painter.fillRect(picture.rect(), sky);

    const QPointF towns[] = { { 14, 20 }, { 38, 9 }, { 66, 17 }, { 72, 45 }, { 50, 62 }, { 22, 55 }, { 34, 36 } };
    const int order[] = { 0, 1, 2, 3, 4, 5, 6 };
    QPainterPath tour;
    tour.moveTo(towns[order[0]]);
    for (int i = 1; i < 7; ++i)
        tour.lineTo(towns[order[i]]);
    // Adds the edge from the last town back to the first.
    tour.closeSubpath();
    painter.setPen(QPen(QColor(40, 70, 130), 1.6));
    // No brush is set yet, so just the outline is drawn; with the dots' brush already chosen, the
    // tour would be filled red.
    painter.drawPath(tour);
    painter.setPen(QPen(QColor(120, 20, 20), 1.0));
    painter.setBrush(QColor(220, 40, 40));
    for (const QPointF& town : towns)
        painter.drawEllipse(town, 3.6, 3.6);

    // Qt substitutes another family if this one is not installed, so the lettering can differ from
    // machine to machine.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // A white copy one pixel right and down goes first and shows as an edge behind the maroon text
    // drawn over it.
    painter.drawText(QRectF(83, 19, 104, 34), Qt::AlignCenter, QStringLiteral("Quorvel"));
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(QRectF(82, 18, 104, 34), Qt::AlignCenter, QStringLiteral("Quorvel"));
    painter.end();
    return picture;
}

// Puts the normal look on the left and the disabled look on the right of one file, so a 16 x 16
// glyph becomes 32 x 16. The bitmaps folder must already exist.
void WriteGlyph(const std::string& folder, const std::string& name, const IndexedImage& normal)
{
    SaveBmp(folder + "/bitmaps/" + name + ".bmp", SideBySide(normal, DisabledLook(normal)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_pictures <resources folder>\n";
        return 2;
    }
    // Lets the tool run without a display while respecting a platform the caller has chosen. It
    // must precede the application object, which reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the about picture's lettering needs the font database
    const std::string folder = argv[1];
    try {
        // Existing folders are no error here, so the tool can be run again over its earlier
        // output.
        for (const char* part : { "bitmaps", "icons", "pictures" })
            std::filesystem::create_directories(folder + "/" + part);
        WriteGlyph(folder, "ADD", AddGlyph());
        WriteGlyph(folder, "COPY", CopyGlyph());
        WriteGlyph(folder, "SAVE", SaveGlyph());
        WriteGlyph(folder, "START", StartGlyph());
        WriteGlyph(folder, "STOP", StopGlyph());
        WriteGlyph(folder, "RETRY", RetryGlyph());
        // Olive must be the background MainIcon fills with, since SaveIco makes exactly that index
        // transparent.
        SaveIco(folder + "/icons/MAINICON.ico", MainIcon(), Olive);
        SaveBaselineJpeg(folder + "/pictures/ABOUT.jpg", AboutPicture(), 80);
    } catch (const std::exception& error) {
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
