#pragma once

#include "rip/editor/AbFlClJobEditor.h"

namespace rip {

// The job editor of model 0601, sub code 06.
class ClEditor060106 final : public AbFlClJobEditor
{
public:
    ClEditor060106(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor060106(const QString& layoutSubDir) : AbFlClJobEditor(layoutSubDir) {}
};

} // namespace rip
