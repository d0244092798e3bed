#pragma once

#include "rip/editor/AbFlClJobEditor.h"

namespace rip {

// The job editor of model 0601, sub code 03.
class ClEditor060103 final : public AbFlClJobEditor
{
public:
    ClEditor060103(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor060103(const QString& layoutSubDir) : AbFlClJobEditor(layoutSubDir) {}
};

} // namespace rip
