// The chart tabs' scale, view, copy and save commands, and the two link labels.
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include "platform/application.h"
#include "platform/bitmap_file.h"
#include "platform/chart.h"
#include "run_fixture.h"
#include "tests/qt_test_support.h"

namespace quorvel {
namespace {

using test::Drag;
using test::ReadAll;

// What a message box showed before the test closed it.
struct ShownMessage {
    QString caption;
    QString text;
    // Stays false when no box came up, so tests check it before they trust the texts.
    bool shown = false;
};

class ChartCommands : public test::RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Application::Instance()->SetTitle(QStringLiteral("Quorvel")); // as the program's start-up sets it
        ASSERT_TRUE(folder.isValid());
    }

    // Brings a chart tab on view, so that its controls take clicks and its chart is laid out.
    void ShowSheet(QWidget* sheet)
    {
        Ui().PageControl->setCurrentWidget(sheet);
        // Lets the events caused by the change of tab, layout among them, run before the test goes
        // on.
        QApplication::processEvents();
    }

    // Expects the next modal window to be a message box, records it and closes it with its default answer.
    void RecordNextMessage(ShownMessage& message)
    {
        OnNextModal([&message](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            EXPECT_NE(box, nullptr) << "a message box, not " << modal->metaObject()->className();
            message = { modal->windowTitle(), box ? box->text() : QString(), true };
            test::RejectDialog(modal);
        });
    }

    // Expects the save dialog next: notes the name it proposes, then types the name and confirms it with
    // the dialog's Save button once the fixture's handler has returned, as a user does; `then` prepares for
    // what the confirmation opens.
    void SaveAsNext(const QString& typedName, QString* proposed = nullptr, std::function<void()> then = {})
    {
        // The name and the follow-up are copied because the handler runs after this method has
        // returned. The target of `proposed` is the caller's and must still exist when the dialog
        // opens.
        OnNextModal([this, typedName, proposed, then](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "the save dialog, not " << modal->metaObject()->className();
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            // Read before the folder and the name are changed, while the box still holds the
            // program's own proposal.
            if (proposed)
                *proposed = nameBox->text();
            dialog->setDirectory(folder.path()); // the user turns to our folder
            nameBox->clear();
            // A path typed key by key is completed against each folder it passes on the way; it is pasted.
            if (typedName.contains(u'/'))
                nameBox->setText(typedName);
            else
                QTest::keyClicks(nameBox, typedName);
            // Runs before the click is queued, so a handler for the overwrite question or a
            // refusal is in place when Save opens it.
            if (then)
                then();
            // Save may open a further modal window inside this click. Queued, the click runs from
            // the dialog's event loop and not within the present handler; with the dialog as
            // context it is dropped if the dialog is gone first.
            QTimer::singleShot(0, dialog,
                [dialog] { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click(); });
        });
    }

    // Hidden files count too, so a leftover under a dotted name would not pass unnoticed.
    QStringList FilesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    static QByteArray BitmapOf(const Chart& chart)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The expected bytes come from the chart as it looks at this moment, so call this while
        // the chart is still in the state that was saved.
        WriteBitmap(chart.Picture(), buffer);
        return buffer.data();
    }

    QTemporaryDir folder;
};

TEST_F(ChartCommands, EachLogarithmicBoxSwitchesItsOwnChart)
{
    // The starting state differs by chart: flop and time are logarithmic, cost is linear.
    EXPECT_TRUE(Ui().FlopChart->LeftAxisLogarithmic());
    EXPECT_TRUE(Ui().TimeChart->LeftAxisLogarithmic());
    EXPECT_FALSE(Ui().CostChart->LeftAxisLogarithmic());

    ShowSheet(Ui().FlopSheet);
    QTest::mouseClick(Ui().Log1CheckBox, Qt::LeftButton);
    EXPECT_FALSE(Ui().Log1CheckBox->isChecked());
    EXPECT_FALSE(Ui().FlopChart->LeftAxisLogarithmic());
    // The other chart is checked after each change, so a box that acted on the wrong chart would
    // be found.
    EXPECT_TRUE(Ui().TimeChart->LeftAxisLogarithmic());

    ShowSheet(Ui().TimeSheet);
    // This box is switched from the keyboard, so both ways of working a check box are covered.
    Ui().Log2CheckBox->setFocus();
    QTest::keyClick(Ui().Log2CheckBox, Qt::Key_Space);
    EXPECT_FALSE(Ui().TimeChart->LeftAxisLogarithmic());
    EXPECT_FALSE(Ui().FlopChart->LeftAxisLogarithmic());

    ShowSheet(Ui().FlopSheet);
    QTest::mouseClick(Ui().Log1CheckBox, Qt::LeftButton);
    EXPECT_TRUE(Ui().FlopChart->LeftAxisLogarithmic());
    EXPECT_FALSE(Ui().TimeChart->LeftAxisLogarithmic());
}

