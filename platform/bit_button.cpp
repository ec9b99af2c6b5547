#include "platform/bit_button.h"

#include <QEvent>
#include <QIcon>
#include <QImage>

#include "platform/bitmap_resources.h"

namespace quorvel {

namespace {

// The colour of the bottom-left pixel is the glyph's background, drawn nowhere.
QImage WithBackgroundTransparent(const QPixmap& bitmap)
{
    // Thirty-two-bit pixels with alpha let the loop below compare and clear each one as a QRgb,
    // whatever depth the bitmap had.
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace

BitButton::BitButton(QWidget* parent)
    : QPushButton(parent)
{
}

void BitButton::SetGlyph(const QString& resourceName)
{
    glyphName_ = resourceName;
    LoadGlyph();
}

QString BitButton::GlyphName() const
{
    return glyphName_;
}

void BitButton::SetGlyphFolder(const QString& folder)
{
    glyphFolder_ = folder;
    LoadGlyph();
}

QString BitButton::GlyphFolder() const
{
    return glyphFolder_;
}

void BitButton::LoadGlyph()
{
    // Glyphs made once per folder and name: the style's pixmap cache keys on each pixmap, so fresh copies at
    // every switch (Start and Stop at every run) would pile up there.
    const QString key = glyphFolder_ + u'/' + glyphName_.toLower();
    auto made = madeGlyphs_.find(key);
    if (made == madeGlyphs_.end())
        made = madeGlyphs_.insert(key, MakeGlyphs(LoadBitmapResource(glyphFolder_, glyphName_)));
    enabledGlyph_ = made->enabled;
    disabledGlyph_ = made->disabled;
    if (!made->icon.isNull())
        setIconSize(enabledGlyph_.size());
    setIcon(made->icon);
    update();
}

BitButton::Glyphs BitButton::MakeGlyphs(const QPixmap& bitmap)
{
    Glyphs made;
    if (bitmap.isNull())
        return made;
    // Two glyphs side by side: normal, then disabled.
    const QImage glyphs = WithBackgroundTransparent(bitmap);
    const int half = glyphs.width() / 2;
    made.enabled = QPixmap::fromImage(glyphs.copy(0, 0, half, glyphs.height()));
    made.disabled = QPixmap::fromImage(glyphs.copy(half, 0, half, glyphs.height()));
    made.icon.addPixmap(made.enabled, QIcon::Normal);
    made.icon.addPixmap(made.disabled, QIcon::Disabled);
    return made;
}

QPixmap BitButton::ShownGlyph() const
{
    return isEnabled() ? enabledGlyph_ : disabledGlyph_;
}

QPixmap BitButton::EnabledGlyph() const
{
    return enabledGlyph_;
}

QPixmap BitButton::DisabledGlyph() const
{
    return disabledGlyph_;
}

void BitButton::RepaintNow()
{
    repaint();
}

void BitButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace quorvel
