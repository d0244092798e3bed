#pragma once

// Declared with the sub-tab base.
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
