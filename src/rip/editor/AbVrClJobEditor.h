#pragma once

// AbVrClJobEditor: the roll-media colour editors (JobEditorFamily).
#include "rip/editor/JobEditorFamily.h"
