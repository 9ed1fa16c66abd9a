#include "compute_parameters.h"
