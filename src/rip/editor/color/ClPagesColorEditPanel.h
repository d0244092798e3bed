#pragma once

// Declared with the colour tab base.
#include "rip/editor/color/AbColorEditPanel.h"
