#pragma once

// Declared with the density component.
#include "rip/editor/color/adjust/DensityComponent.h"
