#pragma once

#include <QString>

namespace rip {

// The layout tab as its layout preview sees it: the preview writes every edit into the job
// documents itself and then reports it here; none of the reports answers anything.
class IfLayoutMediator
{
public:
    virtual ~IfLayoutMediator() = default;
    // Jobs were moved (a drag step or an arrow key).
    virtual void reportChangePrevMove() = 0;
    virtual void reportChangePrevScale() = 0;
    // The selection of jobs changed (a press).
    virtual void reportChangePrevSelected() = 0;
    // A drag or key move ended.
    virtual void reportEndPrevMotion() = 0;
    // A text for the job editor's advice line.
    virtual void reportShowAdvice(const QString& text) = 0;
};

} // namespace rip
