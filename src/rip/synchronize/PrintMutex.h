#pragma once

#include "cmn/util/AbMutex.h"

#include <QtGlobal>

namespace rip {

// The process-wide one-holder lock of the print step.
class PrintMutex final : public cmn::AbMutex
{
public:
    // Milliseconds between two attempts of a holder that polls.
    static constexpr qint32 LOCK_SLEEP = 1000;

    // The instance, made free on the first call.
    static PrintMutex& getInstance();
    // Forgets the instance; the next getInstance() makes a new, free one.
    static void disposeInstance();

private:
    PrintMutex() = default;
};

} // namespace rip
