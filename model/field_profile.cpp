#include "field_profile.h"
