#pragma once

// The key adapter shares its files with the mouse adapter.
#include "rip/editor/color/adjust/CurveMouseAdapter.h"
