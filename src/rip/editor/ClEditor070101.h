#pragma once

#include "rip/editor/AbVrClJobEditor.h"

namespace rip {

// The job editor of model 0701, sub code 01.
class ClEditor070101 final : public AbVrClJobEditor
{
public:
    ClEditor070101(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrClJobEditor(layoutSubDir, jobSubDirs) {}
    explicit ClEditor070101(const QString& layoutSubDir) : AbVrClJobEditor(layoutSubDir) {}
};

} // namespace rip
