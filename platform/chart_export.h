#pragma once

#include <QImage>
#include <QString>

namespace quorvel {

// Replaces everything on the clipboard with the picture; throws PlatformError "Cannot open clipboard".
void CopyImageToClipboard(const QImage& picture);

// Writes the picture as an uncompressed Windows bitmap under exactly that path, through a temporary file in
// the same folder moved over the target when complete. Throws PlatformError "Cannot create file <path>"
// when no file can be opened for writing, "Stream write error" when writing stops part way.
void SaveBitmapFile(const QImage& picture, const QString& path);

} // namespace quorvel
