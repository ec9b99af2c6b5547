#include "platform/application.h"

#include <exception>

#include <QMessageBox>
#include <QSettings>

#include "platform/start_environment.h"

namespace quorvel {

namespace {

// Where Qt's own user settings would go; a path below a device file, so no folder or file can be made there.
const QString NoSettingsFolder = QStringLiteral("/dev/null/quorvel-keeps-no-settings");

// Qt reads these while the application object starts. A search has pending messages handled at every step and
// shows a tour after every comparison, so the look at the queue and the small paints must be cheap.
StartEnvironment EventLoopStart;

int& WithEventLoopSettings(int& argc)
{
    // Qt's own event dispatcher looks at an empty queue in about half the time of the glib one.
    EventLoopStart.Default("QT_NO_GLIB", "1");
    // A small paint goes to the X server in the request itself, instead of through shared memory that the
    // server must have finished reading before the next paint may begin.
    EventLoopStart.Default("QT_XCB_NO_MITSHM", "1");
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(WithEventLoopSettings(argc), argv)
{
    EventLoopStart.HandBack();
    // The program keeps nothing from one use to the next, so what Qt would store for itself (the file
    // dialog's history and last folder) has nowhere to go.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, NoSettingsFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, NoSettingsFolder);
}

void Application::SetTitle(const QString& title)
{
    title_ = title;
    setApplicationName(title);
}

QString Application::Title() const
{
    return title_;
}

void Application::ShowException(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok);
    box.exec();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // An exception escaping a handler is shown here, where the message is handled, and the loop goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

Application* Application::Instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

} // namespace quorvel
