#include "engine/time_count.h"
