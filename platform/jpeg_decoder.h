#pragma once

#include <QByteArray>
#include <QImage>

namespace quorvel {

// Decodes a baseline JPEG with libjpeg's decompression interface; a null image when it cannot.
QImage DecodeJpeg(const QByteArray& data);

} // namespace quorvel
