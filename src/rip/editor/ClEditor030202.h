#pragma once

#include "rip/editor/AbFlClJobEditor.h"

namespace rip {

// The job editor of model 0302, sub code 02.
class ClEditor030202 final : public AbFlClJobEditor
{
public:
    ClEditor030202(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor030202(const QString& layoutSubDir) : AbFlClJobEditor(layoutSubDir) {}
};

} // namespace rip
