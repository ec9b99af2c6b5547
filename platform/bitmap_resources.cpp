#include "platform/bitmap_resources.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QStringList>

namespace quorvel {

namespace {

// Each folder is listed once: resources are compiled in and cannot change while the program runs.
QStringList BitmapNames(const QString& folder)
{
    static QHash<QString, QStringList> listed;
    auto found = listed.find(folder);
    if (found == listed.end())
        found = listed.insert(folder, QDir(folder).entryList(QDir::Files));
    return *found;
}

} // namespace

QPixmap LoadBitmapResource(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) // QDir would read it as the working folder
        return {};
    for (const QString& candidate : BitmapNames(folder)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return QPixmap::fromImage(QImage(folder + QLatin1Char('/') + candidate, "BMP"));
    }
    return {};
}

} // namespace quorvel
