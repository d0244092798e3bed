#pragma once

// Declared with the list base.
#include "rip/editor/color/AbColorEditListPanel.h"