TEST_F(ChartCommands, RefusalAfterAScrollBelowZeroIsShownAndBoxAndAxisComeBackInStep)
{
    ShowSheet(Ui().TimeSheet);
    Chart& chart = *Ui().TimeChart;
    // Unticks the box first: a linear axis is needed before the scroll can go below 0.
    QTest::mouseClick(Ui().Log2CheckBox, Qt::LeftButton);
    ASSERT_FALSE(chart.LeftAxisLogarithmic());
    // Dragging upwards by 200 pixels moves lower values into the plot.
    Drag(chart, QPoint(0, -200));
    ASSERT_LT(chart.LeftAxisMinimum(), 0) << "the scroll brings values below 0 into view";

    ShownMessage refusal;
    RecordNextMessage(refusal);
    // Ticks the box again; with a negative minimum the chart refuses and the message appears.
    QTest::mouseClick(Ui().Log2CheckBox, Qt::LeftButton);
    ASSERT_TRUE(refusal.shown);
    EXPECT_EQ(refusal.text, QStringLiteral("Logarithmic Axis Min and Max values should be >= 0"));
    EXPECT_EQ(refusal.caption, QStringLiteral("Quorvel"));
    // After the refusal the box is ticked while the axis is still linear, so the two disagree at
    // this point.
    EXPECT_TRUE(Ui().Log2CheckBox->isChecked());
    EXPECT_FALSE(chart.LeftAxisLogarithmic());

    const QImage scrolled = chart.Picture();
    // Unticking asks for the linear axis that is already there. The box and the axis agree again,
    // and the scrolled picture stays the same.
    QTest::mouseClick(Ui().Log2CheckBox, Qt::LeftButton);
    EXPECT_FALSE(Ui().Log2CheckBox->isChecked());
    EXPECT_FALSE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(chart.Picture(), scrolled) << "unticking changes nothing that can be seen";

    // A double click undoes the scroll. With no negative minimum in view, the same tick that was
    // refused above now succeeds.
    QTest::mouseDClick(chart.Plot(), Qt::LeftButton, Qt::NoModifier, chart.Plot()->axisRect()->rect().center());
    ASSERT_FALSE(chart.IsZoomed());
    QTest::mouseClick(Ui().Log2CheckBox, Qt::LeftButton);
    EXPECT_TRUE(Ui().Log2CheckBox->isChecked());
    EXPECT_TRUE(chart.LeftAxisLogarithmic());
}

TEST_F(ChartCommands, TwoViewChangesBringTheCostChartBackToFlat)
{
    ShowSheet(Ui().CostSheet);
    Chart& chart = *Ui().CostChart;
    // Kept as an image, so that the return to the flat view is compared pixel by pixel and not
    // just by the flag.
    const QImage flat = chart.Picture();
    QTest::mouseClick(Ui().ViewCheckBox, Qt::LeftButton);
    EXPECT_TRUE(chart.View3D());
    EXPECT_NE(chart.Picture(), flat);

    Ui().ViewCheckBox->setFocus();
    // The way back uses the keyboard, the way out used the mouse.
    QTest::keyClick(Ui().ViewCheckBox, Qt::Key_Space);
    EXPECT_FALSE(chart.View3D());
    EXPECT_FALSE(Ui().ViewCheckBox->isChecked());
    EXPECT_EQ(chart.Picture(), flat);
}

TEST_F(ChartCommands, CopyPutsTheMatchingChartOnTheClipboard)
{
    struct Case {
        QAbstractButton* button;
        Chart* chart;
    };
    const Case cases[] = {
        { Ui().CopyButton1, Ui().FlopChart },
        { Ui().CopyButton2, Ui().TimeChart },
        { Ui().CopyButton3, Ui().CostChart },
    };
    // If these two pictures were equal, a button that copied the wrong one of them would go
    // unnoticed.
    ASSERT_NE(Ui().FlopChart->Picture(), Ui().TimeChart->Picture());
    for (const Case& c : cases) {
        // Text replaces whatever the previous case left, so the image found afterwards must come
        // from this click, and the text must be gone with it.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        c.button->click();
        EXPECT_EQ(QGuiApplication::clipboard()->image(), c.chart->Picture()) << c.button->objectName().toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(470, 367));
        EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    }
}

