#pragma once

#include <QApplication>
#include <QString>

namespace quorvel {

// The application object: its title captions the message box in which an escaping exception is shown.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    void SetTitle(const QString& title);
    QString Title() const;

    // Shows an exception's message in a modal message box captioned with the title; the loop goes on.
    void ShowException(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

    static Application* Instance();

private:
    QString title_;
};

} // namespace quorvel
