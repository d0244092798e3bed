#pragma once

#include "rip/editor/AbVrtclJobEditor.h"

namespace rip {

// Roll-media editors of the application separation: always in page mode; layout,
// colour and print-settings tab.
class AbVrApJobEditor : public AbVrtclJobEditor
{
public:
    AbVrApJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrtclJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbVrApJobEditor(const QString& layoutSubDir) : AbVrtclJobEditor(layoutSubDir) {}

    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;

protected:
    void _setEditMode() override { i_iEditMode = JOB_EDIT_MODE_PAGE; }
    void _createComponents() override;
    void _checkProfileInstalled() override;
};

} // namespace rip
