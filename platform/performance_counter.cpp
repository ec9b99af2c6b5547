#include "platform/performance_counter.h"
