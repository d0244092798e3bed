#include "tovra/main/table/JobTabler.h"
