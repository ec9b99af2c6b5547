#include "platform/application.h"

#include <exception>

#include <QMessageBox>

namespace quorvel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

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
