#pragma once

// Declared with the density panels' base.
#include "rip/editor/color/adjust/AbDensityPanel.h"
