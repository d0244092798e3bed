#pragma once

#include "rip/editor/AbVrApJobEditor.h"

namespace rip {

// The job editor of model 0122, sub code 01.
class ApEditor012201 final : public AbVrApJobEditor
{
public:
    ApEditor012201(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrApJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ApEditor012201(const QString& layoutSubDir) : AbVrApJobEditor(layoutSubDir) {}
};

} // namespace rip
