#include "platform/decimal_mark.h"
