#include "platform/random_generator.h"
