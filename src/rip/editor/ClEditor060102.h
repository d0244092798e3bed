#pragma once

#include "rip/editor/AbFlClJobEditor.h"

namespace rip {

// The job editor of model 0601, sub code 02.
class ClEditor060102 final : public AbFlClJobEditor
{
public:
    ClEditor060102(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor060102(const QString& layoutSubDir) : AbFlClJobEditor(layoutSubDir) {}
};

} // namespace rip
