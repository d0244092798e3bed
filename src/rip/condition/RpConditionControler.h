#pragma once

// RpConditionControler: the RIP separation's conditions (MethodConditionControler).
#include "rip/condition/MethodConditionControler.h"
