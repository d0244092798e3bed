#pragma once

#include "rip/editor/AbVrClJobEditor.h"

namespace rip {

// The job editor of model 0105, sub code 02.
class ClEditor010502 final : public AbVrClJobEditor
{
public:
    ClEditor010502(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor010502(const QString& layoutSubDir) : AbVrClJobEditor(layoutSubDir) {}
};

} // namespace rip
