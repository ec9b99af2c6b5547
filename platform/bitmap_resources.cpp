#include "platform/bitmap_resources.h"
