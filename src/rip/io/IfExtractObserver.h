#pragma once

#include <QtGlobal>

namespace rip {

// Told the progress of an archive extraction, on the extracting thread.
class IfExtractObserver
{
public:
    virtual ~IfExtractObserver() = default;

    // The share of the bytes written so far, 1 to 100; each call reports a larger value
    // than the one before.
    virtual void notifyPercentChanged(qint32 percent) = 0;
};

} // namespace rip
