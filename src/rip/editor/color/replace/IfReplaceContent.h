#pragma once

#include <QList>

#include <memory>

namespace rip {

class PropColorReplace;

// A page of the replacement working area that shows the held set: the three editors and the
// colour collections.
class IfReplaceContent {
public:
    virtual ~IfReplaceContent() = default;

    virtual void forceDisp() = 0;
    // The set edited (none allowed).
    virtual void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) = 0;
    // The destination ink codes, in the order of the set's amounts.
    virtual void forceSetTarget(const QList<qint32>& inks) = 0;
};

} // namespace rip
