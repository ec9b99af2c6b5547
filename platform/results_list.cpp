#include "platform/results_list.h"

namespace quorvel {
ResultsList::ResultsList(QWidget* parent) : QTreeWidget(parent) {}
void ResultsList::resizeEvent(QResizeEvent* event) { QTreeWidget::resizeEvent(event); }
} // namespace quorvel
