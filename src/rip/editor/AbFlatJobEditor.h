#pragma once

#include "rip/editor/AbJobEditor.h"

namespace rip {

// Flatbed editors: the print-area tab, and the print-area set among the named sets the
// documents must name.
class AbFlatJobEditor : public AbJobEditor
{
public:
    AbFlatJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbFlatJobEditor(const QString& layoutSubDir) : AbJobEditor(layoutSubDir) {}

    bool _checkPropExist(bool reset) override;
};

} // namespace rip
