#pragma once

#include "rip/editor/AbFlClJobEditor.h"

namespace rip {

// The job editor of model 0602, sub code 01.
class ClEditor060201 final : public AbFlClJobEditor
{
public:
    ClEditor060201(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor060201(const QString& layoutSubDir) : AbFlClJobEditor(layoutSubDir) {}
};

} // namespace rip
