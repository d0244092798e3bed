#pragma once

#include "rip/editor/AbVrClJobEditor.h"

namespace rip {

// The job editor of model 0133, sub code 01.
class ClEditor013301 final : public AbVrClJobEditor
{
public:
    ClEditor013301(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor013301(const QString& layoutSubDir) : AbVrClJobEditor(layoutSubDir) {}
};

} // namespace rip
