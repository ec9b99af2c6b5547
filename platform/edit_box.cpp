#include "platform/edit_box.h"

#include <algorithm>

#include <QFontMetrics>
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

void EditBox::DrawFrame(const QStyleOptionFrame& option)
{
    frame_ = QPixmap(size() * devicePixelRatioF());
    frame_.setDevicePixelRatio(devicePixelRatioF());
    frame_.fill(Qt::transparent);
    QPainter painter(&frame_);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    frameLook_ = CurrentFrameLook(option);
}

void EditBox::DrawLook(const QStyleOptionFrame& option)
{
    const FrameLook frameLook = CurrentFrameLook(option);
    if (frame_.isNull() || !(frameLook_ == frameLook))
        DrawFrame(option);
    look_ = frame_.copy();
    look_.setDevicePixelRatio(devicePixelRatioF());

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

    QPainter painter(&look_);
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    layout.draw(&painter, topLeft, {}, contents);

    lookFrame_ = frameLook;
    lookText_ = CurrentTextLook();
}

void EditBox::paintEvent(QPaintEvent* event)
{
    if (!PaintsFromPicture()) {
        QLineEdit::paintEvent(event);
        paintedByStock_ = true;
        return;
    }
    // The stock paint also keeps the box's horizontal scroll, which mouse clicks and later stock paints rely
    // on; painted once in this state, it stays at the start for as long as the box paints from its picture.
    if (paintedByStock_) {
        QLineEdit::paintEvent(event);
        paintedByStock_ = false;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    if (look_.isNull() || !(lookFrame_ == CurrentFrameLook(option)) || !(lookText_ == CurrentTextLook()))
        DrawLook(option);
    QPainter painter(this);
    painter.drawPixmap(0, 0, look_);
    ++picturePaints_;
}

} // namespace quorvel
