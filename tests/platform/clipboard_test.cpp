/*
 * Puts pictures of known size on the clipboard and reads them back, through Qt in this process
 * and, on an X display, through a second program. The second way needs this process to keep its
 * event loop running, because it has to answer the other program's request.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

#include "platform/clipboard.h"
#include "tests/qt_test_support.h"

namespace quorvel {
namespace {

using test::CornerPicture;
using test::MessageOf;

TEST(Clipboard, CopyReplacesEverythingWithThePicture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Something must be there beforehand, or the check that no text is left would prove nothing.
    clipboard->setText(QStringLiteral("earlier text"));
    const QImage picture = CornerPicture(30, 20);
    CopyImageToClipboard(picture);
    const QMimeData* held = clipboard->mimeData();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->hasText());
    EXPECT_EQ(clipboard->image(), picture);
}

TEST(Clipboard, NoClipboardIsOneThatCannotBeOpened)
{
    EXPECT_EQ(MessageOf([] { PlaceImageOnClipboard(CornerPicture(4, 4), nullptr); }), "Cannot open clipboard");
}

// Run on a real X display (see CMakeLists.txt): another program reads what we put on the clipboard.
TEST(ClipboardOnDisplay, ASecondProgramReadsTheCopiedPicture)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display; run under xvfb-run with QT_QPA_PLATFORM=xcb";
    CopyImageToClipboard(CornerPicture(123, 45));
    QProcess reader;
    QEventLoop loop;
    // A program that fails to start reports an error and never finishes, so both signals end the
    // loop, and the timer ends it after 20 seconds if neither comes.
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    reader.start(QStringLiteral(QUORVEL_CLIPBOARD_READER), {});
    loop.exec(); // our event loop answers the reader's request for the clipboard's contents
    ASSERT_EQ(reader.state(), QProcess::NotRunning) << "the reader did not finish";
    EXPECT_EQ(reader.readAllStandardOutput().trimmed(), "123x45");
}

} // namespace
} // namespace quorvel
