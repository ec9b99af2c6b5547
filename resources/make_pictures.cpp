// Writes the program's pictures into a resources folder: the button glyphs as 16-colour BMP files, the
// application icon as a 16-colour ICO with a transparency mask and the about picture as a baseline JPEG.
// The files it writes are kept in the repository; run it again only to change a picture:
//     make_pictures <resources folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <jpeglib.h>

namespace {

// One palette entry with 8 bits a channel; WriteInfoHeader reverses the order to blue first.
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

// Indexes into Palette; they must follow its order.
constexpr std::uint8_t Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Silver = 7, Grey = 8, Red = 9, Lime = 10,
                       White = 15;

// Translates one letter of a glyph drawing into its palette index. A mistyped letter throws, which
// ends the run with an error instead of writing a wrong picture.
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

// A picture with one palette index per byte, stored row by row from the top. Indexes must stay
// below 16, because the writers pack each one into four bits.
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
    // Does no bounds check; callers keep x and y inside the picture.
    std::uint8_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Pixels outside the picture are dropped, which DisabledLook relies on when its shifted copy
    // runs over the right and bottom edges.
    void Set(int x, int y, std::uint8_t index)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * width + x] = index;
    }
};

// Builds a picture from one string per row. The first row sets the width, so there must be at
// least one row, and a row of another length throws.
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

// Weighs the channels by perceived brightness in integers, the weights adding up to 1000. Red
// gives 299 * 255 = 76245 and is dark, lime gives 149685 and is not; grey gives exactly 128000 and
// still counts as dark.
bool IsDark(std::uint8_t index)
{
    const Colour& c = Palette[index];
    return 299 * c.red + 587 * c.green + 114 * c.blue <= 128 * 1000;
}

// The disabled look: the dark outline of the picture in grey over a white copy one pixel down and right.
IndexedImage DisabledLook(const IndexedImage& normal)
{
    IndexedImage disabled(normal.width, normal.height, Olive);
    // The background needs its own test, since olive comes to 113408 and would count as dark.
    // White and silver areas are bright, so paper and highlights drop out.
    auto isShape = [&](int x, int y) { return normal.At(x, y) != Olive && IsDark(normal.At(x, y)); };
    // All white pixels go in before any grey one, so that where the two copies overlap the grey
    // outline stays on top.
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x)
            if (isShape(x, y))
                disabled.Set(x + 1, y + 1, White);
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x)
            if (isShape(x, y))
                disabled.Set(x, y, Grey);
    return disabled;
}

// Both pictures must have the same size: the height and the loop limits come from the left one,
// and At does not check the right one.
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

// Collects a file in memory, low byte first whatever the machine's byte order, as BMP and ICO
// require. U16 of 0x1234 appends 0x34, then 0x12.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v)
    {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Bytes in a row of 4-bit pixels, rounded up to a multiple of four. A width of 36 needs 144 bits,
// which is 4.5 groups of 32, so 5 groups or 20 bytes.
int FourBitRowBytes(int width)
{
    return ((width * 4 + 31) / 32) * 4;
}
// The same rounding for the icon's mask at one bit a pixel: a width of 32 gives 4 bytes.
int OneBitRowBytes(int width)
{
    return ((width + 31) / 32) * 4;
}

// Writes the 40-byte info header and the palette, which BMP and ICO share. storedHeight is
// separate from the picture's height because an icon states twice its real height.
void WriteInfoHeader(ByteWriter& out, const IndexedImage& image, int storedHeight, std::uint32_t imageBytes)
{
    out.U32(40);
    out.U32(image.width);
    out.U32(storedHeight);
    // One plane, then four bits a pixel, which is why exactly 16 palette entries follow.
    out.U16(1);
    out.U16(4);
    out.U32(0); // no compression
    out.U32(imageBytes);
    out.U32(0);
    out.U32(0);
    out.U32(16);
    out.U32(0);
    // Each entry takes four bytes, blue first, with a zero byte at the end.
    for (const Colour& c : Palette) {
        out.U8(c.blue);
        out.U8(c.green);
        out.U8(c.red);
        out.U8(0);
    }
}

// Rows bottom-up, two pixels a byte, high nibble first, each row padded to four bytes.
void WriteFourBitPixels(ByteWriter& out, const IndexedImage& image)
{
    const int rowBytes = FourBitRowBytes(image.width);
    // Starting from the last row gives the bottom-up order that a positive height in the header
    // stands for.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int byte = 0; byte < rowBytes; ++byte) {
            const int x = byte * 2;
            // Positions past the right edge give 0, which fills both the padding and the spare
            // half byte of an odd width. A black and a red pixel, indexes 0 and 9, become 0x09.
            const std::uint8_t high = x < image.width ? image.At(x, y) : 0;
            const std::uint8_t low = x + 1 < image.width ? image.At(x + 1, y) : 0;
            out.U8(std::uint8_t(high << 4 | low));
        }
    }
}

