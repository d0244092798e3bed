#pragma once

#include "rip/editor/EditJobLister.h"

#include <memory>

namespace rip {

class XmlPrint;

// What the job editor asks of its cut tab ("pl___t210").
class IfCutControlTab
{
public:
    virtual ~IfCutControlTab() = default;

    virtual void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print) = 0;
    // The job the tab edits; null when none.
    virtual EditJobLister::Job forceGetEditingJob() const = 0;
};

} // namespace rip
