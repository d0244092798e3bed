#pragma once

#include <memory>

namespace rip {

class XmlEdit;
class XmlPrint;

// A panel that a cut-tab mediator drives: the selected job's edit parameters and the layout's
// print parameters become its targets, and it redisplays from them on request.
class IfCutControlColleague
{
public:
    virtual ~IfCutControlColleague() = default;
    // Redisplays from the targets and recomputes the enabling.
    virtual void forceDisp() = 0;
    // Takes the targets; no redisplay.
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
