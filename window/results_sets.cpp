#include "window/results_sets.h"
