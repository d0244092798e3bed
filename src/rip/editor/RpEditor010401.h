#pragma once

#include "rip/editor/AbVrRpJobEditor.h"

namespace rip {

// The job editor of model 0104, sub code 01.
class RpEditor010401 final : public AbVrRpJobEditor
{
public:
    RpEditor010401(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrRpJobEditor(layoutSubDir, jobSubDirs) {}
    explicit RpEditor010401(const QString& layoutSubDir) : AbVrRpJobEditor(layoutSubDir) {}
};

} // namespace rip
