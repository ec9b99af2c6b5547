#include "resources/resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the registration function in the scope it is used in, so that scope must be global.
static void RegisterPictures()
{
    Q_INIT_RESOURCE(quorvel);
}

namespace quorvel {

void InitResources()
{
    RegisterPictures();
}

} // namespace quorvel
