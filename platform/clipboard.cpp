#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/platform_error.h"

namespace quorvel {

namespace {

bool ClipboardHolds(const QClipboard& clipboard, const QImage& picture)
{
    // Where the platform cannot tell who owns the clipboard, what it now holds shows whether it took ours.
    if (clipboard.ownsClipboard())
        return true;
    const QMimeData* data = clipboard.mimeData();
    return data != nullptr && data->hasImage() && qvariant_cast<QImage>(data->imageData()) == picture;
}

} // namespace

void PlaceImageOnClipboard(const QImage& picture, QClipboard* clipboard)
{
    if (clipboard == nullptr)
        throw PlatformError("Cannot open clipboard");
    clipboard->setImage(picture);
    if (!ClipboardHolds(*clipboard, picture))
        throw PlatformError("Cannot open clipboard");
}

void CopyImageToClipboard(const QImage& picture)
{
    PlaceImageOnClipboard(picture, QGuiApplication::clipboard());
}

} // namespace quorvel
