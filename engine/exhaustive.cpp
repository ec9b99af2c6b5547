#include "engine/exhaustive.h"
