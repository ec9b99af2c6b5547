#include "window/random_graph.h"
