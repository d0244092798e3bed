#pragma once

// Declared with the group base.
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
