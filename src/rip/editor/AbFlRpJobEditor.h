#pragma once

#include "rip/editor/AbFlatJobEditor.h"

namespace rip {

// Flatbed editors of the RIP separation: always in page mode; layout,
// colour and print-settings tab and the print-area tab; a print document also redisplays the layout tab.
class AbFlRpJobEditor : public AbFlatJobEditor
{
public:
    AbFlRpJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlatJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbFlRpJobEditor(const QString& layoutSubDir) : AbFlatJobEditor(layoutSubDir) {}

    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;

protected:
    void _setEditMode() override { i_iEditMode = JOB_EDIT_MODE_PAGE; }
    void _createComponents() override;
    void _checkProfileInstalled() override;
    bool _isPrintLayoutRelated() const override { return true; }
};

} // namespace rip
