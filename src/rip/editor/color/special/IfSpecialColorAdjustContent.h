#pragma once

#include <memory>

namespace rip {

class PropSpecialColorAdjust;
class XmlEdit;
class XmlPrint;

// A part of the special-colour adjustment group: the set list or the ink-limit curves.
class IfSpecialColorAdjustContent {
public:
    virtual ~IfSpecialColorAdjustContent() = default;

    virtual void forceDisp() = 0;
    // The set was saved (may come on the editor's update worker thread).
    virtual void forcePropertyUpdate() = 0;
    // Copies the values shown into a newly created set.
    virtual void forceReflectProperty(const std::shared_ptr<PropSpecialColorAdjust>& set) = 0;
    // Takes this set, or none.
    virtual void forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>& set) = 0;
    virtual void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) = 0;
};

} // namespace rip
