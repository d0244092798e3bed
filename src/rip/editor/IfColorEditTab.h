#pragma once

#include "rip/editor/EditJobLister.h"

#include <memory>

namespace rip {

class XmlPrint;

// What the job editor asks of its colour tab ("pl___t201").
class IfColorEditTab
{
public:
    virtual ~IfColorEditTab() = default;

    virtual void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) = 0;
    // The job the tab edits; null when none.
    virtual EditJobLister::Job forceGetEditingJob() const = 0;
};

} // namespace rip
