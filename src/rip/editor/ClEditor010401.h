#pragma once

// ClEditor010401: a row of the model table.
#include "rip/editor/ModelEditors.h"
