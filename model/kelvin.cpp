#include "kelvin.h"
