// The program's entry: the application object, its title, the one main window and the message loop.
#include <cstdio>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QScreen>
#include <QtGlobal>

#include <xcb/xproto.h>

#include "base/decimal_mark.h"
#include "engine/run_state.h"
#include "platform/application.h"
#include "platform/start_environment.h"
#include "window/quorvel_form.h"

namespace quorvel {

namespace {

// What a desktop session exports to have Qt scale its programs and their fonts. The layout is in pixels and the
// same on every screen, so none of them may reach Qt while it sets itself up; a program started from here (the
// desktop's opener) gets them back and is scaled as the session asks.
void KeepScalingFromQt(StartEnvironment& start)
{
    start.Remove("QT_SCALE_FACTOR");
    start.Remove("QT_SCREEN_SCALE_FACTORS");
    start.Override("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The styles size check marks, frames and fonts given in points by the font resolution, which the desktop
    // may raise (Xft.dpi); a fixed one keeps them as laid out.
    start.Override("QT_FONT_DPI", "96");
}

// Qt has no picture format for displays of fewer colours and fails painting the first window on them.
constexpr int MinDisplayDepth = 15;

// Another program may destroy the window's X window (a tool such as xdotool does so on request): the window is
// then closed as the user closes it, so that a run stops and the program ends instead of going on unseen.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    explicit WindowDestroyedWatch(QWidget* window)
        : window_(window)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const WId destroyed = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        if (destroyed != window_->internalWinId())
            return false;
        // Queued, so that the close runs where every other event is handled and not inside Qt's X event reading.
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

// Runs the program to its end and returns its exit code: 0, or 1 when the display cannot show the window.
int ProgramMain(int argc, char** argv)
{
    // The program takes no arguments: Qt is handed the program's name alone.
    int programNameOnly = argc > 0 ? 1 : 0;
    StartEnvironment unscaled;
    KeepScalingFromQt(unscaled);
    Application application(programNameOnly, argv);
    unscaled.HandBack();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < MinDisplayDepth) {
        std::fprintf(stderr,
            "Quorvel needs a display of at least %d bits per pixel (thousands of colours); this one has %d.\n",
            MinDisplayDepth, screen->depth());
        return 1;
    }
    application.SetTitle(QStringLiteral("Quorvel"));
    application.setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    ReadDecimalMark();

    auto* form = new TQuorvelForm;
    WindowDestroyedWatch destroyedWatch(form);
    if (QGuiApplication::platformName() == u"xcb")
        application.installNativeEventFilter(&destroyedWatch);
    form->show();
    application.exec();
    application.removeNativeEventFilter(&destroyedWatch);

    delete form;
    // The window releases the stopwatch when it closes; if the loop ended some other way, the program does.
    delete Counter;
    Counter = nullptr;
    return 0;
}

} // namespace quorvel

int main(int argc, char** argv)
{
    return quorvel::ProgramMain(argc, argv);
}
