#pragma once

#include "rip/editor/AbVrApJobEditor.h"

namespace rip {

// The job editor of model 0104, sub code 01.
class ApEditor010401 final : public AbVrApJobEditor
{
public:
    ApEditor010401(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrApJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ApEditor010401(const QString& layoutSubDir) : AbVrApJobEditor(layoutSubDir) {}
};

} // namespace rip
