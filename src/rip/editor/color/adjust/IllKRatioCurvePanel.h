#pragma once

// Declared with its base.
#include "rip/editor/color/adjust/AbKRatioCurvePanel.h"
