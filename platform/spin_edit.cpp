#include "platform/spin_edit.h"

namespace quorvel {
SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {}
void SpinEdit::keyPressEvent(QKeyEvent* event) { QSpinBox::keyPressEvent(event); }
void SpinEdit::wheelEvent(QWheelEvent* event) { QSpinBox::wheelEvent(event); }
} // namespace quorvel
