#pragma once

#include <QString>

namespace rip {

// The store of one kind of adjustment set for one printer model: it owns the set folder
// (i_sDirProp) in which every set of its kind is a file named after the set.
class AbAdjustControler {
public:
    virtual ~AbAdjustControler() = default;

    // The store folder, without a trailing separator.
    virtual QString getPropertyDir() const { return i_sDirProp; }

protected:
    AbAdjustControler() = default;

    QString i_sDirProp;
};

} // namespace rip