TEST_F(ChartCommands, SaveProposesTheFixedNameAtEveryClickAndWritesTheMatchingChart)
{
    struct Case {
        QAbstractButton* button;
        Chart* chart;
        QString proposed;
    };
    const Case cases[] = {
        { Ui().SaveButton1, Ui().FlopChart, QStringLiteral("flopN.bmp") },
        { Ui().SaveButton2, Ui().TimeChart, QStringLiteral("timeN.bmp") },
        { Ui().SaveButton3, Ui().CostChart, QStringLiteral("costN.bmp") },
    };
    int saved = 0;
    for (const Case& c : cases) {
        // The second click follows a save under another name and must still propose the fixed
        // name, not the one used last.
        for (int click = 0; click < 2; ++click) {
            // The counter gives chart1 to chart6, so no name repeats and no overwrite question
            // appears.
            const QString name = QStringLiteral("chart%1").arg(++saved);
            QString proposed;
            SaveAsNext(name, &proposed);
            // Returns once the dialog has closed, so the proposal and the file can be read
            // straight away.
            c.button->click();
            EXPECT_EQ(proposed, c.proposed) << "click " << click << " after saving under another name";
            // The name was typed without a suffix, so the file is looked for with .bmp added.
            const QString path = QDir(folder.path()).filePath(name + QStringLiteral(".bmp"));
            EXPECT_EQ(ReadAll(path), BitmapOf(*c.chart)) << "a bare name gets .bmp: " << path.toStdString();
        }
    }
    EXPECT_EQ(FilesInFolder().size(), 6);
    auto* dialog = form->findChild<QFileDialog*>(QStringLiteral("SaveDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), form.get());
    EXPECT_EQ(dialog->nameFilters(), QStringList { "Bitmap Files(*.bmp)" });
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("bmp"));
    // Qt's own dialog is needed here: SaveAsNext finds the name box and the Save button as child
    // widgets, which a native dialog does not provide.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(ChartCommands, CancellingTheDialogWritesNothingAndShowsNothing)
{
    OnNextModal([this](QWidget* modal) {
        qobject_cast<QFileDialog*>(modal)->setDirectory(folder.path());
        test::RejectDialog(modal);
    });
    Ui().SaveButton2->click();
    QTest::qWait(60); // a stray message box would be failed by the fixture meanwhile
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(ChartCommands, SavingOverAnExistingFileAsksFirstAndThenReplacesIt)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("costN.bmp"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // The old content is no bitmap, so the comparison at the end can hold only if the file was
    // replaced.
    earlier.write("earlier");
    earlier.close();
    ShownMessage question;
    // The outer handler confirms the name, and the inner one answers the question that this
    // confirmation opens. The inner one is set just before Save is clicked.
    SaveAsNext(QStringLiteral("costN.bmp"), nullptr, [&] {
        OnNextModal([&question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            question = { box->windowTitle(), box->text(), true };
            // The default answer would not do here: Yes is clicked so that the save goes on.
            box->button(QMessageBox::Yes)->click();
        });
    });
    Ui().SaveButton3->click();
    ASSERT_TRUE(question.shown);
    EXPECT_TRUE(question.text.contains(QStringLiteral("costN.bmp already exists"))) << question.text.toStdString();
    EXPECT_EQ(ReadAll(path), BitmapOf(*Ui().CostChart));
}

TEST_F(ChartCommands, TheDialogRefusesAFolderThatDoesNotExist)
{
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing"));
    ShownMessage refusal;
    SaveAsNext(missing + QStringLiteral("/flop"), nullptr, [&] {
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            refusal = { box->windowTitle(), box->text(), true };
            box->accept();
            // The dialog stays open after the refusal; the user then cancels it.
            OnNextModal([](QWidget* dialog) { test::RejectDialog(dialog); });
        });
    });
    Ui().SaveButton1->click();
    ASSERT_TRUE(refusal.shown);
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("Directory not found"))) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains(missing)) << refusal.text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(ChartCommands, ANameWithQuotationMarksIsRefusedRatherThanReadAsAListOfNames)
{
    const QString typed = QStringLiteral("a \"q\" b.bmp");
    ShownMessage refusal;
    SaveAsNext(typed, nullptr, [&] {
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            refusal = { box->windowTitle(), box->text(), true };
            box->accept();
            // The dialog stays open with the name as typed; the user then cancels it.
            OnNextModal([typed](QWidget* dialog) {
                EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), typed);
                test::RejectDialog(dialog);
            });
        });
    });
    Ui().SaveButton1->click();
    ASSERT_TRUE(refusal.shown);
    EXPECT_TRUE(refusal.text.startsWith(typed + u'\n')) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("quotation mark"))) << refusal.text.toStdString();
    EXPECT_EQ(FilesInFolder(), QStringList()) << "neither q.bmp nor anything else";
}

