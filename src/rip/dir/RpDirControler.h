#pragma once

// RpDirControler: the RIP separation's job store (SeparationDirControler).
#include "rip/dir/SeparationDirControler.h"
