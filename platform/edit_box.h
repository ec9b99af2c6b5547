#pragma once

#include <QFont>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QSize>

class QPainter;
class QStyle;
class QStyleOptionFrame;

namespace quorvel {

// An edit box that looks exactly as a stock QLineEdit. While it is disabled, as the result boxes are during a
// run, it paints from a picture of its look, drawn again only when its text or its look changes, on a picture of
// what its parents painted beneath it: a run paints the boxes hundreds of thousands of times, and each such
// paint is then one copy, with nothing beneath it painted again.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    // How many paints so far were drawn from the picture, for tests.
    long PicturePaints() const { return picturePaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Any change of the box or of what lies beneath it lets the parents paint there again.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the frame and background depend on; the text comes on top of them.
    struct FrameLook {
        QSize size;
        qreal pixelRatio = 0;
        qint64 palette = 0;
        int state = 0;
        const QStyle* style = nullptr;
        bool hasFrame = false;
        int lineWidth = 0;
        bool operator==(const FrameLook&) const = default;
    };

    // What the text drawn on the frame depends on, beyond the frame itself.
    struct TextLook {
        QString text;
        QFont font;
        QMargins margins;
        int alignment = 0;
        bool operator==(const TextLook&) const = default;
    };

    // Whether the box is in a state whose look the picture reproduces: disabled, so neither a cursor, a
    // scrolled view nor user input can change it, and drawn by a plain style.
    bool PaintsFromPicture() const;
    FrameLook CurrentFrameLook(const QStyleOptionFrame& option) const;
    TextLook CurrentTextLook() const;
    // Draws the frame and the text on it where and as the stock box does, showing the text from its start, into
    // a picture transparent where the frame does not cover it.
    void DrawLook(const QStyleOptionFrame& option);
    // Keeps what the parents have just painted beneath the box and makes the box opaque, where the paint goes
    // to the window's buffer; otherwise the box stays as it is.
    void CaptureBackground();
    // Whether the painter draws into the window's buffer, which the screen shows, rather than a picture.
    bool PaintGoesToBuffer(QPainter& painter) const;
    void ComposeOnBackground();
    // Lets the parents paint beneath the box again: at once, or from its next paint, which is requested.
    void LeaveOpaque();
    void ForgetBackground();

    QPixmap look_;
    FrameLook lookFrame_;
    TextLook lookText_;
    QPixmap background_;
    QPixmap shownOnBackground_;
    bool opaque_ = false;
    bool paintedByStock_ = true;
    long picturePaints_ = 0;
};

} // namespace quorvel
