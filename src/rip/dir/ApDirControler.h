#pragma once

// ApDirControler: the application separation's job store (SeparationDirControler).
#include "rip/dir/SeparationDirControler.h"
