#include "platform/spin_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/beep.h"

namespace quorvel {

namespace {

constexpr int WheelNotch = 120;

bool IsTypedCharacter(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool IsPaste(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Paste)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier);
}

// Dropped text is taken as a copy and never as a move, so that its source keeps it.
bool AcceptAsCopy(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    // A read-only editor refuses every change of its text, whichever way it comes; we only add the beep.
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    // The editor takes no drops, so dropped text comes to us, to be refused with a beep like any paste.
    setAcceptDrops(true);
    setAccelerated(false);
    setSingleStep(1);
}

QMenu* SpinEdit::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(tr("&Copy"), lineEdit(), &QLineEdit::copy);
    copy->setEnabled(lineEdit()->hasSelectedText());
    menu->addAction(tr("&Paste"), this, [] { Beep(); });
    menu->addSeparator();
    menu->addAction(tr("Select All"), this, &QAbstractSpinBox::selectAll);
    menu->addSeparator();
    QAction* up = menu->addAction(tr("&Step up"), this, &QAbstractSpinBox::stepUp);
    up->setEnabled(isEnabled() && value() < maximum());
    QAction* down = menu->addAction(tr("Step &down"), this, &QAbstractSpinBox::stepDown);
    down->setEnabled(isEnabled() && value() > minimum());
    return menu;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        event->accept();
        return;
    case Qt::Key_Down:
        stepBy(-1);
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // They would jump ten steps; the value moves one step at a time only.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
        // Taken as typed characters and refused, so Enter never reaches the window's default button.
        Beep();
        event->accept();
        return;
    case Qt::Key_U:
        // Ctrl+U would blank the text on X11.
        if (event->modifiers() & Qt::ControlModifier) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (IsPaste(event) || IsTypedCharacter(event)) {
        Beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // One step for each whole notch and never more than one per event, whatever the modifiers.
    pendingWheelDelta_ += event->angleDelta().y();
    if (pendingWheelDelta_ >= WheelNotch) {
        stepBy(1);
        pendingWheelDelta_ = 0;
    } else if (pendingWheelDelta_ <= -WheelNotch) {
        stepBy(-1);
        pendingWheelDelta_ = 0;
    }
    event->accept();
}

void SpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void SpinEdit::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(event);
}

void SpinEdit::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptAsCopy(event);
}

void SpinEdit::dropEvent(QDropEvent* event)
{
    if (AcceptAsCopy(event))
        Beep();
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit())
        return QSpinBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection on X11.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
            && QGuiApplication::clipboard()->supportsSelection()) {
            Beep();
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

} // namespace quorvel
