#include "window/main_window_services.h"
