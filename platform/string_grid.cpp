#include "platform/string_grid.h"

namespace quorvel {
StringGrid::StringGrid(QWidget* parent) : QTableView(parent) {}
} // namespace quorvel
