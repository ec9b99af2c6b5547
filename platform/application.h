#pragma once

#include <QApplication>
#include <QString>

namespace quorvel {

// The application object: its title captions the message box in which an escaping exception is shown.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Sets the application title, which is also the application name the desktop shows.
    void SetTitle(const QString& title);
    QString Title() const;

    // Shows an exception's message in a modal message box captioned with the title; the loop goes on.
    void ShowException(const QString& message);

    // Delivers an event; an exception that escapes its handler is shown by ShowException.
    bool notify(QObject* receiver, QEvent* event) override;

    // The running application object, or nullptr when there is none of this class.
    static Application* Instance();

private:
    QString title_;
};

} // namespace quorvel
