#pragma once

#include <QImage>
#include <QString>

class QClipboard;
class QIODevice;

namespace quorvel {

// Replaces everything on the clipboard with the picture; throws PlatformError "Cannot open clipboard".
void CopyImageToClipboard(const QImage& picture);

// Writes the picture as an uncompressed Windows bitmap under exactly that path, through a temporary file in
// the same folder moved over the target when complete. Throws PlatformError "Cannot create file <path>"
// when no file can be opened for writing, "Stream write error" when writing stops part way.
void SaveBitmapFile(const QImage& picture, const QString& path);

// The steps behind the two commands, on a clipboard or device of the caller's, so that tests can make
// them fail.

// Places the picture on that clipboard (none counts as one that cannot be opened); throws as
// CopyImageToClipboard does.
void PlaceImageOnClipboard(const QImage& picture, QClipboard* clipboard);

// Writes the picture to the open device as an uncompressed Windows bitmap, 24 bits per pixel for a picture
// in true colour and 8 bits with its palette for an indexed one; throws PlatformError "Stream write error"
// when the device takes less than it is given.
void WriteBitmap(const QImage& picture, QIODevice& device);

} // namespace quorvel
