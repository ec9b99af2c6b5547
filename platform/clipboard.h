#pragma once

#include <QImage>

class QClipboard;

namespace quorvel {

// Replaces everything on the clipboard with the picture; throws PlatformError "Cannot open clipboard".
void CopyImageToClipboard(const QImage& picture);

// Places the picture on that clipboard (none counts as one that cannot be opened), so that tests can make
// it fail; throws as CopyImageToClipboard does.
void PlaceImageOnClipboard(const QImage& picture, QClipboard* clipboard);

} // namespace quorvel
