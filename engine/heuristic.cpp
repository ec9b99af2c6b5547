#include "engine/heuristic.h"
