#pragma once

// ClConditionControler: the colour method's conditions (MethodConditionControler).
#include "rip/condition/MethodConditionControler.h"
