#pragma once

#include <QSpinBox>

class QMenu;

namespace quorvel {

// A spin box with typing off: only its arrows and the Up and Down keys move the value, one step at a time;
// typed characters, pasted text and Enter change nothing and beep. valueChanged is its change event.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The context menu: Copy, Paste (refused with a beep), Select All, Step Up, Step Down; the caller owns it.
    QMenu* CreateContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Wheel movement not yet worth a notch, so that fine-grained wheels step once per notch too.
    int pendingWheelDelta_ = 0;
};

} // namespace quorvel
