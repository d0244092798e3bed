#pragma once

// Declared with the colour matching sub-tab.
#include "rip/editor/color/match/ColorMatchingPanel.h"
