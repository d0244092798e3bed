#pragma once

#include "rip/editor/AbJobEditor.h"

namespace rip {

// Roll-media editors: nothing beyond the window.
class AbVrtclJobEditor : public AbJobEditor
{
public:
    AbVrtclJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbVrtclJobEditor(const QString& layoutSubDir) : AbJobEditor(layoutSubDir) {}
};

} // namespace rip
