#include <gtest/gtest.h>

#include <functional>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

#include "platform/clipboard.h"
#include "platform/platform_error.h"

namespace quorvel {
namespace {

// A picture with a different colour in each corner.
QImage CornerPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(width - 1, 0, QColor(0, 255, 0));
    picture.setPixelColor(0, height - 1, QColor(0, 0, 255));
    picture.setPixelColor(width - 1, height - 1, QColor(200, 100, 50));
    return picture;
}

std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Clipboard, CopyReplacesEverythingWithThePicture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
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
