#pragma once

#include "rip/exception/SimpleExceptionHandler.h"

namespace rip {

// Runs one step of a report or colleague call of the layout tabs; a failure goes to the
// program-wide handler and what was already written to the documents stays.
template <class F>
void imageEditGuarded(F&& step)
{
    try {
        step();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
