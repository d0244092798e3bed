#pragma once

// ClEditor010401 is a row of the model table.
#include "rip/editor/ModelEditors.h"
