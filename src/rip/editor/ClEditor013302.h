#pragma once

#include "rip/editor/AbVrClJobEditor.h"

namespace rip {

// The job editor of model 0133, sub code 02.
class ClEditor013302 final : public AbVrClJobEditor
{
public:
    ClEditor013302(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor013302(const QString& layoutSubDir) : AbVrClJobEditor(layoutSubDir) {}
};

} // namespace rip
