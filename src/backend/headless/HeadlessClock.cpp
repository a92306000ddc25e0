#include "backend/headless/HeadlessClock.h"
