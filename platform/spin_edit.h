#pragma once

#include <QSpinBox>

namespace quorvel {

// A spin box with typing off: only its arrows and the Up and Down keys move the value, one step at a time;
// typed characters, pasted text and Enter change nothing and beep. valueChanged is its change event.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace quorvel
