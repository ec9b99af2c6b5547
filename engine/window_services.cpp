#include "engine/window_services.h"
