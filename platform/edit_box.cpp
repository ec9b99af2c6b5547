#include "platform/edit_box.h"

#include <algorithm>

#include <QBackingStore>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace quorvel {

namespace {

// The gaps that QLineEdit keeps between its contents rectangle and its text line.
constexpr int TextLineHorizontalMargin = 2;
constexpr int TextLineVerticalMargin = 1;

// Lays the text out on one line as QLineEdit does, so that its glyphs and their positions are the same.
void LayOutLikeALineEdit(QTextLayout& layout, Qt::LayoutDirection direction)
{
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Where QLineEdit puts the top of its text line within the contents rectangle.
int TextLineTop(const QRect& contents, int lineHeight, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignBottom)
        return contents.y() + contents.height() - lineHeight - TextLineVerticalMargin;
    if (alignment & Qt::AlignTop)
        return contents.y() + TextLineVerticalMargin;
    return contents.y() + (contents.height() - lineHeight + 1) / 2;
}

} // namespace

bool EditBox::PaintGoesToBuffer(QPainter& painter) const
{
    QBackingStore* buffer = window()->backingStore();
    return buffer != nullptr && painter.isActive() && painter.paintEngine()->paintDevice() == buffer->paintDevice();
}

EditBox::EditBox(QWidget* parent)
    : QLineEdit(parent)
{
}

bool EditBox::PaintsFromPicture() const
{
    if (isEnabled() || hasSelectedText() || echoMode() != QLineEdit::Normal || !inputMask().isEmpty())
        return false;
    // Shown from its start: the stock box then scrolls its text by nothing.
    const Qt::Alignment shown = QStyle::visualAlignment(layoutDirection(), alignment());
    if (cursorPosition() != 0 || !(shown & Qt::AlignLeft) || layoutDirection() != Qt::LeftToRight)
        return false;
    if (text().isEmpty() && !placeholderText().isEmpty())
        return false;
    if (isClearButtonEnabled() || !actions().isEmpty())
        return false;
    // A style sheet may draw anything, so its boxes paint as stock boxes do.
    return !style()->inherits("QStyleSheetStyle");
}

EditBox::FrameLook EditBox::CurrentFrameLook(const QStyleOptionFrame& option) const
{
    return { size(), devicePixelRatioF(), option.palette.cacheKey(), static_cast<int>(option.state), style(),
        hasFrame(), option.lineWidth };
}

EditBox::TextLook EditBox::CurrentTextLook() const
{
    return { text(), font(), textMargins(), static_cast<int>(alignment()) };
}

void EditBox::DrawLook(const QStyleOptionFrame& option)
{
    look_ = QPixmap(size() * devicePixelRatioF());
    look_.setDevicePixelRatio(devicePixelRatioF());
    look_.fill(Qt::transparent);
    QPainter painter(&look_);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QString shown = text();
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    contents = contents.marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const QRect line(contents.x() + TextLineHorizontalMargin,
        TextLineTop(contents, lineHeight, QStyle::visualAlignment(layoutDirection(), alignment())),
        contents.width() - 2 * TextLineHorizontalMargin, lineHeight);

    QTextLayout layout(shown, font());
    LayOutLikeALineEdit(layout, layoutDirection());
    // The stock box keeps its baseline where the font's own ascent puts it, whatever the laid-out line says.
    const int layoutAscent = qRound(layout.lineAt(0).ascent());
    const QPoint topLeft = line.topLeft() - QPoint(0, layoutAscent - metrics.ascent());

    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    layout.draw(&painter, topLeft, {}, contents);

    lookFrame_ = CurrentFrameLook(option);
    lookText_ = CurrentTextLook();
}

void EditBox::paintEvent(QPaintEvent* event)
{
    if (!PaintsFromPicture()) {
        // Nothing was painted beneath an opaque box, so what lay there goes down first.
        if (opaque_)
            QPainter(this).drawPixmap(0, 0, background_);
        LeaveOpaque();
        QLineEdit::paintEvent(event);
        paintedByStock_ = true;
        return;
    }
    if (!opaque_ && event->region().contains(rect()))
        CaptureBackground();
    // The stock paint also keeps the box's horizontal scroll, which mouse clicks and later stock paints rely
    // on; painted once in this state, it stays at the start for as long as the box paints from its picture.
    if (paintedByStock_) {
        QLineEdit::paintEvent(event);
        paintedByStock_ = false;
        // Without a picture of what lies beneath, the stock paint is the look itself.
        if (!opaque_)
            return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    if (look_.isNull() || !(lookFrame_ == CurrentFrameLook(option)) || !(lookText_ == CurrentTextLook())) {
        DrawLook(option);
        shownOnBackground_ = QPixmap();
    }
    QPainter painter(this);
    if (opaque_) {
        if (shownOnBackground_.isNull())
            ComposeOnBackground();
        painter.drawPixmap(0, 0, shownOnBackground_);
    } else {
        painter.drawPixmap(0, 0, look_);
    }
    ++picturePaints_;
}

void EditBox::CaptureBackground()
{
    // Right now the window's buffer holds, under this box, what its parents have just painted there.
    QPainter probe(this);
    const bool toBuffer = PaintGoesToBuffer(probe);
    probe.end();
    const auto* image = toBuffer ? dynamic_cast<const QImage*>(window()->backingStore()->paintDevice()) : nullptr;
    if (image == nullptr)
        return;
    const qreal ratio = image->devicePixelRatio();
    const QRect beneath(mapTo(window(), QPoint(0, 0)) * ratio, size() * ratio);
    if (!image->rect().contains(beneath))
        return;
    background_ = QPixmap::fromImage(image->copy(beneath));
    background_.setDevicePixelRatio(ratio);
    shownOnBackground_ = QPixmap();
    opaque_ = true;
    // From now on the parents leave this area alone, and the box paints all of it.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void EditBox::ComposeOnBackground()
{
    shownOnBackground_ = background_.copy();
    shownOnBackground_.setDevicePixelRatio(background_.devicePixelRatio());
    QPainter painter(&shownOnBackground_);
    painter.drawPixmap(0, 0, look_);
}

void EditBox::LeaveOpaque()
{
    if (!opaque_)
        return;
    opaque_ = false;
    background_ = QPixmap();
    shownOnBackground_ = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void EditBox::ForgetBackground()
{
    if (!opaque_)
        return;
    LeaveOpaque();
    // The parents paint beneath the box again at its next paint, which captures what they show now.
    update();
}

void EditBox::changeEvent(QEvent* event)
{
    ForgetBackground();
    QLineEdit::changeEvent(event);
}

void EditBox::resizeEvent(QResizeEvent* event)
{
    ForgetBackground();
    QLineEdit::resizeEvent(event);
}

void EditBox::moveEvent(QMoveEvent* event)
{
    ForgetBackground();
    QLineEdit::moveEvent(event);
}

void EditBox::hideEvent(QHideEvent* event)
{
    ForgetBackground();
    QLineEdit::hideEvent(event);
}

} // namespace quorvel