// Replaces an existing file. A stream that failed to open ignores the write and stays failed, so
// the single test below catches that case too.
void SaveBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void SaveBmp(const std::string& path, const IndexedImage& image)
{
    const std::uint32_t imageBytes = FourBitRowBytes(image.width) * image.height;
    // File header, info header and palette come to 118 bytes, and the pixels start right after
    // them. A strip of 32 x 16 pixels adds 16 * 16 = 256 bytes, 374 in all.
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(offset + imageBytes);
    out.U32(0);
    out.U32(offset);
    WriteInfoHeader(out, image, image.height, imageBytes);
    WriteFourBitPixels(out, image);
    SaveBytes(path, out.Bytes());
}

// One 32 x 32 image: colour pixels, then the mask whose set bits mark the transparent pixels.
void SaveIco(const std::string& path, const IndexedImage& image, std::uint8_t transparent)
{
    // For 32 x 32 pixels the colours take 16 * 32 = 512 bytes and the mask 4 * 32 = 128, so with
    // header and palette the entry is 744 bytes long.
    const std::uint32_t colourBytes = FourBitRowBytes(image.width) * image.height;
    const std::uint32_t maskBytes = OneBitRowBytes(image.width) * image.height;
    const std::uint32_t entryBytes = 40 + 16 * 4 + colourBytes + maskBytes;
    ByteWriter out;
    // The directory header: a reserved zero, type 1 for an icon, and the number of images.
    out.U16(0);
    out.U16(1);
    out.U16(1);
    // The directory has one byte for each side, enough for sides up to 255.
    out.U8(std::uint8_t(image.width));
    out.U8(std::uint8_t(image.height));
    out.U8(16);
    out.U8(0);
    out.U16(1);
    out.U16(4);
    out.U32(entryBytes);
    // The image data starts after the 6-byte directory header and its single 16-byte entry.
    out.U32(6 + 16);

    // Transparent pixels must be black in the colour part, because classic icon drawing combines
    // it with the screen by XOR and any other colour would tint the background. The change is made
    // in a copy, as the mask below still needs the marker in image.
    IndexedImage colours = image;
    for (auto& pixel : colours.pixels)
        if (pixel == transparent)
            pixel = Black;
    // The stated height counts the colour rows and the mask rows together, hence the doubling.
    WriteInfoHeader(out, image, image.height * 2, colourBytes + maskBytes);
    WriteFourBitPixels(out, colours);
    // The mask is stored bottom-up like the colours, with the leftmost pixel in the highest bit.
    // If only the first two of eight pixels are transparent, the byte is 0xC0; bits past the right
    // edge stay 0.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int byte = 0; byte < OneBitRowBytes(image.width); ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x < image.width && image.At(x, y) == transparent)
                    bits |= std::uint8_t(0x80 >> bit);
            }
            out.U8(bits);
        }
    }
    SaveBytes(path, out.Bytes());
}

// Compresses the picture with libjpeg, one row at a time. The conversion first gives three bytes a
// pixel in red, green, blue order, which is what the input settings below announce.
void SaveBaselineJpeg(const std::string& path, const QImage& picture, int quality)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before the compressor is created, as creating it can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    // The input description must come before jpeg_set_defaults, which chooses the file's colour
    // space from in_color_space.
    info.image_width = rgb.width();
    info.image_height = rgb.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info); // sequential DCT with Huffman coding: a baseline file
    // Comes after the defaults, which would otherwise overwrite the quality. TRUE limits the
    // quantisation values to the 8 bits that baseline files allow.
    jpeg_set_quality(&info, quality, TRUE);
    // Computes Huffman tables for this picture instead of using the standard ones, for a smaller
    // file with the same image.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline with each row written, so the loop needs no counter. The
    // cast is there because its interface takes non-const rows, though it only reads them.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing writes out the buffered rest of the image, so it must come before the file is
    // closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// A written page with a red arrow leading out to the right. Each row must have 16 letters, or
// FromRows throws.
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

// A page with a red arrow leading down to a second, maroon-framed page.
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

// The arrow leads to a navy disk here; its silver parts are too bright for DisabledLook and vanish
// in the disabled half.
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

// A tick of 18 x 18 pixels, larger than the page glyphs, so the finished strip is 36 wide and each
// of its rows ends in two padding bytes. Green counts as dark, so the whole tick shows in the
// disabled half.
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

// Drawn on the same 18 x 18 grid as the tick; red counts as dark too, so the disabled half keeps
// the full cross.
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

// A position in pixel units, where pixel (x, y) has its centre at (x + 0.5, y + 0.5).
struct Point {
    double x, y;
};

