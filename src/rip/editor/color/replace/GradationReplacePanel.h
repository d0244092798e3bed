#pragma once

// The gradation tab shares its header with the multi-colour tab.
#include "rip/editor/color/replace/MultiColorReplacePanel.h"
