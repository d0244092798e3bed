#pragma once

#include "rip/editor/AbFlatJobEditor.h"

namespace rip {

// Flatbed editors of the colour method: layout or tiling tab, colour, print settings, print
// area and (models that cut) cut tab; the tile, special-colour composition and cut rules before
// the base check.
class AbFlClJobEditor : public AbFlatJobEditor
{
public:
    AbFlClJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbFlatJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbFlClJobEditor(const QString& layoutSubDir) : AbFlatJobEditor(layoutSubDir) {}

    void reportEditModeChanged() override;
    bool _checkParam() override;
    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;
    bool _checkJobOverlap() override;

protected:
    void _setEditMode() override;
    void _createComponents() override;
    void _checkProfileInstalled() override;
    void _notices() override;
};

} // namespace rip