TEST_F(ChartCommands, EscapeCancelsTheDialogAndTheNextClickOpensItAgain)
{
    // Key code 9 is Escape on an X keyboard; events made up in the program carry none.
    const auto keyboardEscape
        = [](QEvent::Type type) { return QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, 0); };
    struct Way {
        const char* name;
        std::function<void(QWidget* dialog, QWidget* focus)> send;
    };
    const Way ways[] = {
        { "a keyboard's press and release",
            [&](QWidget* dialog, QWidget* focus) {
                QKeyEvent press = keyboardEscape(QEvent::KeyPress);
                QApplication::sendEvent(focus, &press);
                // Still open, so a tool that sends the release to the window with the focus sends it here.
                EXPECT_TRUE(dialog->isVisible()) << "closed on the press";
                QKeyEvent release = keyboardEscape(QEvent::KeyRelease);
                QApplication::sendEvent(focus, &release);
            } },
        { "QTest::keyClick", [](QWidget*, QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); } },
        { "a posted press",
            [](QWidget*, QWidget* focus) {
                QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            } },
    };
    ShowSheet(Ui().FlopSheet);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        bool sent = false;
        OnNextModal([&](QWidget* modal) {
            qobject_cast<QFileDialog*>(modal)->setDirectory(folder.path());
            const bool focused = QTest::qWaitFor([modal] {
                const QWidget* focus = QApplication::focusWidget();
                return focus && focus->window() == modal;
            });
            if (!focused) {
                ADD_FAILURE() << "the focus did not reach the dialog";
                test::RejectDialog(modal);
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            way.send(modal, focus);
            sent = true;
        });
        QTest::mouseClick(Ui().SaveButton1, Qt::LeftButton);
        ASSERT_TRUE(sent);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        Reactivate();
        bool opened = false;
        OnNextModal([&](QWidget* modal) {
            opened = true;
            QTest::qWait(100); // time for anything still queued to close it
            EXPECT_TRUE(modal->isVisible());
            test::RejectDialog(modal);
        });
        QTest::mouseClick(Ui().SaveButton1, Qt::LeftButton);
        EXPECT_TRUE(opened);
        Reactivate();
    }
    EXPECT_EQ(FilesInFolder(), QStringList());
}

// On a real X display, with a tool that sends the press to the window with the focus through the display
// and the release straight to the window it was told (xdotool key --window).
using SaveDialogOnDisplay = ChartCommands;

