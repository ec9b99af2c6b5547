// Prints the size of the picture on the clipboard as WIDTHxHEIGHT, so that tests can check what another
// program finds there.
#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull()) {
        std::puts("none");
        return 1;
    }
    std::printf("%dx%d\n", picture.width(), picture.height());
    return 0;
}
