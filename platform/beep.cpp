#include "platform/beep.h"
