#pragma once

// AbFlClJobEditor: the flatbed colour editors (JobEditorFamily).
#include "rip/editor/JobEditorFamily.h"
