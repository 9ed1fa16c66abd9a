#include "qpainter_canvas.h"
