#include "window/time_text.h"
