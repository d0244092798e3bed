#pragma once

#include "rip/editor/AbVrtclJobEditor.h"

namespace rip {

// Roll-media editors of the RIP separation: always in page mode; layout,
// colour and print-settings tab; a print document also redisplays the layout tab.
class AbVrRpJobEditor : public AbVrtclJobEditor
{
public:
    AbVrRpJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrtclJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbVrRpJobEditor(const QString& layoutSubDir) : AbVrtclJobEditor(layoutSubDir) {}

    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;

protected:
    void _setEditMode() override { i_iEditMode = JOB_EDIT_MODE_PAGE; }
    void _createComponents() override;
    void _checkProfileInstalled() override;
    bool _isPrintLayoutRelated() const override { return true; }
};

} // namespace rip
