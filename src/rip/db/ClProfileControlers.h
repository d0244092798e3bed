#pragma once

// The registry is one of the table of ProfileControlers.h.
#include "rip/db/ProfileControlers.h"
