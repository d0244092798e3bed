#pragma once

#include "rip/editor/AbVrApJobEditor.h"

namespace rip {

// The job editor of model 0102, sub code 01.
class ApEditor010201 final : public AbVrApJobEditor
{
public:
    ApEditor010201(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrApJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ApEditor010201(const QString& layoutSubDir) : AbVrApJobEditor(layoutSubDir) {}
};

} // namespace rip
