#pragma once

// ApConditionControler: the application separation's conditions (MethodConditionControler).
#include "rip/condition/MethodConditionControler.h"
