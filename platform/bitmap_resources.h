#pragma once

#include <QPixmap>
#include <QString>

namespace quorvel {

// The bitmap resource of that name in that resource folder, the name looked up ignoring case ("Start" finds
// START); a null pixmap when there is none.
QPixmap LoadBitmapResource(const QString& folder, const QString& name);

} // namespace quorvel
