#include "window/main_window_services.h"

#include <charconv>

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>

namespace quorvel {

namespace {

// A paint into the window's buffer reaches the screen; a paint that renders the box into a picture does not.
bool PaintGoesToScreen(QWidget* box)
{
    QBackingStore* buffer = box->window()->backingStore();
    if (buffer == nullptr)
        return false;
    QPainter probe(box);
    return probe.isActive() && probe.paintEngine()->paintDevice() == buffer->paintDevice();
}

} // namespace

// Knows whether a box is shown as it is now: a paint of its whole area on the screen makes it so, and a
// change of its text or any other event that reaches it may change its look. The engine shows the same tour
// again and again, and painting an unchanged box again shows nothing new.
class MainWindowServices::PaintWatch : public QObject {
public:
    explicit PaintWatch(QLineEdit* box)
        : box_(box)
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { shown_ = false; });
    }

    ~PaintWatch() override
    {
        if (box_)
            box_->removeEventFilter(this);
    }

    // Whether the box may look other than it did when it was last painted whole. The text is compared as
    // well, since a text set with the box's signals blocked raises no change.
    bool Stale() const { return !shown_ || box_->text() != paintedText_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) {
            shown_ = false;
            return false;
        }
        if (static_cast<QPaintEvent*>(event)->region().contains(box_->rect()) && PaintGoesToScreen(box_)) {
            shown_ = true;
            paintedText_ = box_->text();
        }
        return false;
    }

private:
    QPointer<QLineEdit> box_;
    bool shown_ = false;
    QString paintedText_;
};

namespace {

// Gives the box exactly this text, shown from its start as an edit box shows new text; an equal text is left
// alone, since setting it again shows the same.
void SetTextIfChanged(QLineEdit* box, QLatin1StringView text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

MainWindowServices::MainWindowServices(QLineEdit* tourEdit, QLineEdit* costEdit)
    : tourEdit_(tourEdit)
    , costEdit_(costEdit)
    , tourWatch_(std::make_unique<PaintWatch>(tourEdit))
    , costWatch_(std::make_unique<PaintWatch>(costEdit))
{
}

MainWindowServices::~MainWindowServices() = default;

void MainWindowServices::ShowTour(const std::string& tourText, std::int32_t cost)
{
    SetTextIfChanged(tourEdit_, QLatin1StringView(tourText.data(), static_cast<qsizetype>(tourText.size())));
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, cost);
    SetTextIfChanged(costEdit_, QLatin1StringView(digits, written.ptr - digits));
    PaintBoxesNow();
}

void MainWindowServices::PaintBoxesNow()
{
    const bool tourStale = tourWatch_->Stale();
    const bool costStale = costWatch_->Stale();
    QWidget* parent = tourEdit_->parentWidget();
    if (tourStale && costStale && parent != nullptr && parent == costEdit_->parentWidget()) {
        // One synchronous paint of both boxes through their common parent flushes to the screen once, not twice.
        QRegion boxes(tourEdit_->geometry());
        boxes += costEdit_->geometry();
        parent->repaint(boxes);
        return;
    }
    if (tourStale)
        tourEdit_->repaint();
    if (costStale)
        costEdit_->repaint();
}

void MainWindowServices::PumpMessages()
{
    QCoreApplication::processEvents();
}

} // namespace quorvel