TEST_F(SaveDialogOnDisplay, AnEscapeFromXdotoolLeavesNoKeyDownToCloseTheNextDialog)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display; run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "needs xdotool";
    // Runs xdotool to its end while the window goes on handling its messages, as it would for any program.
    const auto runXdotool = [&xdotool](const QStringList& arguments) {
        QProcess tool;
        QEventLoop running;
        QObject::connect(&tool, &QProcess::finished, &running, &QEventLoop::quit);
        QObject::connect(&tool, &QProcess::errorOccurred, &running, &QEventLoop::quit);
        QTimer::singleShot(10000, &running, &QEventLoop::quit);
        tool.start(xdotool, arguments);
        running.exec();
        EXPECT_EQ(tool.state(), QProcess::NotRunning) << "xdotool did not finish";
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    };
    // The display's own focus, which decides how xdotool sends a key: through the display while the
    // window it names has it, straight to that window otherwise.
    const auto focusOnDisplay = [&](QWidget* dialog) {
        runXdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(dialog->winId()) });
    };
    ShowSheet(Ui().FlopSheet);
    OnNextModal([&](QWidget* modal) {
        focusOnDisplay(modal);
        // The release a tenth of a second after the press, as a slower tool or a busy machine sends it.
        runXdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200"),
            QStringLiteral("--window"), QString::number(modal->winId()), QStringLiteral("Escape") });
    });
    QTest::mouseClick(Ui().SaveButton1, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Escape cancelled the dialog";
    Reactivate();
    QTest::qWait(1000); // longer than the display waits before it repeats a key held down
    bool stayedOpen = false;
    OnNextModal([&](QWidget* modal) {
        focusOnDisplay(modal);
        QTest::qWait(500); // a held Escape repeats many times meanwhile
        stayedOpen = modal->isVisible();
        test::RejectDialog(modal);
    });
    QTest::mouseClick(Ui().SaveButton1, Qt::LeftButton);
    EXPECT_TRUE(stayedOpen) << "the next dialog was closed at once";
}

TEST_F(ChartCommands, AFileThatCannotBeCreatedIsShownInAMessageBoxCaptionedQuorvel)
{
    // A real mouse click needs the button on view, so its tab is brought to the front.
    ShowSheet(Ui().FlopSheet);
    ShownMessage failure;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nameBox->setText(QStringLiteral("/proc/flopN.bmp")); // a folder that takes no new file, even from root
        // The failure box opens inside this click, so the click is queued until the present
        // handler has returned. `failure` may be held by reference because the test's own mouse
        // click is still waiting for the dialog.
        QTimer::singleShot(0, dialog, [this, dialog, &failure] {
            // Set right before the click, so that the box that follows finds its handler.
            RecordNextMessage(failure);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
    });
    // Through the application object, as a user's click is, so that the failure reaches its message box.
    QTest::mouseClick(Ui().SaveButton1, Qt::LeftButton);
    ASSERT_TRUE(failure.shown);
    EXPECT_EQ(failure.text, QStringLiteral("Cannot create file /proc/flopN.bmp"));
    EXPECT_EQ(failure.caption, QStringLiteral("Quorvel"));
}

TEST_F(ChartCommands, CopyAndSaveShowThePresentScaleAndView)
{
    // The values 24 and 362880 lie about four powers of ten apart, so a linear and a logarithmic
    // axis place them visibly differently.
    Ui().FlopChart->Series(QStringLiteral("ExhaustiveFlopPoint"))->AddXY(4, 24, QString(), clRed);
    Ui().FlopChart->Series(QStringLiteral("ExhaustiveFlopPoint"))->AddXY(9, 362880, QString(), clRed);
    Ui().CostChart->Series(QStringLiteral("ExhaustiveCostBar"))->AddXY(4, 150, QString(), clRed);
    // Both pictures are taken before the switches, for the check that the switches changed
    // something.
    const QImage logarithmic = Ui().FlopChart->Picture();
    const QImage flat = Ui().CostChart->Picture();
    ShowSheet(Ui().FlopSheet);
    QTest::mouseClick(Ui().Log1CheckBox, Qt::LeftButton);
    ShowSheet(Ui().CostSheet);
    QTest::mouseClick(Ui().ViewCheckBox, Qt::LeftButton);
    // Without a visible change, a copy of the old state would pass the comparisons below.
    ASSERT_NE(Ui().FlopChart->Picture(), logarithmic);
    ASSERT_NE(Ui().CostChart->Picture(), flat);

    Ui().CopyButton3->click();
    // The chart's picture is taken anew here, so the clipboard is compared with the present view
    // and not with the flat one.
    EXPECT_EQ(QGuiApplication::clipboard()->image(), Ui().CostChart->Picture()) << "copied in 3-D";
    SaveAsNext(QStringLiteral("linear"));
    Ui().SaveButton1->click();
    EXPECT_EQ(ReadAll(QDir(folder.path()).filePath(QStringLiteral("linear.bmp"))), BitmapOf(*Ui().FlopChart))
        << "saved with a linear axis";
}

// During a run the commands are handled where the engine handles its messages: their dialogs hold the search,
// while the stopwatch goes on.
using ChartCommandsDuringARun = ChartCommands;

