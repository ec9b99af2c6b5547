#include "platform/application.h"

#include <exception>
#include <vector>

#include <QMessageBox>
#include <QSettings>

namespace quorvel {

namespace {

// Where Qt's own user settings would go; a path below a device file, so no folder or file can be made there.
const QString NoSettingsFolder = QStringLiteral("/dev/null/quorvel-keeps-no-settings");

// Settings that Qt reads while the application object starts. A search has pending messages handled at every
// step and shows a tour after every comparison, so the look at the queue and the small paints must be cheap.
struct StartSetting {
    const char* name;
    const char* value;
};
constexpr StartSetting EventLoopSettings[] = {
    // Qt's own event dispatcher looks at an empty queue in about half the time of the glib one.
    { "QT_NO_GLIB", "1" },
    // A small paint goes to the X server in the request itself, instead of through shared memory that the
    // server must have finished reading before the next paint may begin.
    { "QT_XCB_NO_MITSHM", "1" },
};

// Names of the settings put in place here, taken out again once Qt has read them, so programs that the
// application starts (a browser, a mail program) get the environment the user gave.
std::vector<const char*> SettingsPutInPlace;

int& WithEventLoopSettings(int& argc)
{
    for (const StartSetting& setting : EventLoopSettings) {
        if (qEnvironmentVariableIsSet(setting.name))
            continue; // the user's own choice stands
        qputenv(setting.name, setting.value);
        SettingsPutInPlace.push_back(setting.name);
    }
    return argc;
}

void TakeOutEventLoopSettings()
{
    for (const char* name : SettingsPutInPlace)
        qunsetenv(name);
    SettingsPutInPlace.clear();
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(WithEventLoopSettings(argc), argv)
{
    TakeOutEventLoopSettings();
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
