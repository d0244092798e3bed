#pragma once

// The registry is a row of the table at the end of ProfileControlers.h.
#include "rip/db/ProfileControlers.h"
