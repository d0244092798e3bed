#pragma once

namespace rip {

// What a native binding reports to the request it runs for: phase, page and percentages as
// they change, and that a cancel was detected.
class IfProgressObserver
{
public:
    virtual ~IfProgressObserver() = default;

    virtual void notifyCancelDetected() = 0;
    virtual void notifyCutDataPercentChanged(int percent) = 0;
    virtual void notifyPageChanged(int page) = 0;
    virtual void notifyPercentChanged(int percent) = 0;
    virtual void notifyPhaseChanged(int phase) = 0;
    virtual void notifyReadPercentChanged(int percent) = 0;
};

} // namespace rip
