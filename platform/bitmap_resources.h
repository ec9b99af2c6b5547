#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace quorvel {

// The bitmap resource of that name, looked up ignoring case ("Start" finds START); a null pixmap when none.
QPixmap LoadBitmapResource(const QString& name);

// Decodes a baseline JPEG with libjpeg's decompression interface; a null image when it cannot.
QImage DecodeJpeg(const QByteArray& data);

} // namespace quorvel
