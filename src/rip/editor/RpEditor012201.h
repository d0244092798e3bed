#pragma once

#include "rip/editor/AbVrRpJobEditor.h"

namespace rip {

// The job editor of model 0122, sub code 01.
class RpEditor012201 final : public AbVrRpJobEditor
{
public:
    RpEditor012201(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrRpJobEditor(layoutSubDir, jobSubDirs) {}
    explicit RpEditor012201(const QString& layoutSubDir) : AbVrRpJobEditor(layoutSubDir) {}
};

} // namespace rip
