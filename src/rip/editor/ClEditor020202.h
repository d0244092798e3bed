#pragma once

#include "rip/editor/AbVrClJobEditor.h"

namespace rip {

// The job editor of model 0202, sub code 02.
class ClEditor020202 final : public AbVrClJobEditor
{
public:
    ClEditor020202(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor020202(const QString& layoutSubDir) : AbVrClJobEditor(layoutSubDir) {}
};

} // namespace rip
