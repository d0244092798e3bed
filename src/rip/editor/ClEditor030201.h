#pragma once

// ClEditor030201: a row of the model table.
#include "rip/editor/ModelEditors.h"