// Two green arrows, each pointing clockwise at the tail of the other, forming a circle.
IndexedImage RetryGlyph()
{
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

// Fills the pixels whose centres lie within radius, without smoothing. The outermost pixel of the
// radius gets the rim colour: with 3.6, centres farther than 2.6 from the middle.
void DrawDot(IndexedImage& image, double cx, double cy, double radius, std::uint8_t fill, std::uint8_t rim)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= radius)
                image.Set(x, y, d > radius - 1.0 ? rim : fill);
        }
}

// Colours the pixels whose centres lie within half of the segment from a to b, so the line is
// about twice half wide. The points must differ, since the squared length is a divisor.
void DrawThickLine(IndexedImage& image, Point a, Point b, double half, std::uint8_t colour)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Point p { x + 0.5, y + 0.5 };
            const double lx = b.x - a.x, ly = b.y - a.y;
            // t is the nearest point's place along the line, 0 at a and 1 at b. Clamping it keeps
            // the line from running past its ends and rounds them off.
            double t = ((p.x - a.x) * lx + (p.y - a.y) * ly) / (lx * lx + ly * ly);
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            if (std::hypot(p.x - (a.x + t * lx), p.y - (a.y + t * ly)) <= half)
                image.Set(x, y, colour);
        }
}

// Listed in the order of the tour, in pixels of the 32 x 32 icon; each town lies far enough inside
// for its dot of radius 3.6 to fit.
const std::vector<Point> IconTour = { { 6, 9 }, { 15, 4 }, { 27, 8 }, { 26, 21 }, { 16, 27 }, { 5, 23 } };

// Six towns joined by a closed tour, on a transparent background.
IndexedImage MainIcon()
{
    // Olive marks the transparent pixels here, so main must pass the same index to SaveIco.
    IndexedImage image(32, 32, Olive);
    // The remainder closes the tour: the last town, index 5, is joined to town 0.
    for (std::size_t i = 0; i < IconTour.size(); ++i)
        DrawThickLine(image, IconTour[i], IconTour[(i + 1) % IconTour.size()], 1.1, Navy);
    // A thinner link between two towns that are not neighbours on the tour. The dots come last and
    // cover the ends of all lines.
    DrawThickLine(image, IconTour[0], IconTour[3], 0.6, Grey);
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
    // A new QImage holds undefined pixels, so the gradient has to cover the whole picture before
    // anything else is drawn.
    painter.fillRect(picture.rect(), sky);

    const QPointF towns[] = { { 14, 20 }, { 38, 9 }, { 66, 17 }, { 72, 45 }, { 50, 62 }, { 22, 55 }, { 34, 36 } };
    // The visiting order as indexes into towns; the limit of 7 in the loop has to match the length
    // of both arrays.
    const int order[] = { 0, 1, 2, 3, 4, 5, 6 };
    QPainterPath tour;
    tour.moveTo(towns[order[0]]);
    for (int i = 1; i < 7; ++i)
        tour.lineTo(towns[order[i]]);
    tour.closeSubpath();
    // No brush is set yet, so the path is drawn as an outline. Setting the towns' brush earlier
    // would fill the tour with red.
    painter.setPen(QPen(QColor(40, 70, 130), 1.6));
    painter.drawPath(tour);
    painter.setPen(QPen(QColor(120, 20, 20), 1.0));
    painter.setBrush(QColor(220, 40, 40));
    for (const QPointF& town : towns)
        painter.drawEllipse(town, 3.6, 3.6);

    // Qt substitutes another font if this one is not installed, so the lettering depends on the
    // machine. A size in pixels keeps it independent of the screen resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // The white copy lies one pixel right of and below the maroon one and is drawn first, so it
    // shows only as a light edge.
    painter.drawText(QRectF(83, 19, 104, 34), Qt::AlignCenter, QStringLiteral("Quorvel"));
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(QRectF(82, 18, 104, 34), Qt::AlignCenter, QStringLiteral("Quorvel"));
    painter.end();
    return picture;
}

// Saves the normal look on the left and the disabled one on the right. The bitmaps folder must
// already exist, as writing a file does not create it.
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
    // Lets the tool run without a display, unless the caller has chosen a platform. It must
    // precede the application object, which reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the about picture's lettering needs the font database
    const std::string folder = argv[1];
    // The files are written one after another, so an error leaves the earlier ones already
    // replaced; the exit code is then 1, against 2 for wrong usage.
    try {
        WriteGlyph(folder, "ADD", AddGlyph());
        WriteGlyph(folder, "COPY", CopyGlyph());
        WriteGlyph(folder, "SAVE", SaveGlyph());
        WriteGlyph(folder, "START", StartGlyph());
        WriteGlyph(folder, "STOP", StopGlyph());
        WriteGlyph(folder, "RETRY", RetryGlyph());
        SaveIco(folder + "/icons/MAINICON.ico", MainIcon(), Olive);
        SaveBaselineJpeg(folder + "/pictures/ABOUT.jpg", AboutPicture(), 80);
    } catch (const std::exception& error) {
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
