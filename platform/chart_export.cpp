#include "platform/chart_export.h"
