#include "platform/bitmap_resources.h"

#include <QDir>
#include <QImage>
#include <QStringList>

namespace quorvel {

namespace {

const QString BitmapFolder = QStringLiteral(":/bitmaps");

// The folder is listed once: resources are compiled in and cannot change while the program runs.
const QStringList& BitmapNames()
{
    static const QStringList names = QDir(BitmapFolder).entryList(QDir::Files);
    return names;
}

} // namespace

QPixmap LoadBitmapResource(const QString& name)
{
    for (const QString& candidate : BitmapNames()) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return QPixmap::fromImage(QImage(BitmapFolder + QLatin1Char('/') + candidate, "BMP"));
    }
    return {};
}

} // namespace quorvel
