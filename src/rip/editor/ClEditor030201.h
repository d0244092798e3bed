#pragma once

// ClEditor030201 is a row of the model table.
#include "rip/editor/ModelEditors.h"
