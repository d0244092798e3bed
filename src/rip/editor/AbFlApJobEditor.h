#pragma once

#include "rip/editor/AbFlatJobEditor.h"

namespace rip {

// Flatbed editors of the application separation: always in page mode; layout,
// colour and print-settings tab and the print-area tab.
class AbFlApJobEditor : public AbFlatJobEditor
{
public:
    AbFlApJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlatJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbFlApJobEditor(const QString& layoutSubDir) : AbFlatJobEditor(layoutSubDir) {}

    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;

protected:
    void _setEditMode() override { i_iEditMode = JOB_EDIT_MODE_PAGE; }
    void _createComponents() override;
    void _checkProfileInstalled() override;
};

} // namespace rip
