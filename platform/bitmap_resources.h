#pragma once

#include <QPixmap>
#include <QString>

namespace quorvel {

// The bitmap resource of that name, looked up ignoring case ("Start" finds START); a null pixmap when none.
QPixmap LoadBitmapResource(const QString& name);

} // namespace quorvel
