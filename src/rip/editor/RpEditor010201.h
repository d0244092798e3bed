#pragma once

#include "rip/editor/AbVrRpJobEditor.h"

namespace rip {

// The job editor of model 0102, sub code 01.
class RpEditor010201 final : public AbVrRpJobEditor
{
public:
    RpEditor010201(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrRpJobEditor(layoutSubDir, jobSubDirs) {}
    explicit RpEditor010201(const QString& layoutSubDir) : AbVrRpJobEditor(layoutSubDir) {}
};

} // namespace rip
