#pragma once

// Declared with the list base.
#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"
