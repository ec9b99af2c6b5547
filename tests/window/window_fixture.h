#pragma once

// A fresh main window per test, shown offscreen and active, with the run state as at process start, beeps
// counted, and any modal dialog that the test did not ask for failed and closed instead of hanging the test.

#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "engine/run_state.h"
#include "platform/beep.h"
#include "platform/shell_open.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

namespace quorvel::test {

// Puts the run state back as the process starts with it, releasing a stopwatch left by an earlier window.
inline void ResetRunState()
{
    delete Counter;
    Counter = nullptr;
    VertexCount = 0;
    Graph = {};
    BestTour = {};
    BestCost = 0;
    FlopCount = 0;
    ElapsedSeconds = 0.0;
    TourFound = false;
    StopRequested = false;
    WindowClosing = false;
    CounterReleases = 0;
}

// Closes a modal dialog as its Cancel button does.
inline void RejectDialog(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRunState();
        SetBeepHandler([this] { ++beeps; });
        modalWatch_.setInterval(20);
        QObject::connect(&modalWatch_, &QTimer::timeout, [this] { HandleModal(); });
        modalWatch_.start();
        form = std::make_unique<TQuorvelForm>();
        form->show();
        form->activateWindow(); // on a display without a window manager nothing else gives it the focus
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        modalWatch_.stop();
        SetBeepHandler({});
        ResetRunState();
    }

    Ui::TQuorvelForm& Ui() const { return form->Controls(); }

    // Runs the handler on the next modal dialog, which it must close; without one a modal dialog fails the test.
    void OnNextModal(std::function<void(QWidget*)> handler) { modalHandler_ = std::move(handler); }

    // Makes the window active again, as the desktop does when a dialog over it has closed.
    void Reactivate()
    {
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Presses and releases a key on the control that has the focus, as the user's keyboard does.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), key, modifiers);
    }

    // The control that has the focus now, or nullptr.
    static QWidget* Focused() { return QApplication::focusWidget(); }

    int beeps = 0;
    std::unique_ptr<TQuorvelForm> form;

private:
    void HandleModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modalHandler_) {
            std::exchange(modalHandler_, nullptr)(modal);
            return;
        }
        ADD_FAILURE() << "an unexpected modal dialog opened: " << modal->windowTitle().toStdString();
        RejectDialog(modal);
    }

    QTimer modalWatch_;
    std::function<void(QWidget*)> modalHandler_;
};

// Records the links handed to the desktop's opener instead of opening them, while it lives.
class ShellOpenRecorder {
public:
    ShellOpenRecorder()
    {
        SetShellOpenHandler([this](const QString& link) { links << link; });
    }
    ~ShellOpenRecorder() { SetShellOpenHandler({}); }
    ShellOpenRecorder(const ShellOpenRecorder&) = delete;
    ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;

    QStringList links;
};

} // namespace quorvel::test
