#pragma once

// Declared with its base.
#include "rip/editor/color/adjust/AbColorCurvePanel.h"