TEST_F(ChartCommandsDuringARun, AnOpenSaveDialogHoldsTheSearchAndItsTimeCountsInTheRun)
{
    constexpr qint64 HoldMilliseconds = 1500;
    UseFourVertexGraph(test::KnownCosts);
    QElapsedTimer open;
    int pumpsWhenShown = -1;
    int pumpsWhenClosed = -1;
    test::HookedServices* engine = nullptr;
    // Notes the dialog and keeps it open for the hold, then confirms a name as the user does.
    std::function<void(QWidget*)> holdThenSave = [&](QWidget* modal) {
        if (!open.isValid()) {
            open.start();
            pumpsWhenShown = engine->pumps;
        }
        if (open.elapsed() < HoldMilliseconds) {
            OnNextModal(holdThenSave);
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder.path());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("held"));
        pumpsWhenClosed = engine->pumps;
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
    OnNextModal(holdThenSave);
    test::HookedServices hooked([&](int pump) {
        if (pump == 1)
            test::PostClick(Ui().SaveButton2);
    });
    engine = &hooked;
    Start();

    ASSERT_TRUE(open.isValid()) << "the save dialog opened during the run";
    EXPECT_EQ(pumpsWhenClosed, pumpsWhenShown) << "the search took no step while the dialog was open";
    EXPECT_GT(hooked.pumps, pumpsWhenClosed) << "the search went on afterwards";
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("held.bmp"))));
    ExpectIdle();
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    EXPECT_GE(ElapsedSeconds, HoldMilliseconds / 1000.0);
    const QString time = Ui().TimeEdit->text();
    ASSERT_TRUE(time.endsWith(QStringLiteral(" sec"))) << time.toStdString();
    EXPECT_GE(time.chopped(4).toDouble(), HoldMilliseconds / 1000.0) << time.toStdString();
}

TEST_F(ChartCommandsDuringARun, AFailedSaveShowsItsMessageAndTheRunThenFinishes)
{
    UseFourVertexGraph(test::KnownCosts);
    ShownMessage failure;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("/proc/costN.bmp"));
        QTimer::singleShot(0, dialog, [this, dialog, &failure] {
            RecordNextMessage(failure);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
    });
    test::HookedServices hooked([&](int pump) {
        if (pump == 2)
            test::PostClick(Ui().SaveButton3);
    });
    Start();

    ASSERT_TRUE(failure.shown);
    EXPECT_EQ(failure.text, QStringLiteral("Cannot create file /proc/costN.bmp"));
    EXPECT_EQ(failure.caption, QStringLiteral("Quorvel"));
    EXPECT_GT(hooked.pumps, 2);
    ExpectIdle();
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    EXPECT_EQ(Ui().CostEdit->text(), QStringLiteral("70"));
    EXPECT_TRUE(Ui().AddButton->isEnabled()) << "the run's result is offered as after any run";
}

TEST_F(ChartCommands, LinksHandTheExactTextsToTheOpener)
{
    test::ShellOpenRecorder opener;
    QTest::mouseClick(Ui().WebSiteLabel, Qt::LeftButton);
    QTest::mouseClick(Ui().EmailLabel, Qt::LeftButton);
    EXPECT_EQ(opener.links,
        (QStringList { Ui().WebSiteLabel->text(), "mailto:quorvel@example.org?subject=For the Quorvel" }));
    EXPECT_EQ(Ui().WebSiteLabel->text(), QStringLiteral("https://quorvel.example.org/"));
    EXPECT_EQ(Ui().EmailLabel->text(), QStringLiteral("quorvel@example.org")) << "the link's address is the caption's";
}

TEST_F(ChartCommands, ALinkThatNothingOpensLeavesTheWindowAsItWas)
{
    // With no opener to be found, the desktop's own opener fails; the window shows nothing of its own.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "");
    // Noted before the clicks, so that a change of focus caused by them would show.
    QWidget* focused = Focused();
    QTest::mouseClick(Ui().EmailLabel, Qt::LeftButton);
    QTest::mouseClick(Ui().WebSiteLabel, Qt::LeftButton);
    // The environment belongs to the whole process, so the old value is put back before anything
    // else runs.
    qputenv("PATH", path);
    QTest::qWait(60); // a stray message box would be failed by the fixture meanwhile
    EXPECT_EQ(Focused(), focused);
    EXPECT_EQ(Ui().EmailLabel->text(), QStringLiteral("quorvel@example.org"));
}

} // namespace
} // namespace quorvel
