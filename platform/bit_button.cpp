#include "platform/bit_button.h"

namespace quorvel {
BitButton::BitButton(QWidget* parent) : QPushButton(parent) {}
void BitButton::SetGlyph(const QString&) {}
QString BitButton::GlyphName() const { return {}; }
QPixmap BitButton::ShownGlyph() const { return {}; }
void BitButton::RepaintNow() { repaint(); }
void BitButton::changeEvent(QEvent* event) { QPushButton::changeEvent(event); }
} // namespace quorvel
