#pragma once

// What the benchmarks over Qt share: the platform they start on, letting a window settle, and counting the paints
// that reach a widget.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include "bench/timing.h"

namespace quorvel::bench {

// Makes Qt start on the offscreen platform unless QT_QPA_PLATFORM names one; call before the application object.
inline void UseOffscreenUnlessNamed()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Handles events until the window is on the screen, then on until 2.5 s have passed, so nothing is pending any more.
inline void Settle(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (waited.elapsed() < 2500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Counts the paint events that reach a widget; given a flag, only those that come while it is set.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* widget, const bool* counting = nullptr)
        : counting_(counting)
    {
        widget->installEventFilter(this);
    }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (counting_ == nullptr || *counting_))
            ++paints;
        return false;
    }

private:
    const bool* counting_;
};

// Handles pending events until a round paints nothing more.
inline void Settle(const PaintCount& count)
{
    for (int round = 0; round < 10000; ++round) {
        const long seen = count.paints;
        QCoreApplication::processEvents();
        if (count.paints == seen)
            return;
    }
}

// Handles pending events until the widget has been painted and a further round paints it no more; the
// milliseconds it took.
inline double MillisecondsToPaint(const PaintCount& count)
{
    return MillisecondsFor([&count] {
        const long before = count.paints;
        for (int round = 0; round < 10000; ++round) {
            const long seen = count.paints;
            QCoreApplication::processEvents();
            if (count.paints > before && count.paints == seen)
                break;
        }
    });
}

} // namespace quorvel::bench
