#include "platform/chart.h"

namespace quorvel {
struct Chart::Impl {};
Chart::Chart(QWidget* parent) : QWidget(parent), impl_(new Impl) {}
Chart::~Chart() { delete impl_; }
QString Chart::Title() const { return {}; }
void Chart::SetTitle(const QString&) {}
QString Chart::BottomAxisTitle() const { return {}; }
void Chart::SetBottomAxisTitle(const QString&) {}
QString Chart::LeftAxisTitle() const { return {}; }
void Chart::SetLeftAxisTitle(const QString&) {}
bool Chart::LeftAxisLogarithmic() const { return false; }
void Chart::SetLeftAxisLogarithmic(bool) {}
bool Chart::View3D() const { return false; }
void Chart::SetView3D(bool) {}
int Chart::Chart3DPercent() const { return 0; }
void Chart::SetChart3DPercent(int) {}
} // namespace quorvel
